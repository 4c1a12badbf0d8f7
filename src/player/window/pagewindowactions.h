#pragma once
#include <QObject>
#include <functional>
#include <memory>

#include "player/actions/pageobjectactions.h"
#include "player/actions/pressstate.h"

namespace coursedata {
class ProgressFile;
class ProgressRecorder;
class ShortMeanings;
}  // namespace coursedata

namespace player {

class ClickOnObject;
class FormMain;
class MessagePopups;
class MouseOver;
class PageAnswers;
class PagePointer;
class PageHoverSurface;
class PageWindowAdapter;
class WordLinePlayer;

// What acts on the page's objects: clicks (`FormMain.ClickOnObject`), the hover
// (`FormMain.MouseOver`), the exercise answers with the Check Answers button, and the message
// popups. The page window builds it over itself (its services, controls, object files, audio
// and neighbours), and it wires the window's controls to its parts.
class PageWindowActions : public QObject, public PageObjectActions {
    Q_OBJECT
public:
    explicit PageWindowActions(FormMain& window);
    ~PageWindowActions() override;

    // PageObjectActions
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int pageX, int pageY) override;
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int pageX, int pageY) override;
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int pageX, int pageY) override;
    void dblClick() override;
    void mouseOver(int index, int& oldIndex, Qt::KeyboardModifiers modifiers) override;
    void buttonToolsClick(int index) override;
    bool toolActive() const override;
    void storeOpenEditBox() override;
    void checkTextBoxAnswerCavFile() override;
    void unloadMessagePopups() override;

    PageAnswers& answers() { return *answers_; }
    ClickOnObject& click() { return *click_; }
    MessagePopups& popups() { return *popups_; }
    PressState& press() { return *press_; }

private:
    void wireControls();
    void followDocument();

    FormMain& window_;
    std::unique_ptr<coursedata::ProgressFile> progressFile_;
    std::unique_ptr<coursedata::ProgressRecorder> progress_;
    std::unique_ptr<coursedata::ShortMeanings> shortMeanings_;
    std::unique_ptr<PressState> press_;
    std::unique_ptr<MessagePopups> popups_;
    std::unique_ptr<PageHoverSurface> hoverSurface_;
    std::unique_ptr<PageWindowAdapter> adapter_;
    std::unique_ptr<PageAnswers> answers_;
    std::unique_ptr<WordLinePlayer> wordLines_;
    std::unique_ptr<ClickOnObject> click_;
    std::unique_ptr<MouseOver> hover_;
    std::unique_ptr<PagePointer> pointer_;
};

}  // namespace player
