#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include "platform/media/wavformat.h"

namespace platform {

// Writes a wave file with the canonical 44-byte header, its samples handed in piece by piece,
// into a temporary file beside the target that a rename puts in the target's place only when
// commit() succeeds: a failed write leaves no new file and the old one as it was, and no one
// ever sees half a file under the target's name. Like every save, it writes nothing into a folder
// of learner data that another program keeps now (DataFolderLock::keepHoldFor): errorText() then
// names that program.
//
// The file is not synced to disk before the rename (unlike the atomic save of the learner's
// files): what it writes are work copies of course sounds in this run's temp folder, which
// does not outlive the run, and waiting for the disk took as long as decoding the sound.
class WavFileWriter {
public:
    enum class Status {
        Ok,
        CannotOpen,         // the temporary file cannot be made (no such folder, no right to write,
                            // a folder of learner data another program keeps now)
        CannotWriteHeader,  // the header could not be written
        CannotWrite,        // samples could not be written, or the file could not take the target's place
                            // (also when its folder was lost to another program meanwhile)
    };

    // The temporary file is dropped unless the writer is committed.
    WavFileWriter(const QString& nativePath, const WavFormat& format);

    // Starts the file; missing folders are not made.
    Status open();
    // Appends sample bytes, whole frames of the format.
    Status write(const QByteArray& samples);
    // Sets the header's lengths and puts the file in the target's place.
    Status commit();

    QString errorText() const { return error_; }

private:
    Status fail(Status status);

    QString target_;
    QTemporaryFile file_;
    WavFormat format_;
    qint64 dataLength_ = 0;
    QString error_;
};

}  // namespace platform
