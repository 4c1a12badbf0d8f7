#pragma once
#include <QString>
#include <optional>
#include <vector>

namespace speech {

// One of the five bars under the pronunciation window's graphs.
struct AttemptBar {
    int slot = 0;          // 1 … 5
    int score = 0;         // 0 … 90
    QString label;         // "61%" in ring order from the oldest; " 61" for the slots after the wrap
    bool centred = false;  // the label is centred under its bar (the "%" labels only)
};

// The outcome of storing an attempt: what could not be saved and where, with the reason;
// empty when the recording took its slot and the score file was written.
struct AttemptSaved {
    QString failure;
    explicit operator bool() const { return failure.isEmpty(); }
};

// The learner's last five scored attempts at one sentence: their recordings and a score file
// named after the model sound and the sentence's start, in a folder of the run's temp folder.
// The first five attempts fill slots 1 to 5; each later one replaces the oldest.
//
// The score file holds 16-bit little-endian records: record 1 is 0 while fewer than five
// attempts exist and from then on the slot the next attempt replaces; records 2 … 6 are the
// scores of slots 1 … 5, as many as exist. A file that breaks these rules (an odd length, more
// than six records, a first record other than 0 with up to four scores or 1 … 5 with five) is
// read as no attempts.
class AttemptRing {
public:
    // The ring of `currentSoundFile` (the model's file name; its last four characters, the
    // extension, are dropped) from `audioFrom` ms, in `folder` (a folder text ending in a
    // separator). Nothing for a name of four characters or fewer or one that is not a plain
    // file name.
    static std::optional<AttemptRing> open(const QString& folder, const QString& currentSoundFile,
                                           qint32 audioFrom);

    // The names: base "_" from "_" slot ".wav"; base "_" from "_temp.wav"; base "_" from ".bin".
    QString attemptName(int slot) const;
    QString pendingName() const;
    QString scoreFileName() const;

    // Reads the score file and chooses the recording name and the shown attempt: the newest
    // stored one, or the next recording's name while none is stored.
    void load();
    // Scores a recognised attempt whose recording lies under nextRecordingName(): it takes the
    // next slot, or once five exist replaces the oldest (the pending recording renamed over
    // it). The score file is written. When the pending recording cannot take the oldest slot's
    // place, nothing changes; when the score file cannot be written, the ring keeps the attempt
    // (the next score file written holds it again). Either failure is handed back.
    AttemptSaved store(int score);
    // Shows the attempt of bar `index` (0 … 4, oldest first); false for a bar not shown.
    bool chooseBar(int index);

    int attemptCount() const { return static_cast<int>(scores_.size()) - 1; }
    int nextAttemptSlot() const { return nextSlot_; }  // `NextAttemptSlot`
    // Where the recogniser writes the next recording: the next slot, or the pending name once
    // five attempts exist.
    QString nextRecordingName() const;
    QString attemptFile() const { return attemptFile_; }  // `AttemptFile`
    // `AttemptScores`: element 0 as record 1, then the scores.
    const std::vector<qint16>& scores() const { return scores_; }
    // `SetSampleGajes`: the shown bars in ring order, oldest first.
    std::vector<AttemptBar> bars() const;
    // The slot shown by bar `index`.
    int slotOfBar(int index) const;

    static constexpr int Slots = 5;

private:
    explicit AttemptRing(QString base) : base_(std::move(base)) {}
    AttemptSaved saveRandomFile() const;

    QString base_;  // `AttemptBase` "_" from
    std::vector<qint16> scores_{0};
    int nextSlot_ = 1;
    QString attemptFile_;
};

// The folder of a learner's attempts in the run's temp folder: one sub-folder per learner, so
// that a learner chosen later in the run never sees another's attempts. Made when missing;
// the temp folder itself when it cannot be made.
QString learnerAttemptFolder(const QString& tempFolder, const QString& learner);

}  // namespace speech
