#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace contracts {

// One row of buttons that spoken words pick by caption (the page window's lesson-part tabs
// and page buttons, the progress report's tabs, the role-play start window's role list).
struct VoiceCommandTabRow {
    std::function<QStringList()> captions;
    // Picks the entry: the row's pressed button released, this one clicked and set down.
    std::function<void(int index)> press;
};

// What a window binds to its spoken words when it registers them. The hub's command table
// says which named action each word position runs and with which control index; the window
// says what each name does on its own controls, so the table never reaches into a window.
struct VoiceCommandBinding {
    QPointer<QObject> window;  // the window; its actions are dropped when it goes
    std::map<QString, std::function<void(int index)>> actions;
    std::map<QString, VoiceCommandTabRow> tabRows;
    // Free dictation: the recognised phrase for the window's text box (empty: none).
    std::function<void(const QString& phrase)> dictation;
    // The settings dialog: the number of tabs it shows and the current one (1 …).
    std::function<int()> tabCount;
    std::function<int()> currentTab;
};

// The voice-command hub `FormVoiceCommand`: windows hand it the words they answer to, and the
// picture buttons show and speak the phrase last heard through its phrase label (labelPhrase())
// and its agent character.
class VoiceCommandHub {
public:
    virtual ~VoiceCommandHub() = default;

    // The words (each followed by "/") of window `formId`.
    virtual void setVoiceCommand(const QString& words, int formId, bool enabled) = 0;
    // The actions of window `formId`, bound before it registers its words.
    virtual void bindVoiceCommands(int formId, VoiceCommandBinding binding) = 0;

    // The hub's window is loaded.
    virtual bool voiceCommandLoaded() const = 0;
    // The program setting "PlayVoiceCommands".
    virtual bool playVoiceCommands() const = 0;
    // The window and its character can be reached now.
    virtual bool isReachable() const = 0;
    virtual QString labelPhrase() const = 0;
    virtual void setLabelPhrase(const QString& phrase) = 0;
    virtual void stopAgent() = 0;
    virtual void speakPhrase(const QString& phrase) = 0;
    // Shows the hub's window (the start page's "Voice Command" button).
    virtual void showFormVoiceCommand() = 0;
};

// What the popup holder's "VoiceCommand" menu does with its choices. The program links it to
// the hub; until it does, the ticks only change.
class VoiceCommandMenuChoices {
public:
    virtual ~VoiceCommandMenuChoices() = default;
    // "Voice Command" ticked or not: the hub's character listens or stops, its microphone
    // follows (when the hub is loaded).
    virtual void voiceCommandChanged(bool ticked) = 0;
    // "Free Dictation" ticked or not.
    virtual void freeDictationChanged(bool ticked) = 0;
};

// What the popup holder's "VoiceCommand" menu hands the hub: each entry's new tick.
class VoiceCommandMenuTarget {
public:
    virtual ~VoiceCommandMenuTarget() = default;
    // "Voice Command": listening on or off (the agent says "Startlistening" or "StopListening").
    virtual void voiceCommandChecked(bool checked) = 0;
    // "Play Voice Command": stored as the setting "PlayVoiceCommands".
    virtual void playVoiceCommandChecked(bool checked) = 0;
    // "Free Dictation": `freeDictationStatus`.
    virtual void freeDictationStatus(bool on) = 0;
    // The "Play Voice Command" tick the menu takes on load.
    virtual bool playVoiceCommandsSetting() const = 0;
};

}  // namespace contracts
