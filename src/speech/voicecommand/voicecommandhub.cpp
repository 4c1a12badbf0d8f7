/*
 * Connects the recogniser, the windows and the agent character. A window binds its actions and
 * registers its word list, which starts the recogniser; a recognised phrase is logged, shown and
 * then queued as a command for the window whose words were active. The command table picks the
 * action from the word's position. The microphone is switched along the way by the switch texts,
 * the two ticks and the start and end of the agent's speech.
 */
#include "speech/voicecommand/voicecommandhub.h"

#include <QMetaObject>

#include "speech/logging.h"
#include "speech/voicecommand/agentcharacter.h"
#include "speech/voicecommand/voicecommandtable.h"

namespace speech {

namespace {

// These texts are compared whole and with their letter case, before the words are taken as a list;
// only an exact match acts as a switch.
const QString SwitchDeactive = QStringLiteral("VoiceCommandDeactive");
const QString SwitchActive = QStringLiteral("VoiceCommandActive");
const QString SwitchEnabled = QStringLiteral("VoiceCommandEnabled");
const QString SwitchDisabled = QStringLiteral("VoiceCommandDisabled");
const QString RegistrationTag = QStringLiteral(" SRWordCommands: ");

}  // namespace

VoiceCommandHub::VoiceCommandHub(SrServices services, AgentCharacter* agent, QObject* parent)
    : QObject(parent), sr_(std::make_unique<SR>(std::move(services))), agent_(agent) {
    connect(sr_.get(), &SR::phraseRecognized, this, &VoiceCommandHub::onRecognized);
    // The agent is tested when the signal arrives, because the QPointer turns null once the
    // character is deleted.
    connect(sr_.get(), &SR::phraseFalseRecognized, this, [this] {
        if (agent_)
            agent_->play(QStringLiteral("Confused"));
    });
    if (agent_) {
        // Listening is off while the character speaks and follows the menu's tick after it.
        connect(agent_, &AgentCharacter::speechStarted, this, [this] { listen(false); });
        connect(agent_, &AgentCharacter::speechFinished, this, &VoiceCommandHub::followVoiceCommandTick);
    }
}

VoiceCommandHub::~VoiceCommandHub() = default;

void VoiceCommandHub::listen(bool on) {
    sr_->setDisableMic(!on);
}

void VoiceCommandHub::followVoiceCommandTick() {
    listen(menuVoiceCommand_);
}

void VoiceCommandHub::addToList(const QString& text) {
    log_.append(text);
    emit logAdded(text, false);
}

// Unlike addToList, asks the log window to select the new line.
void VoiceCommandHub::addTagToListbox(const QString& text) {
    log_.append(text);
    emit logAdded(text, true);
}

void VoiceCommandHub::setLabelPhrase(const QString& phrase) {
    if (labelPhrase_ == phrase)
        return;
    labelPhrase_ = phrase;
    emit labelPhraseChanged(phrase);
}

void VoiceCommandHub::setVoiceCommand(const QString& words, int formId, bool voiceCommandEnabled) {
    const QString name = getFormnameByID(formId);
    // The microphone goes off in either case; the recogniser itself is disabled only when voice
    // commands are not enabled.
    if (words == SwitchDeactive) {
        sr_->setDisableMic(true);
        if (!voiceCommandEnabled)
            sr_->setEnabled(false);
        emit hideRequested();
        addToList(name + RegistrationTag + words + QStringLiteral(" Mic Disabled"));
        return;
    }
    if (words == SwitchActive) {
        if (voiceCommandEnabled)
            sr_->setEnabled(true);
        // With the recogniser still disabled the microphone is left as it is and nothing is
        // logged.
        if (!sr_->enabled())
            return;
        sr_->setDisableMic(false);
        addToList(name + RegistrationTag + words + QStringLiteral(" Mic Enabled"));
        return;
    }
    if (words == SwitchEnabled) {
        sr_->setEnabled(true);
        return;
    }
    if (words == SwitchDisabled) {
        sr_->setEnabled(false);
        return;
    }
    if (!sr_->enabled())
        return;
    // Only the first ten characters are logged: "Exit/Close/Help" becomes "Exit/Close......".
    addTagToListbox(name + RegistrationTag + words.left(10) + QStringLiteral("......"));
    voiceCommandForm_ = formId;
    sr_->voiceCommand = true;
    sr_->srWordCommands = words;
    // Reads the list back from the recogniser, so it must follow the assignment above.
    setVCtoArray();
    if (!sr_->init(QString()))
        qCInfo(lcSpeech) << "the voice-command hub does not listen:" << sr_->reason();
    sr_->justRolePlay = false;
    // Set even when init failed. A speaking agent keeps the microphone off here; its
    // speechFinished signal then brings back the menu's tick.
    listen(check1_ && menuVoiceCommand_ && !(agent_ && agent_->isSpeaking()));
}

void VoiceCommandHub::setVCtoArray() {
    words_ = splitVoiceWords(sr_->srWordCommands);
}

// A later binding for the same window replaces the earlier one.
void VoiceCommandHub::bind(int formId, contracts::VoiceCommandBinding binding) {
    bindings_[formId] = std::move(binding);
}

void VoiceCommandHub::freeDictationStatus(bool on) {
    sr_->setFreeDictation(on);
}

void VoiceCommandHub::setListeningChecked(bool checked) {
    check1_ = checked;
    listen(checked);
}

void VoiceCommandHub::setVoiceCommandMenuChecked(bool checked) {
    menuVoiceCommand_ = checked;
    if (agent_)
        agent_->play(checked ? QStringLiteral("Startlistening") : QStringLiteral("StopListening"));
    listen(checked);
}

// Exact, case-sensitive match against the list registered last; -1 when absent, and the first
// position when a word occurs twice.
int VoiceCommandHub::positionOf(const QString& phrase) const {
    return int(words_.indexOf(phrase));
}

// With "Exit/Close/" registered, phrase number 2 gives the word "Close" and position 1; a number
// outside 1 to 2 keeps the heard text and gives position -1.
void VoiceCommandHub::onRecognized(const QString& heard) {
    // The recogniser names the phrase of its grammar it heard; the grammar holds the words in
    // list order, so its phrase number is the word's position. A dictated phrase has none.
    const int index = sr_->freeDictation() ? 0 : sr_->lastPhraseIndex();
    const bool fromList = index >= 1 && index <= words_.size();
    const QString phrase = fromList ? words_[index - 1] : heard;
    setLabelPhrase(phrase);
    addToList(phrase);
    // The action runs once the recogniser's event has returned: it may close the window, and
    // the window that comes back registers its words, which makes the recogniser anew.
    const int formId = voiceCommandForm_;
    const int position = fromList ? index - 1 : -1;
    QMetaObject::invokeMethod(
        this, [this, phrase, formId, position] { doCommandAt(phrase, formId, position); },
        Qt::QueuedConnection);
}

// Looks the position up by text, whereas onRecognized takes it from the phrase number and so can
// tell equal words apart.
void VoiceCommandHub::doCommand(const QString& phrase, int formId) {
    doCommandAt(phrase, formId, positionOf(phrase));
}

void VoiceCommandHub::doCommandAt(const QString& phrase, int formId, int position) {
    addTagToListbox(getFormnameByID(formId) + QStringLiteral("Phrase: ") + phrase);
    const auto binding = bindings_.find(formId);
    // The window pointer is null once the window has been destroyed, although its binding is still
    // in the map.
    if (binding == bindings_.end() || binding->second.window.isNull()) {
        qCInfo(lcSpeech) << "no window answers to" << phrase << "of" << formId;
    } else {
        const contracts::VoiceCommandBinding bound = binding->second;  // the action may register anew
        runVoiceCommand(formId, bound, phrase, position, sr_->freeDictation());
    }
    // This runs even when no window answered; for rows so marked the phrase is logged again, after
    // its action.
    const VoiceCommandRow* row = findVoiceCommandRow(formId);
    if (row != nullptr && row->logPhraseAfter && !sr_->freeDictation())
        addToList(phrase);
}

}  // namespace speech
