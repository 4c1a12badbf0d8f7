/*
 * Builds and tears down the voice-command hub with its form and agent character, and passes the
 * other windows' calls on to them. Registering words, binding actions or showing the form loads
 * everything on demand; the remaining calls do nothing, or answer with an empty phrase, until that
 * has happened. The play switch is not kept here but read and written through the program flag
 * services.
 */
#include "speech/voicecommand/voicecommandwindows.h"

#include "speech/logging.h"
#include "speech/voicecommand/agentwindow.h"
#include "speech/voicecommand/formvoicecommand.h"
#include "speech/voicecommand/voicecommandhub.h"

namespace speech {

namespace {

const QString PlayVoiceCommandsKey = QStringLiteral("PlayVoiceCommands");

}  // namespace

VoiceCommandWindows::VoiceCommandWindows(VoiceCommandServices services) : services_(std::move(services)) {
}

VoiceCommandWindows::~VoiceCommandWindows() {
    unload();
}

// A second call returns at once, so callers may load before each use. The order matters: the agent
// is made from the loaded faces, the hub takes the agent's pointer, and the form takes a reference
// to the hub.
void VoiceCommandWindows::load() {
    if (hub_)
        return;
    faces_.load(services_.resourceLibrary ? services_.resourceLibrary() : nullptr);
    agent_ = services_.makeAgent ? services_.makeAgent(faces_) : std::make_unique<AgentWindow>(faces_);
    SrServices sr = services_.sr ? services_.sr() : SrServices();
    if (recognizers_)
        sr.makeRecognizer = recognizers_;
    hub_ = std::make_unique<speech::VoiceCommandHub>(std::move(sr), agent_.get());
    form_ = std::make_unique<FormVoiceCommand>(*hub_, faces_);
    if (agent_) {
        // The hub is the connection's context, so destroying it also ends the connection. The
        // popup is looked up at click time and may therefore be set after loading.
        QObject::connect(agent_.get(), &AgentCharacter::rightClicked, hub_.get(), [this](QPoint at) {
            if (popupMenu_)
                popupMenu_(at);
        });
        agent_->speak(QStringLiteral("Hello"));
    }
    qCInfo(lcSpeech) << "the voice-command hub is loaded";
}

// Goes backwards through load(): the form refers to the hub and the hub holds a plain pointer to
// the agent, so each goes before what it uses.
void VoiceCommandWindows::unload() {
    form_.reset();
    hub_.reset();
    agent_.reset();
}

void VoiceCommandWindows::showFormVoiceCommand() {
    load();
    form_->show();
}

void VoiceCommandWindows::setVoiceCommand(const QString& words, int formId, bool enabled) {
    load();
    hub_->setVoiceCommand(words, formId, enabled);
}

void VoiceCommandWindows::bindVoiceCommands(int formId, contracts::VoiceCommandBinding binding) {
    load();
    hub_->bind(formId, std::move(binding));
}

bool VoiceCommandWindows::playVoiceCommands() const {
    return services_.programFlag && services_.programFlag(PlayVoiceCommandsKey);
}

QString VoiceCommandWindows::labelPhrase() const {
    return hub_ ? hub_->labelPhrase() : QString();
}

void VoiceCommandWindows::setLabelPhrase(const QString& phrase) {
    if (hub_)
        hub_->setLabelPhrase(phrase);
}

void VoiceCommandWindows::stopAgent() {
    if (agent_)
        agent_->stop();
}

void VoiceCommandWindows::speakPhrase(const QString& phrase) {
    if (agent_)
        agent_->speak(phrase);
}

void VoiceCommandWindows::voiceCommandChecked(bool checked) {
    if (hub_)
        hub_->setVoiceCommandMenuChecked(checked);
}

void VoiceCommandWindows::playVoiceCommandChecked(bool checked) {
    if (services_.setProgramFlag)
        services_.setProgramFlag(PlayVoiceCommandsKey, checked);
}

void VoiceCommandWindows::freeDictationStatus(bool on) {
    if (hub_)
        hub_->freeDictationStatus(on);
}

}  // namespace speech
