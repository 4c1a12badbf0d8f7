#include "platform/media/wavfilewriter.h"

#include <QFile>

#include "platform/files/atomicsave.h"
#include "platform/files/folderlistings.h"

namespace platform {

namespace {

// The most sample bytes a header's 32-bit RIFF length can count.
constexpr qint64 MaxDataLength = 0xFFFFFFFFLL - (CanonicalWavHeaderLength - 8);

}  // namespace

WavFileWriter::WavFileWriter(const QString& nativePath, const WavFormat& format)
    : target_(nativePath), file_(nativePath + QStringLiteral(".XXXXXX")), format_(format) {
}

WavFileWriter::Status WavFileWriter::fail(Status status) {
    if (error_.isEmpty())
        error_ = file_.errorString();
    file_.close();
    file_.remove();
    return status;
}

WavFileWriter::Status WavFileWriter::open() {
    // Recordings go to the learner's folder, which this program may no longer keep, and work
    // copies to the temp folder, which may have been removed meanwhile.
    if (QString why; !keepWriteTarget(target_, &why)) {
        error_ = why;
        return Status::CannotOpen;
    }
    if (!file_.open())
        return fail(Status::CannotOpen);
    // A temporary file is the owner's alone; the sound is as readable as any file it writes.
    file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
    // The lengths are set once the samples are in.
    if (file_.write(canonicalWavHeader(format_, 0)) != CanonicalWavHeaderLength)
        return fail(Status::CannotWriteHeader);
    return Status::Ok;
}

WavFileWriter::Status WavFileWriter::write(const QByteArray& samples) {
    if (!file_.isOpen())
        return Status::CannotWrite;
    if (dataLength_ + samples.size() > MaxDataLength) {
        error_ = QStringLiteral("the sound is too long for a wave file");
        return fail(Status::CannotWrite);
    }
    if (file_.write(samples) != samples.size())
        return fail(Status::CannotWrite);
    dataLength_ += samples.size();
    return Status::Ok;
}

WavFileWriter::Status WavFileWriter::commit() {
    if (!file_.isOpen())
        return Status::CannotWrite;
    if (!file_.seek(0) || file_.write(canonicalWavHeader(format_, static_cast<quint32>(dataLength_))) !=
                              CanonicalWavHeaderLength)
        return fail(Status::CannotWriteHeader);
    if (!file_.flush())
        return fail(Status::CannotWrite);
    // One step that replaces the target; the folder may have been lost to another program
    // while the samples came in.
    if (!renameIntoPlace(file_.fileName(), target_, &error_))
        return fail(Status::CannotWrite);
    file_.setAutoRemove(false);
    file_.close();
    forgetFolderListings(target_);
    return Status::Ok;
}

}  // namespace platform
