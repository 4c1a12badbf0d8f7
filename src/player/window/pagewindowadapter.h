#pragma once
#include <QObject>

#include "contracts/editedpage.h"
#include "player/actions/clickwindow.h"
#include "player/actions/filmstrip.h"
#include "player/actions/hoverwindow.h"
#include "player/actions/pagepointer.h"
#include "player/answers/answerwindow.h"

namespace core {
class MessageBoxes;
}
namespace coursedata {
class PageObjectFiles;
}

namespace player {

class FormMain;
class PageAnswers;

// The page window as the object actions, the hover, the answers, the pointer and the page editor
// see it: its controls, its back buffer and surface, its navigation and its object files.
class PageWindowAdapter : public QObject,
                          public ClickWindow,
                          public HoverWindow,
                          public AnswerWindow,
                          public PagePointer::Host,
                          public contracts::EditedPage {
    Q_OBJECT
public:
    PageWindowAdapter(FormMain& window, PressState& press, QObject* parent = nullptr);

    void setAnswers(PageAnswers* answers) { answers_ = answers; }
    const FilmStrip& filmStrip() const { return filmStrip_; }

    // ClickWindow
    void setCurrentUnitLessonPartAndPage(const QString& pageCode, int hScroll, int vScroll,
                                         bool add2Stack) override;
    void setText1(const QString& text) override;
    void showMeaning(const QString& caption) override;
    void setHourglass(bool on) override;
    bool checkAnswersDown() const override;

    // HoverWindow
    void drawOutline(const coursedata::PageObject& object, const QColor& colour) override;
    void drawOnSurface(const coursedata::PageObject& object) override;
    int frameCount(const QString& picID, const QString& picMove) override;
    void startFilmStrip(const coursedata::PageObject& object) override;
    void stopFilmStrip() override;
    void setLabelFont(const LabelFont& font) override;
    void setLabelFontFamily(const QString& family) override;
    void setLabelCaption(const QString& caption) override;
    QString labelCaption() const override { return labelCaption_; }
    void setLabelAlignment(Qt::Alignment alignment) override;
    QSize labelSize() const override;
    void moveLabel(int x, int y) override;
    void setLabelVisible(bool visible) override;
    void setLabelMeaning2(const QString& text) override;
    void showLabelMeaning2() override;
    int surfaceWidth() const override;
    int measureWidth() const override;
    bool translateDown() const override;
    int translateValue() const override;

    // AnswerWindow
    QString pageCode() const override;
    void drawPageObject(coursedata::PageObject& object, const QString& overlayText) override;
    void savePage() override;
    void reloadPageObjects() override;

    // PagePointer::Host
    PointerModes pointerModes() const override;
    bool editBoxOpen() const override;
    void setTextBoxToObject() override;
    void setLinkCursor(bool overLink) override;
    void scriptLineRightPress(int index, core::ScriptLineRightPress offer, int x, int y) override;

    // contracts::EditedPage (pageCode, savePage, checkAnswersDown, editBoxOpen and
    // setTextBoxToObject above)
    coursedata::PageDocument& document() override;
    coursedata::PageObject& currentObject() override;
    coursedata::DefaultPropValues& defaultPropValues() override;
    PressState& press() override { return press_; }
    void disableCorrectAnswer() override;
    void ensureCourseDisc(int style) override;

private:
    void filmStripTick();

    FormMain& window_;
    PressState& press_;
    PageAnswers* answers_ = nullptr;
    FilmStrip filmStrip_;
    QString labelCaption_;
    bool hourglass_ = false;
};

}  // namespace player
