#pragma once
#include <QImage>
#include <QString>

namespace player {

// What an object click asks of the page window: navigation and its boxes. (Its drawing goes to
// the page display, `PageRepaint`; its sounds to the page audio, `ObjectSounds`; its messages
// to the popups, `PageMessages`; its answer boxes to the answers, `AnswerBoxes`.)
class ClickWindow {
public:
    virtual ~ClickWindow() = default;
    // `FormMain.SetCurrentUnitLessonPartAndPage`.
    virtual void setCurrentUnitLessonPartAndPage(const QString& pageCode, int hScroll, int vScroll,
                                                 bool add2Stack) = 0;
    // The design-mode box `Text1` gets a link's text.
    virtual void setText1(const QString& text) = 0;
    // `LabelMeaning` shows a word line's meaning.
    virtual void showMeaning(const QString& caption) = 0;
    // The hourglass pointer on (a film is being opened) or back to the default.
    virtual void setHourglass(bool on) = 0;
    // Whether the Check Answers button `CheckCorrectAnswer` is down.
    virtual bool checkAnswersDown() const = 0;
};

}  // namespace player
