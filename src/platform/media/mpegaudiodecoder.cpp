#include "platform/media/mpegaudiodecoder.h"

#include <fcntl.h>
#include <mpg123.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

// Bytes of samples one decode() call hands out.
constexpr qsizetype DecodeBufferBytes = 64 * 1024;
// What the decoder reads to find the next frame.
constexpr size_t FrameHeaderBytes = 4;

// The file as the decoder reads it: our own reader, so that a frame cut short by the end of the
// file is seen (the decoder itself takes such a frame silently for the end of the sound).
struct FileSource {
    int fd = -1;
    off_t base = 0;         // where the decoder's stream starts in the file
    bool cutShort = false;  // a frame's bytes ended early at the end of the file
};

ssize_t readSource(void* handle, void* buffer, size_t count) {
    auto* source = static_cast<FileSource*>(handle);
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(source->fd, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    // A look for the next frame header that finds only a few bytes is junk after the sound; a
    // frame body (or a tag) that ends early is a file cut short.
    if (done > 0 && done < count && count > FrameHeaderBytes)
        source->cutShort = true;
    return static_cast<ssize_t>(done);
}

off_t seekSource(void* handle, off_t offset, int whence) {
    auto* source = static_cast<FileSource*>(handle);
    const off_t at = ::lseek(source->fd, whence == SEEK_SET ? offset + source->base : offset, whence);
    if (at < source->base)
        return -1;
    return at - source->base;
}

void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

// A decoder handle over `source` that puts out mono signed 16-bit samples at any rate the
// library decodes. Without `resync` the handle stops where the frames lose their sync.
mpg123_handle* openHandle(FileSource* source, bool resync) {
    initLibrary();
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (!handle)
        return nullptr;
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | (resync ? 0 : MPG123_NO_RESYNC),
                 0);
    if (resync)
        mpg123_param(handle, MPG123_RESYNC_LIMIT, -1, 0);
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO, MPG123_ENC_SIGNED_16);
    if (mpg123_replace_reader_handle(handle, readSource, seekSource, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle, source) != MPG123_OK) {
        mpg123_delete(handle);
        return nullptr;
    }
    return handle;
}

void closeHandle(mpg123_handle* handle) {
    if (!handle)
        return;
    mpg123_close(handle);
    mpg123_delete(handle);
}

// True when MPEG audio frames follow `offset` in the file: the bytes where the sync was lost
// were damage in the middle of the sound, not junk after its end.
bool framesFollow(int fd, off_t offset) {
    FileSource tail{fd, offset, false};
    if (::lseek(fd, offset, SEEK_SET) != offset)
        return false;
    mpg123_handle* handle = openHandle(&tail, true);
    if (!handle)
        return false;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    bool found = mpg123_getformat(handle, &rate, &channels, &encoding) == MPG123_OK;
    if (found) {
        unsigned char samples[4096];
        size_t done = 0;
        const int result = mpg123_read(handle, samples, sizeof samples, &done);
        found = done > 0 || result == MPG123_OK;
    }
    closeHandle(handle);
    return found;
}

}  // namespace

struct MpegAudioDecoder::Stream {
    ~Stream() {
        closeHandle(handle);
        if (source.fd >= 0)
            ::close(source.fd);
    }

    bool fail(MpegDecodeError why, const QString& text) {
        error = why;
        errorText = text;
        return false;
    }

    mpg123_handle* handle = nullptr;
    FileSource source;
    long rate = 0;
    off_t declaredLength = -1;  // the samples the stream's header declares; -1 when it declares none
    qint64 decoded = 0;         // samples handed out so far
    bool ended = false;
    MpegDecodeError error = MpegDecodeError::None;
    QString errorText;
};

MpegAudioDecoder::MpegAudioDecoder() = default;
MpegAudioDecoder::~MpegAudioDecoder() = default;

bool MpegAudioDecoder::open(const QString& nativePath) {
    stream_ = std::make_unique<Stream>();
    Stream& s = *stream_;
    s.source.fd = ::open(QFile::encodeName(nativePath).constData(), O_RDONLY | O_CLOEXEC);
    if (s.source.fd < 0)
        return s.fail(MpegDecodeError::CannotOpen, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(s.source.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return s.fail(MpegDecodeError::CannotOpen, QStringLiteral("not a file"));
    s.handle = openHandle(&s.source, false);
    if (!s.handle)
        return s.fail(MpegDecodeError::NotMpegAudio, QStringLiteral("the decoder cannot read the file"));
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(s.handle, &s.rate, &channels, &encoding) != MPG123_OK)
        return s.fail(MpegDecodeError::NotMpegAudio, QString::fromLocal8Bit(mpg123_strerror(s.handle)));
    // An encoder's Info tag gives its delay and the exact length of the sound.
    long encoderDelay = -1;
    if (mpg123_getstate(s.handle, MPG123_ENC_DELAY, &encoderDelay, nullptr) == MPG123_OK && encoderDelay >= 0)
        s.declaredLength = mpg123_length(s.handle);
    return true;
}

quint32 MpegAudioDecoder::sampleRate() const {
    return stream_ ? static_cast<quint32>(stream_->rate) : 0;
}

bool MpegAudioDecoder::decode(QByteArray& pcm) {
    pcm.clear();
    if (!stream_ || !stream_->handle || stream_->ended || stream_->error != MpegDecodeError::None)
        return false;
    Stream& s = *stream_;
    pcm.resize(DecodeBufferBytes);
    size_t done = 0;
    int result = mpg123_read(s.handle, pcm.data(), static_cast<size_t>(pcm.size()), &done);
    while (result == MPG123_NEW_FORMAT && done == 0) {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        mpg123_getformat(s.handle, &rate, &channels, &encoding);
        if (rate != s.rate)
            return s.fail(MpegDecodeError::Damaged,
                          QStringLiteral("the sample rate changes within the sound"));
        result = mpg123_read(s.handle, pcm.data(), static_cast<size_t>(pcm.size()), &done);
    }
    pcm.resize(static_cast<qsizetype>(done));
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    qToLittleEndian<qint16>(pcm.constData(), pcm.size() / 2, pcm.data());
#endif
    s.decoded += static_cast<qint64>(done / 2);

    if (result == MPG123_OK || result == MPG123_NEW_FORMAT)
        return true;
    if (result == MPG123_ERR && mpg123_errcode(s.handle) == MPG123_OUT_OF_SYNC) {
        const off_t lostAt = ::lseek(s.source.fd, 0, SEEK_CUR);
        if (framesFollow(s.source.fd, lostAt))
            return s.fail(MpegDecodeError::Damaged,
                          QStringLiteral("the frames lose their sync within the sound"));
        result = MPG123_DONE;  // junk after the last frame
    }
    if (result != MPG123_DONE)
        return s.fail(MpegDecodeError::Damaged, QString::fromLocal8Bit(mpg123_strerror(s.handle)));
    if (s.source.cutShort)
        return s.fail(MpegDecodeError::Damaged, QStringLiteral("the last frame is cut short"));
    if (s.declaredLength >= 0 && s.decoded < s.declaredLength)
        return s.fail(MpegDecodeError::Damaged,
                      QStringLiteral("the sound ends before the length its header declares"));
    s.ended = true;
    return done > 0;
}

MpegDecodeError MpegAudioDecoder::error() const {
    return stream_ ? stream_->error : MpegDecodeError::None;
}

QString MpegAudioDecoder::errorText() const {
    return stream_ ? stream_->errorText : QString();
}

}  // namespace platform
