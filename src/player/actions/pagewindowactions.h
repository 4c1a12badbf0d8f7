#pragma once
#include <QObject>
#include <functional>
#include <memory>

#include "player/pagewindowservices.h"

namespace core {
class MessageBoxes;
class PathManager;
class SettingsStores;
}  // namespace core
namespace coursedata {
class PersianShaper;
class PageObjectFiles;
class ProgressFile;
class ProgressRecorder;
class ShortMeanings;
}  // namespace coursedata

namespace player {

class CavFileRules;
class ClickOnObject;
class FormMain;
class MessagePopups;
class MouseOver;
class PageAnswers;
class PageEditorLink;
class PagePointer;
class PageWindowAdapter;
class WordLinePlayer;
class WindowNeighbours;
class WordPronunciationLink;
struct PressState;

// What the page window's object actions are built on besides the window.
struct PageActionServices {
    PageActionServices(core::PathManager& pathManager, core::SettingsStores& settingsStores,
                       core::MessageBoxes& messageBoxes)
        : paths(pathManager), settings(settingsStores), messages(messageBoxes) {}

    core::PathManager& paths;
    core::SettingsStores& settings;
    core::MessageBoxes& messages;
    // `Module1.EnsureCourseDisc`(style); empty: the course data is always there.
    std::function<int(int style)> ensureCourseDisc;
    // Shapes meanings for the legacy Persian fonts; without it no meaning is looked up.
    const coursedata::PersianShaper* shaper = nullptr;
    PageEditorLink* editor = nullptr;                    // the page editor (later)
    WordPronunciationLink* wordPronunciation = nullptr;  // the dictionary's word sounds
};

// What acts on the page's objects: clicks (`FormMain.ClickOnObject`), the hover
// (`FormMain.MouseOver`), the exercise answers with the Check Answers button, and the message
// popups. It builds its parts over the page window and wires the window's controls to them.
// It belongs to the window (a child object); hand it to `FormMain::setObjectActions` and its
// `answerFileRules()` to `FormMain::setAnswerFileRules`. The window's audio and links are
// looked up at each use, so they may be set before or after.
class PageWindowActions : public QObject, public PageObjectActions {
    Q_OBJECT
public:
    PageWindowActions(FormMain& window, PageActionServices services);
    ~PageWindowActions() override;

    // PageObjectActions
    void mouseDown(int button, int shift, int pageX, int pageY) override;
    void mouseMove(int button, int shift, int pageX, int pageY) override;
    void mouseUp(int button, int shift, int pageX, int pageY) override;
    void mouseOver(int index, int& oldIndex, int shift) override;
    void storeOpenEditBox() override;
    void checkTextBoxAnswerCavFile() override;
    void unloadMessagePopups() override;

    coursedata::AnswerFileRules& answerFileRules();
    PageAnswers& answers() { return *answers_; }
    ClickOnObject& click() { return *click_; }
    MessagePopups& popups() { return *popups_; }
    PressState& press() { return *press_; }

private:
    void wireControls();

    FormMain& window_;
    PageActionServices services_;
    std::unique_ptr<WindowNeighbours> neighbours_;
    std::unique_ptr<CavFileRules> cavRules_;
    std::unique_ptr<coursedata::PageObjectFiles> objectFiles_;
    std::unique_ptr<coursedata::ProgressFile> progressFile_;
    std::unique_ptr<coursedata::ProgressRecorder> progress_;
    std::unique_ptr<coursedata::ShortMeanings> shortMeanings_;
    std::unique_ptr<PressState> press_;
    std::unique_ptr<MessagePopups> popups_;
    std::unique_ptr<PageWindowAdapter> adapter_;
    std::unique_ptr<PageAnswers> answers_;
    std::unique_ptr<WordLinePlayer> wordLines_;
    std::unique_ptr<ClickOnObject> click_;
    std::unique_ptr<MouseOver> hover_;
    std::unique_ptr<PagePointer> pointer_;
};

}  // namespace player
