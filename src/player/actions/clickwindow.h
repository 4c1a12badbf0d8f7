#pragma once
#include <QImage>
#include <QString>

namespace player {

// What an object click asks of the page window: drawing, navigation, the answer boxes and the
// message popups. (Its sounds go to the page audio, `ObjectSounds`.)
class ClickWindow {
public:
    virtual ~ClickWindow() = default;
    // `FormMain.MouseDown`: the object's pressed look on the page surface.
    virtual void mouseDown(int index) = 0;
    // `FormMain.PrintObjects2PictureBox` + `FormMain.BitbltPicture`.
    virtual void repaintPage() = 0;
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
    // `FormMain.TextBoxmakeActive`, `FormMain.SetCheckBoxToObject` (the box at `index`),
    // `FormMain.ActiveCheckBox`.
    virtual void textBoxmakeActive(int index) = 0;
    virtual void setCheckBoxToObject(int index) = 0;
    virtual void activeCheckBox() = 0;
    // `FormShowMsg` with the message picture (translucent: opacity 200 of 255).
    virtual void showMessagePicture(const QImage& picture, bool translucent) = 0;
    // `FormShowMsgText`: open with the text, or closed; `ShowMsgTextOpen`.
    virtual void showMessageText(const QString& text) = 0;
    virtual void closeMessageText() = 0;
    virtual bool messageTextOpen() const = 0;
};

}  // namespace player
