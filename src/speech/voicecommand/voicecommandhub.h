#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>

#include "contracts/voicecommandhub.h"
#include "speech/recognition/sr.h"
#include "speech/voicecommand/agentcharacter.h"

namespace speech {

// `FormVoiceCommand`'s logic: its recogniser `Mysr` in voice-command mode, the active word
// list, the log list, the phrase label and the listening switches. A window registers its
// words (`setVoiceCommand`) and binds its actions; a recognised word runs the action of its
// position in the window's row of the command table (`DoCommand`).
//
// Listening is on only while the "On" box and the menu's "Voice Command" tick allow it and
// the agent is not speaking.
class VoiceCommandHub : public QObject {
    Q_OBJECT
public:
    // `agent` may be null: the hub then has no character.
    VoiceCommandHub(SrServices services, AgentCharacter* agent, QObject* parent = nullptr);
    ~VoiceCommandHub() override;

    // `setVoiceCommand`: a word list of window `formId`, or one of the switch texts.
    void setVoiceCommand(const QString& words, int formId, bool voiceCommandEnabled);
    void bind(int formId, contracts::VoiceCommandBinding binding);
    // `DoCommand`
    void doCommand(const QString& phrase, int formId);
    // `freeDictationStatus`
    void freeDictationStatus(bool on);
    // `SetVCtoArray`
    void setVCtoArray();

    // `Check1` "On" clicked.
    void setListeningChecked(bool checked);
    bool listeningChecked() const { return check1_; }
    // The menu's "Voice Command" tick.
    void setVoiceCommandMenuChecked(bool checked);

    int voiceCommandForm() const { return voiceCommandForm_; }
    const QStringList& voiceCommandWords() const { return words_; }
    const QStringList& log() const { return log_; }
    QString labelPhrase() const { return labelPhrase_; }
    void setLabelPhrase(const QString& phrase);
    AgentCharacter* agent() const { return agent_; }
    SR& sr() { return *sr_; }

signals:
    // A line was added to the log list; `selected`: it became the selected entry.
    void logAdded(const QString& text, bool selected);
    void labelPhraseChanged(const QString& phrase);
    // "VoiceCommandDeactive": the window hides.
    void hideRequested();

private:
    void addToList(const QString& text);
    void addTagToListbox(const QString& text);
    void onRecognized(const QString& phrase);
    int positionOf(const QString& phrase) const;
    void doCommandAt(const QString& phrase, int formId, int position);
    void listen(bool on);
    void followVoiceCommandTick();

    std::unique_ptr<SR> sr_;
    QPointer<AgentCharacter> agent_;
    std::map<int, contracts::VoiceCommandBinding> bindings_;
    QStringList words_{QString()};
    QStringList log_;
    QString labelPhrase_;
    int voiceCommandForm_ = 0;
    bool check1_ = true;
    bool menuVoiceCommand_ = true;
};

}  // namespace speech
