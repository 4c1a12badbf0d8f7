/*
 * Builds the popup menu of a script line and carries out its items. A right press stores the
 * line's index in the shared audio state, sets the items for that line, and opens either the menu
 * or the voice comparison window. A triggered item comes back through popupMenuEvent, which reads
 * the line again, puts its sound and times into the state and hands on to the handler for a word
 * line or a dialogue line. The handlers take the sound and times from that state, so they rely on
 * this step having run.
 */
#include "player/audio/scriptlinemenu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "contracts/neighbours.h"
#include "core/state/appstate.h"
#include "coursedata/progress/rolelinerecording.h"
#include "platform/files/winpath.h"
#include "platform/media/clipplayer.h"
#include "player/audio/dialoguelines.h"
#include "player/audio/pageaudiocore.h"
#include "player/audio/pageroleplay.h"
#include "player/audio/saverecordings.h"
#include "player/audio/scriptlineplayer.h"
#include "player/audio/scriptlineview.h"
#include "player/pagecontext.h"
#include "player/toolbar/soundscriptmenu.h"

namespace player {

namespace {

constexpr int VoiceSwitchFormId = 18;

// The index is not checked here: callers must have passed lineAvailable first. The result refers
// into the document's own list.
const coursedata::PageObject& lineAt(PageAudioCore& core) {
    return core.parts().context.document.objects()[core.state().currentObjectIndex];
}

// The word of a word line: its text without any "//".
QString wordOf(const coursedata::PageObject& line) {
    return coursedata::fieldText(line.text).remove(QStringLiteral("//"));
}

}  // namespace

ScriptLineMenu::ScriptLineMenu(PageAudioCore& core, ScriptLinePlayer& player, platform::ClipPlayer& clips,
                               PageRolePlay& rolePlay, const contracts::Neighbours& windows, QObject* parent)
    : QObject(parent),
      core_(core),
      player_(player),
      clips_(clips),
      rolePlay_(rolePlay),
      windows_(windows),
      menu_(std::make_unique<QMenu>(QStringLiteral("Sound Scripts"))) {
    menu_->setObjectName(QStringLiteral("mnuSoundScript"));
    static const char* const captions[] = {"",
                                           "Play Main Voice",
                                           "Play My Voice",
                                           "Role Play This Item",
                                           "Pronounce Check",
                                           "Show Dictionary",
                                           "Copy",
                                           "Paste",
                                           "Save My Voice ",
                                           "Only This Item",
                                           "All This part",
                                           "All Unit"};
    QMenu* save = nullptr;
    // The loop counter is the menu index, the place in items_ and the number in the object name at
    // once; place 0 stays null. The submenu at 8 must be made before 9 to 11, which are added to
    // it.
    for (int i = 1; i <= 11; ++i) {
        const QString caption = QString::fromLatin1(captions[i]);
        QAction* action = nullptr;
        if (i == 8) {
            save = menu_->addMenu(caption);
            save->setObjectName(QStringLiteral("SoundScriptPopup8"));
            // Storing the submenu's own action lets items_[8] be shown, hidden or disabled like
            // the others. It gets no handler.
            action = save->menuAction();
        } else {
            action = (i >= 9 ? save : menu_.get())->addAction(caption);
            // The index is captured by value, so each action keeps its own number after the loop
            // has moved on.
            connect(action, &QAction::triggered, this, [this, i] { popupMenuEvent(i); });
        }
        action->setObjectName(
            QStringLiteral("%1%2")
                .arg(i >= 9 ? QStringLiteral("SoundScriptPopupSave") : QStringLiteral("SoundScriptPopup"))
                .arg(i));
        items_[i] = action;
    }
    items_[6]->setVisible(false);
    items_[7]->setVisible(false);
}

ScriptLineMenu::~ScriptLineMenu() = default;

QAction* ScriptLineMenu::item(int index) const {
    return index >= 1 && index <= 11 ? items_[index] : nullptr;
}

// The stored index can be out of step with the page's list, so both ends of the range are checked
// before a line is fetched.
bool ScriptLineMenu::lineAvailable() const {
    const int index = core_.state().currentObjectIndex;
    return index >= 0 && index < static_cast<int>(core_.parts().context.document.objects().size());
}

void ScriptLineMenu::setPopupMenuItems(bool dictMode) {
    if (!lineAvailable())
        return;
    // The qualified name is needed: inside the class, the bare one would find this method instead
    // of the free function.
    const SoundScriptMenuItems items =
        player::setPopupMenuItems(dictMode, lineAt(core_), core_.parts().paths);
    // Each entry is optional. One without a value leaves the item as it was, so a state set for an
    // earlier line can carry over.
    for (int i = 1; i < static_cast<int>(items.visible.size()); ++i) {
        if (items.visible[i])
            items_[i]->setVisible(*items.visible[i]);
        if (items.enabled[i])
            items_[i]->setEnabled(*items.enabled[i]);
    }
    if (items.currentSoundFile)
        core_.state().currentSoundFile = *items.currentSoundFile;
    if (items.audioFrom)
        core_.state().audioFrom = *items.audioFrom;
}

void ScriptLineMenu::showFor(int index, const QPoint& surfacePoint) {
    // The index goes in first because lineAvailable, lineAt and setPopupMenuItems read it from the
    // state. It stays stored even when the check then fails.
    core_.state().currentObjectIndex = index;
    if (!lineAvailable())
        return;
    const coursedata::PageObject& line = lineAt(core_);
    core_.state().currentSoundFile = coursedata::trimmedFieldText(line.picID);
    setPopupMenuItems(line.solid != 0);
    if (!coursedata::fieldText(line.text).contains(QStringLiteral("//"))) {
        compareVoice(index);
        return;
    }
    QPoint at = core_.parts().lines.screenPoint(surfacePoint);
    // Moves the menu left by half its width, so that it is centred on the point: at x 400 a menu
    // 180 wide opens at 310. The width is asked for after the items are set, since hidden ones do
    // not count.
    at.rx() -= menu_->sizeHint().width() / 2;
    menu_->popup(at);
}

void ScriptLineMenu::compareVoice(int index) {
    core_.state().currentObjectIndex = index;
    if (!lineAvailable())
        return;
    // The name is stored untrimmed here, replacing the trimmed one that showFor has put there.
    core_.state().currentSoundFile = coursedata::fieldText(lineAt(core_).picID);
    windows_.pronunciationWindow.showCompareVoice(core_.state().currentSoundFile);
}

// Sets the sound and both times afresh from the line before any handler runs; opening the menu
// alone does not set audioTo. A line with a nonzero solid is a word line and takes its own set of
// actions.
void ScriptLineMenu::popupMenuEvent(int index) {
    if (!lineAvailable())
        return;
    const coursedata::PageObject& line = lineAt(core_);
    PageAudioState& s = core_.state();
    s.currentSoundFile = coursedata::trimmedFieldText(line.picID);
    s.audioFrom = coursedata::scriptLineStartMs(line);
    s.audioTo = coursedata::scriptLineEndMs(line);
    if (line.solid != 0) {
        wordLineEvent(index);
        return;
    }
    switch (index) {
        case 1: playMainVoice(); break;
        case 2: playMyVoice(); break;
        case 3: rolePlayThisItem(); break;
        case 4: pronounceCheck(); break;
        case 9:
        case 10:
        case 11: saveMyVoice(index); break;
        default: break;  // 5 acts for word lines only; 6, 7 and 8 have no action
    }
}

// Acts on items 1, 4 and 5 only; the rest do nothing for a word line.
void ScriptLineMenu::wordLineEvent(int index) {
    const QString word = wordOf(lineAt(core_));
    PageAudioState& s = core_.state();
    switch (index) {
        case 1: windows_.wordSounds.playWordPronunciation(word, true); break;
        case 4: {
            contracts::PronounceRequest request;
            // The path returned by the call becomes the model sound. The word has a file to
            // itself, so both times are set to zero, and the state is left naming "temp1298.wav"
            // in place of the line's own sound.
            request.modelWaveFile = windows_.wordSounds.playWordPronunciation(word, false);
            s.audioFrom = 0;
            s.audioTo = 0;
            s.currentSoundFile = QStringLiteral("temp1298.wav");
            request.srSentence = word.trimmed();
            request.soundFile = s.currentSoundFile;
            showPronunciationWindow(request);
            break;
        }
        case 5: windows_.dictionary.showDictionary(word.trimmed()); break;
        default: break;
    }
}

void ScriptLineMenu::playMainVoice() {
    core_.closeSoundControl();
    core_.fillAudioRectRolePlay(core_.state().audioFrom, core_.state().audioTo, 0);
    // Passing no modifier matters in design mode, where Control alone makes the player refuse the
    // click and other modifiers can select the line's second sound.
    player_.playSoundWhenClickOnScriptObject(core_.state().currentObjectIndex, Qt::NoModifier);
}

void ScriptLineMenu::playMyVoice() {
    const PageAudioState& s = core_.state();
    // Built from the same sound name and start time as the path rolePlayThisItem hands to the
    // sentence window, so both mean the same file. Change the two together.
    const QString recording =
        coursedata::roleLineRecordingPath(core_.parts().paths, s.currentSoundFile, s.audioFrom);
    core_.showBackBuffer();
    core_.fillAudioRectRolePlay(s.audioFrom, s.audioTo, 0);
    clips_.playaFile(recording, 0, 0, true);
    core_.showBackBuffer();
}

void ScriptLineMenu::rolePlayThisItem() {
    // The page sound is closed before the text is examined, so it stays stopped even when the line
    // has no English part and no window opens.
    core_.closeSoundControl();
    const PageAudioState& s = core_.state();
    const std::optional<QString> english = englishPart(lineAt(core_).text);
    if (!english)
        return;
    contracts::SentenceRequest request;
    request.srSentence = *english;
    request.modelWaveFile = modelSound();
    request.audioFrom = s.audioFrom;
    request.audioTo = s.audioTo;
    request.soundFile = s.currentSoundFile;
    request.srWordCommands = rolePlay_.rolePlayWordCommands(s.currentSoundFile);
    request.recordingPath =
        coursedata::roleLineRecordingPath(core_.parts().paths, s.currentSoundFile, s.audioFrom);
    windows_.sentenceWindow.showSentenceWindow(request);
}

void ScriptLineMenu::pronounceCheck() {
    core_.closeSoundControl();
    const coursedata::PageObject& line = lineAt(core_);
    const std::optional<QString> english = englishPart(line.text);
    if (!english)
        return;
    const PageAudioState& s = core_.state();
    contracts::PronounceRequest request;
    request.srSentence = *english;
    // Unlike the role play request, this one carries the meaning part too and names no recording
    // path.
    request.pronounceSentence = meaningPart(line.text);
    request.modelWaveFile = modelSound();
    request.audioFrom = s.audioFrom;
    request.audioTo = s.audioTo;
    request.soundFile = s.currentSoundFile;
    request.srWordCommands = rolePlay_.rolePlayWordCommands(s.currentSoundFile);
    showPronunciationWindow(request);
}

// The voice-command hub is switched off around the pronunciation window while voice commands
// are both available and on.
void ScriptLineMenu::showPronunciationWindow(const contracts::PronounceRequest& request) {
    const core::ModeSwitches& modes = core_.parts().modes;
    // Taken once, before the window is shown, so that the hub is switched on again exactly when it
    // was switched off, even if the modes change in between.
    const bool voice = modes.voiceCommandAvailable && modes.voiceCommandOn;
    contracts::VoiceCommandHub& hub = windows_.voiceCommands;
    if (voice)
        hub.setVoiceCommand(QStringLiteral("VoiceCommandDeactive"), VoiceSwitchFormId, false);
    windows_.pronunciationWindow.showSentencePronounce(request);
    if (voice) {
        hub.setVoiceCommand(QStringLiteral("VoiceCommandEnabled"), VoiceSwitchFormId, true);
        hub.setVoiceCommand(QStringLiteral("VoiceCommandActive"), VoiceSwitchFormId, true);
    }
}

// The line's model sound: the book's file in design mode, else taken out of the archive.
QString ScriptLineMenu::modelSound() const {
    // The temporary name differs from the one the line player uses, so taking out the model does
    // not write over the sound being played. Without a path the result is an empty string.
    return core_.pageSoundPath(lineAt(core_).picID, QStringLiteral("Temp134~3.wav"))
        .value_or(QString())
        .trimmed();
}

void ScriptLineMenu::saveMyVoice(int index) {
    const PageAudioState& s = core_.state();
    const QString folder = platform::resolvePath(coursedata::learnerRecordingFolder(core_.parts().paths));
    // No value means that no folder was chosen; the method then ends before anything is listed or
    // copied.
    const std::optional<QString> chosen =
        windows_.folderChooser.chooseDir(QStringLiteral("Save Folder"), std::nullopt);
    if (!chosen)
        return;
    // The cast works because the enum's values are the menu indexes 9, 10 and 11; renumbering one
    // side alone would save the wrong set.
    const QStringList names =
        recordingsToSave(QDir(folder).entryList(QDir::Files, QDir::Name), s.currentSoundFile, s.audioFrom,
                         static_cast<SaveVoiceItem>(index));
    saveRecordings(folder, names, *chosen, core_.parts().messages);
}

}  // namespace player
