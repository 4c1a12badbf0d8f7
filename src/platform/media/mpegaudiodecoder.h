#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

namespace platform {

// Why MPEG audio could not be decoded.
enum class MpegDecodeError {
    None,
    CannotOpen,    // the file cannot be opened for reading
    NotMpegAudio,  // no MPEG audio frame where the stream should begin
    Damaged,       // the frames lose their sync or the last one is cut short
};

// Decodes MPEG audio (Layers I, II and III) with libmpg123 into mono signed 16-bit samples,
// little-endian, at the stream's own rate: stereo is mixed down by the decoder, and the
// encoder's delay and padding are dropped where the stream declares them (gapless).
//
// A stream must hold whole frames one after another. A frame that loses the sync in the middle
// of the sound, a last frame cut short, or a stream that ends before the length its header
// declares is damage, never a shorter sound. Bytes after the last frame that hold no frame (a
// tag the decoder does not know, padding) end the sound.
class MpegAudioDecoder {
public:
    MpegAudioDecoder();
    ~MpegAudioDecoder();
    MpegAudioDecoder(const MpegAudioDecoder&) = delete;
    MpegAudioDecoder& operator=(const MpegAudioDecoder&) = delete;

    // Opens the file and reads up to its first frame. False with error() set when it cannot be
    // opened or holds no MPEG audio.
    bool open(const QString& nativePath);

    quint32 sampleRate() const;

    // Decodes the next samples into `pcm` (replacing what it held). False at the end of the
    // sound, and on an error, which error() then names.
    bool decode(QByteArray& pcm);

    MpegDecodeError error() const;
    QString errorText() const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace platform
