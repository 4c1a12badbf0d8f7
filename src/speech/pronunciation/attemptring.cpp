/*
 * Keeps a learner's last scored recordings on disk as a ring of numbered sound files beside one
 * small score file. After open(), load() reads the stored state; a recording is then made under
 * nextRecordingName() and store() gives it its slot and rewrites the score file. scores_ mirrors
 * that file. nextSlot_ stays 1 until the ring is full and from then on names the oldest slot, from
 * which slotOfBar() and bars() count.
 */
#include "speech/pronunciation/attemptring.h"

#include <QFile>
#include <QtEndian>

#include "platform/files/atomicsave.h"
#include "platform/files/filechanges.h"
#include "platform/files/winpath.h"
#include "speech/logging.h"

namespace speech {

namespace {

constexpr qsizetype ExtensionLength = 4;
constexpr qint64 RecordBytes = 2;
constexpr int MostRecords = 1 + AttemptRing::Slots;

// The records of a score file, or none when it breaks the file's rules (see the class).
std::vector<qint16> readScoreFile(const QString& path) {
    // A score file that cannot be opened, as before the first attempt, means no attempts and is
    // not logged.
    QFile file(platform::resolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {0};
    const QByteArray bytes = file.readAll();
    const qsizetype count = bytes.size() / RecordBytes;
    std::vector<qint16> records;
    // At most six records are copied, but count keeps the file's real number, so a longer file
    // still fails the check below.
    for (qsizetype i = 0; i < count && i < MostRecords; ++i)
        records.push_back(qFromLittleEndian<qint16>(bytes.constData() + i * RecordBytes));
    // The count is tested before records[0] is read, since an empty file has no first record.
    // Records 0, 61, 70 are two attempts; a first record of 3 needs five scores after it and makes
    // slot 3 the oldest.
    const bool sound = bytes.size() % RecordBytes == 0 && count >= 1 && count <= MostRecords &&
                       ((records[0] == 0 && count < MostRecords) ||
                        (records[0] >= 1 && records[0] <= AttemptRing::Slots && count == MostRecords));
    if (!sound) {
        qCWarning(lcSpeech) << "the damaged score file" << path << "is read as no attempts";
        return {0};
    }
    return records;
}

}  // namespace

std::optional<AttemptRing> AttemptRing::open(const QString& folder, const QString& currentSoundFile,
                                             qint32 audioFrom) {
    // The base is joined to the folder as plain text, so the name must hold no path, and something
    // must remain once the extension is dropped. "hello.wav" from 1200 ms gives the base
    // "hello_1200".
    if (currentSoundFile.size() <= ExtensionLength || !platform::isPlainFileName(currentSoundFile)) {
        qCWarning(lcSpeech) << "no pronunciation attempts for the sound name" << currentSoundFile;
        return std::nullopt;
    }
    AttemptRing ring(folder + currentSoundFile.chopped(ExtensionLength) + u'_' + QString::number(audioFrom));
    ring.attemptFile_ = ring.attemptName(1);
    return ring;
}

QString AttemptRing::attemptName(int slot) const {
    return base_ + u'_' + QString::number(slot) + QStringLiteral(".wav");
}

QString AttemptRing::pendingName() const {
    return base_ + QStringLiteral("_temp.wav");
}

QString AttemptRing::scoreFileName() const {
    return base_ + QStringLiteral(".bin");
}

// With three attempts stored this is slot 4's own name, so store() has no file to move. With five
// it is the pending name, which store() renames.
QString AttemptRing::nextRecordingName() const {
    return attemptCount() < Slots ? attemptName(attemptCount() + 1) : pendingName();
}

void AttemptRing::load() {
    scores_ = readScoreFile(scoreFileName());
    nextSlot_ = 1;
    const int stored = attemptCount();
    if (stored < Slots) {
        attemptFile_ = stored >= 1 ? attemptName(stored) : nextRecordingName();
        return;
    }
    nextSlot_ = scores_[0];
    // In a full ring the last bar is the newest attempt: with nextSlot_ at 3, bar 4 gives 7, which
    // wraps to slot 2.
    chooseBar(Slots - 1);
}

AttemptSaved AttemptRing::store(int score) {
    const int stored = attemptCount();
    if (stored < Slots) {
        attemptFile_ = attemptName(stored + 1);
        scores_.push_back(static_cast<qint16>(score));
        // The fifth score fills the ring, so record 1 changes from 0 to nextSlot_, still 1 as slot
        // 1 is the oldest. readScoreFile() would refuse five scores behind a 0.
        if (attemptCount() == Slots)
            scores_[0] = static_cast<qint16>(nextSlot_);
    } else {
        // The oldest attempt stays whole until the new one has taken its place; nothing goes
        // into learner data that another program keeps now (`reason` then names that program).
        const QString pending = platform::resolvePath(pendingName());
        const QString oldest = platform::resolvePath(attemptName(nextSlot_));
        // This text is reported when a path is empty, because the rename is then not tried.
        QString reason = QStringLiteral("the temp folder cannot be found");
        if (pending.isEmpty() || oldest.isEmpty() || !platform::renameIntoPlace(pending, oldest, &reason)) {
            qCWarning(lcSpeech) << "the attempt could not replace the oldest:" << oldest << reason;
            return {QStringLiteral("The recording of this attempt could not be saved in %1: %2")
                        .arg(oldest.isEmpty() ? attemptName(nextSlot_) : oldest, reason)};
        }
        // The ring's state changes only after the rename, so a failed one leaves the scores and
        // names matching the files.
        attemptFile_ = attemptName(nextSlot_);
        scores_[static_cast<size_t>(nextSlot_)] = static_cast<qint16>(score);
        // Moves on only after the score went into the old slot. Slot 4 leads to 5, and 5 % 5 + 1
        // leads back to 1.
        nextSlot_ = nextSlot_ % Slots + 1;
        scores_[0] = static_cast<qint16>(nextSlot_);
    }
    return saveRandomFile();
}

// `SaveRandomFile`: every record, written whole and at once (a valid file only grows, so no
// record is ever lost; a damaged one read as no attempts is replaced).
AttemptSaved AttemptRing::saveRandomFile() const {
    QByteArray bytes(static_cast<qsizetype>(scores_.size() * RecordBytes), '\0');
    for (size_t i = 0; i < scores_.size(); ++i)
        qToLittleEndian<qint16>(scores_[i], bytes.data() + i * RecordBytes);
    const QString path = platform::resolvePath(scoreFileName());
    QString error;
    if (!platform::saveFileAtomically(path, bytes, platform::FileAccess::Shared, &error)) {
        qCWarning(lcSpeech) << "the score file could not be written:" << path << error;
        return {QStringLiteral("The score of this attempt could not be saved in %1: %2").arg(path, error)};
    }
    return {};
}

// With nextSlot_ at 4, bars 0 to 4 show slots 4, 5, 1, 2 and 3. The index is not checked here;
// chooseBar() does that before calling.
int AttemptRing::slotOfBar(int index) const {
    const int slot = nextSlot_ + index;
    return slot < Slots + 1 ? slot : slot - Slots;
}

bool AttemptRing::chooseBar(int index) {
    if (index < 0 || index >= attemptCount())
        return false;
    attemptFile_ = attemptName(slotOfBar(index));
    return true;
}

// The order must match slotOfBar(), as chooseBar() takes a position in this list. Until the ring
// is full nextSlot_ is 1, so the first loop lists every attempt and the second none.
std::vector<AttemptBar> AttemptRing::bars() const {
    std::vector<AttemptBar> bars;
    const int stored = attemptCount();
    for (int slot = nextSlot_; slot <= stored; ++slot) {
        const int score = scores_[static_cast<size_t>(slot)];
        bars.push_back({slot, score, QString::number(score) + u'%', true});
    }
    for (int slot = 1; slot < nextSlot_; ++slot) {
        const int score = scores_[static_cast<size_t>(slot)];
        bars.push_back({slot, score, u' ' + QString::number(score), false});
    }
    return bars;
}

QString learnerAttemptFolder(const QString& tempFolder, const QString& learner) {
    QString name = learner.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("default");
    // Names that cannot serve as a folder are spelt as the hex of their UTF-8 bytes, which keeps
    // different names apart: ".x" becomes "learner-2e78".
    if (!platform::isPlainFileName(name) || name.startsWith(u'.'))
        name = QStringLiteral("learner-") + QString::fromLatin1(name.toUtf8().toHex());
    const QString native = platform::resolvePath(tempFolder);
    if (native.isEmpty() || !platform::makeFolders(native + u'/' + name)) {
        qCWarning(lcSpeech) << "no attempt folder for the learner" << learner;
        return tempFolder;
    }
    // Returned in the form of tempFolder, not as the resolved path, and with a closing separator
    // because open() appends the file name directly. tempFolder must itself end in one.
    return tempFolder + name + u'\\';
}

}  // namespace speech
