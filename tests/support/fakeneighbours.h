/*
 * Puts one object behind all the interfaces a window talks to, so that calls to different
 * neighbours land in a single list in the order they were made. A test passes neighbours() to the
 * window, sets the answer fields beforehand, and afterwards compares `calls`. Requests too rich
 * for a line of text are also kept whole, or kept instead of an entry, in fields of their own.
 * Some calls are silent: they leave no entry and give a fixed answer such as false, 0 or an empty
 * string.
 */
#pragma once
#include <QStringList>
#include <map>

#include "contracts/neighbours.h"
#include "coursedata/bookmarks/bookmarklist.h"
#include "support/modifiernames.h"

namespace testsupport {

// Every neighbouring window and service, each call recorded in one list ("showDictionary
// house", "startRolePlay Dialog1.wav:A,B"), so a test sees the order of everything a window
// asked of its neighbours. A test overrides what it needs to answer otherwise.
class FakeNeighbours : public contracts::StartPage,
                       public contracts::PageWindow,
                       public contracts::LauncherWindows,
                       public contracts::LearnerWindow,
                       public contracts::Dictionary,
                       public contracts::WordSounds,
                       public contracts::MoviePlayer,
                       public contracts::MediaViewers,
                       public contracts::RolePlayStarter,
                       public contracts::SentenceWindow,
                       public contracts::PronunciationWindow,
                       public contracts::Recorder,
                       public contracts::FolderChooser,
                       public contracts::VoiceCommandHub,
                       public contracts::PageEditor {
public:
    // All of them served by this object.
    contracts::Neighbours neighbours() {
        // One entry for each interface, and each converts to the base that its place in Neighbours
        // asks for, so a new interface needs both a base class and an entry here. The result
        // refers back to this object, which must outlive whatever uses it.
        return {*this, *this, *this, *this, *this, *this, *this, *this,
                *this, *this, *this, *this, *this, *this, *this};
    }

    void loadFormPopUp() override { add("loadFormPopUp"); }
    void unloadFormSelectBook() override { add("unloadFormSelectBook"); }
    void pageWindowClosed() override { add("pageWindowClosed"); }
    void openBookmarkedBook(const coursedata::BookmarkLaunch& launch) override {
        // Only these two fields of the launch are noted: button 2 and menu index 5 give
        // "openBookmarkedBook 2 5".
        add(QStringLiteral("openBookmarkedBook %1 %2").arg(launch.button).arg(launch.menuIndex));
    }
    void showPageWindow() override { add("showPageWindow"); }
    void showPageWindowAtPage(const QString& pageCode) override { add("showPageWindowAtPage " + pageCode); }
    void showFormAbout() override { add("showFormAbout"); }
    void showFormProducts() override { add("showFormProducts"); }
    void showFormCDPath() override { add("showFormCDPath"); }
    void loadFormInternet() override { add("loadFormInternet"); }
    std::optional<QString> showFormUser() override {
        add("showFormUser");
        // Empty unless the test sets it, so by default no learner is chosen.
        return chosenLearner;
    }
    void showFormSettings() override { add("showFormSettings"); }
    void showProgressReport(const contracts::ProgressReportRequest& request) override {
        // Kept whole because the entry names only the product line; a second report replaces the
        // first.
        progressRequest = request;
        add(QStringLiteral("showProgressReport %1").arg(request.productLine));
    }
    void showSendInfo() override { add("showSendInfo"); }
    void showDictionary(const QString& word) override { add("showDictionary " + word); }
    void showWordDictionary() override { add("showWordDictionary"); }
    QString playWordPronunciation(const QString& word, bool play) override {
        // A bool is written as 1 or 0: "playWordPronunciation house 1" when the sound is to be
        // played. The result is the test's `wordWave` whichever it is.
        add(QStringLiteral("playWordPronunciation %1 %2").arg(word).arg(play));
        return wordWave;
    }
    void playMovie(const QString& movie, const QString& subtitle, bool newer) override {
        // Both names go in with one arg call, so a percent marker inside the movie name is not
        // filled with the subtitle. An empty subtitle leaves two spaces in a row: "playMovie a.mp4
        // 0".
        add(QStringLiteral("playMovie %1 %2 %3").arg(movie, subtitle).arg(newer));
    }
    void showFlashPlayer(const QString& path) override { add("showFlashPlayer " + path); }
    void showMovieGame(const QString& path) override { add("showMovieGame " + path); }
    void showFormHelp(const QString& name) override { add("showFormHelp " + name); }
    void showFormHelpMovie() override { add("showFormHelpMovie"); }
    void navigateToUrl(const QString& url) override { add("navigateToUrl " + url); }
    void showFormHelpMediaPath() override { add("showFormHelpMediaPath"); }
    void showFormFlip(const contracts::FlipAlbumRequest& request) override {
        add("showFormFlip " + request.lessonPart);
    }
    contracts::RolePlayChoice startRolePlay(const contracts::RolePlayRequest& request) override {
        // The type comes before the definition, so type 1 with "Dialog1.wav:A,B" is noted as
        // "startRolePlay 1 Dialog1.wav:A,B".
        add(QStringLiteral("startRolePlay %1 %2").arg(request.rolePlayType).arg(request.definition));
        return rolePlayChoice;
    }
    void closeStartWindow() override { add("closeStartWindow"); }
    void showStartWindowAgain() override { add("showStartWindowAgain"); }
    bool showSentenceWindow(const contracts::SentenceRequest& request) override {
        add("showSentenceWindow " + request.srSentence);
        // A fixed answer without a field to change it; a test that needs true overrides the
        // method.
        return false;
    }
    void showSentencePronounce(const contracts::PronounceRequest& request) override {
        // The bar marks where the first sentence ends, since both may contain spaces.
        add("showSentencePronounce " + request.srSentence + " | " + request.pronounceSentence);
    }
    void showCompareVoice(const QString& soundFile) override { add("showCompareVoice " + soundFile); }
    // The recorder counts as inactive, and its slider and time label calls are dropped without an
    // entry; of its calls only the button clicks are noted.
    bool recordFormActive() const override { return false; }
    void setSliderValue(int, bool) override {}
    void setSliderMax(int) override {}
    void audioButtonsClick(int index) override { add(QStringLiteral("audioButtonsClick %1").arg(index)); }
    void setTimeLabel(const QString&) override {}
    std::optional<QString> chooseDir(const QString& caption,
                                     const std::optional<QString>& startFolder) override {
        // Noted before the answer is decided, so a cancelled choice appears too. The " from " part
        // is present whenever a start folder was passed, even an empty one, which tells it apart
        // from no start folder at all.
        add("chooseDir " + caption + (startFolder ? " from " + *startFolder : QString()));
        if (chosenFolder.isEmpty())
            return std::nullopt;
        return chosenFolder;
    }
    void setVoiceCommand(const QString& words, int formId, bool enabled) override {
        add(QStringLiteral("setVoiceCommand %1 %2 %3").arg(words).arg(formId).arg(enabled));
    }
    void bindVoiceCommands(int formId, contracts::VoiceCommandBinding binding) override {
        // Leaves no entry in `calls`. Binding the same form id again replaces the earlier binding,
        // so a test finds the current one under that id.
        voiceBindings[formId] = std::move(binding);
    }
    // From here to speakPhrase the hub answers as not loaded, not playing and not reachable, and
    // phrases given to it are neither kept nor noted.
    bool voiceCommandLoaded() const override { return false; }
    void showFormVoiceCommand() override { add(QStringLiteral("showFormVoiceCommand")); }
    bool playVoiceCommands() const override { return false; }
    bool isReachable() const override { return false; }
    QString labelPhrase() const override { return {}; }
    void setLabelPhrase(const QString&) override {}
    void stopAgent() override {}
    void speakPhrase(const QString&) override {}
    // Keeps the bare pointer without owning it and without an entry; a later attach, with null as
    // well, replaces it.
    void attachPageWindow(const contracts::PageEditorHost* host) override { editorHost = host; }
    void designModeChanged(bool on) override { add(QStringLiteral("designModeChanged %1").arg(on)); }
    // Reports pointer events as not taken and leaves no trace of them, unlike key presses.
    bool pagePointerEvent(const contracts::PagePointerEvent&) override { return false; }
    // Notes the keys pressed (not released) that reach it, and takes none.
    bool pageKeyEvent(const contracts::PageKeyEvent& event) override {
        if (!event.release)
            add(QStringLiteral("pageKeyEvent %1").arg(event.keyCode));
        return false;
    }
    void paintOverlay(QPainter&) override {}
    void copyandPasteControl() override { add("copyandPasteControl"); }
    int editObject(int index, int x, int y, Qt::KeyboardModifiers modifiers) override {
        // The modifier text follows y directly, with no space put in here, so any separator has to
        // come from modifierNames. Index 2 at 40, 60 starts the entry as "editObject 2 40 60".
        add(QStringLiteral("editObject %1 %2 %3%4").arg(index).arg(x).arg(y).arg(modifierNames(modifiers)));
        return 0;
    }
    // The editor has no tool active and role 0 selected, and the tool and author button calls
    // below do nothing; a test that cares about them overrides them.
    bool toolActive() const override { return false; }
    void refuseToolOnObject() override {}
    int selectedRole() const override { return 0; }
    void buttonToolsClick(int) override {}
    void placeToolByVoice(int, const contracts::PagePointerModes&) override {}
    void paletteToolClicked(int) override {}
    void authorButtonClicked(contracts::AuthorButton) override {}

    QStringList calls;
    std::map<int, contracts::VoiceCommandBinding> voiceBindings;  // the last of each form id
    contracts::ProgressReportRequest progressRequest;             // the last one
    contracts::RolePlayChoice rolePlayChoice;                     // what startRolePlay answers
    QString wordWave;                                             // what playWordPronunciation answers
    QString chosenFolder;                                         // what chooseDir answers; empty: Cancel
    std::optional<QString> chosenLearner;                         // what showFormUser answers
    const contracts::PageEditorHost* editorHost = nullptr;  // the page window the editor was attached to

protected:
    // Open to subclasses so that an override can write to the same list. An override replaces the
    // entry made here too, so it must call this itself if the call is still to be seen in order.
    void add(const QString& call) { calls << call; }
};

}  // namespace testsupport
