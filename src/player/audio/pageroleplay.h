#pragma once
#include <QObject>
#include <QString>
#include <optional>

namespace contracts {
class RolePlayStarter;
class SentenceWindow;
}  // namespace contracts
namespace platform {
class ClipPlayer;
}

namespace player {

class PageAudioCore;

// One dialogue line as a role play takes it (`FormMain.GetCurrentAudioProperties`).
struct RoleLineProperties {
    QString audioFileName;     // the dialogue's sound, as a file to play
    qint32 audioFrom = 0;      // PicDown
    qint32 audioTo = 0;        // PicMove
    qint32 speakerId = 0;      // Color: the speaking character
    QString englishText;       // after the first "//" of Text, trimmed
    qint32 currentY = 0;       // Top
    qint32 currentHeight = 0;  // Bottom - Top
};

// Role play on the page: the start window hands a dialogue over, and the walk goes through
// its lines in their numbered order. Other characters' lines are marked green and played from
// the dialogue's sound; the learner's lines are marked red and, in Record mode, said in the
// sentence window after the model line (unless "PlayRolePlayAudio" is True), in Play mode
// heard from the learner's earlier recordings. The walk blocks in the clip player and the
// sentence window, letting window events run between the steps; a stop request ends it at
// its next test.
class PageRolePlay : public QObject {
    Q_OBJECT
public:
    static constexpr int PlayMode = 1;
    static constexpr int RecordMode = 2;

    // `sentence`: the sentence window `SpokenSentenceWindow`; `startWindow`: `FormRolePlayStart`.
    PageRolePlay(PageAudioCore& core, platform::ClipPlayer& clips, contracts::SentenceWindow& sentence,
                 contracts::RolePlayStarter& startWindow, QObject* parent = nullptr);

    // Look-ups of the start window, the speech windows and the menu.
    int getMaxRolePlay(const QString& waveFileName) const;
    QString rolePlayWordCommands(const QString& waveFileName) const;
    qint32 getNextRoleStartTime(int roleNumber, const QString& waveFileName) const;
    // The line numbered `currentRole` of the sound: its index, and its properties; nothing
    // (and `line` as it was) when there is none. The sound is taken out of the archive into a
    // temp file of its own, apart from the page audio's.
    std::optional<int> getCurrentAudioProperties(const QString& mainWaveFileName, int currentRole,
                                                 RoleLineProperties& line);

    // What the start window does to begin: `CurrentSoundFile`, `RoleCount`, `SelectedRole`
    // (-1 single-voice), `RolePlayMode` and `RolePlayRunning` set, the stop request cleared,
    // then the walk of that kind from line 1.
    void beginRolePlay(const QString& soundFile, int selectedRole, int mode);

    // The start window before a walk: the page audio's buttons and bar hidden.
    void hideAudioBar();
    // Exit of the start window and the test's stop: `SelectedRole` -1, and `RoleNumber`,
    // `RolePlayRunning`, `CurrentSoundFile` and `RoleCount` cleared.
    void clearRolePlayState();

    // `FormMain.PlayNextRoleNew` and `FormMain.PlayNextMonoRoleNew`.
    void playNextRoleNew(int roleNumber, const QString& waveFileName);
    void playNextMonoRoleNew(int roleNumber, const QString& waveFileName);

signals:
    // A line's turn, once it is marked: its number and its colour (255 the learner's, 65280
    // another character's).
    void lineStarted(int lineNumber, qint32 colour);

private:
    enum class Walk { Characters, SingleVoice };
    void walk(int roleNumber, const QString& waveFileName, Walk kind);
    void scrollToLine(const RoleLineProperties& line);
    void sayLine(int number, const RoleLineProperties& line, const QString& waveFileName,
                 bool eventsAfterModel);

    PageAudioCore& core_;
    platform::ClipPlayer& clips_;
    contracts::SentenceWindow& sentence_;
    contracts::RolePlayStarter& startWindow_;
};

}  // namespace player
