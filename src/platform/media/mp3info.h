#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

class QFile;

namespace platform {

struct MpegFrameHeader;

// A "Xing" or "Info" header of the first frame; fields absent from its flags stay 0.
struct XingHeader {
    qint32 flags = 0;  // 1 frames, 2 bytes, 4 table of contents, 8 quality
    qint64 bytes = 0;
    qint64 frames = 0;
    qint32 quality = 0;
    QByteArray tableOfContents;  // 100 bytes; read, not used
};

// A "VBRI" header of the first frame.
struct VbriHeader {
    qint32 version = 0;
    qint32 delay = 0;
    qint32 quality = 0;
    qint64 bytes = 0;
    qint64 frames = 0;
    qint32 entryCount = 0;
    qint32 scale = 0;
    qint32 entrySize = 0;  // bytes per table entry
    qint32 framesPerEntry = 0;
    std::vector<qint64> table;  // entries times the scale; read as far as the frame holds them, not used
};

enum class VbrKind { None = 0, Xing = 1, Vbri = 2 };

// What ReadMP3Info found, all cleared by the next read.
struct MpegAudioInfo {
    qint32 channels = 0;    // 1 for a single channel, else 2
    qint32 samplerate = 0;  // Hz
    qint32 bitRate = 0;     // bits per second; the average for a VBR file
    qint64 mpegBytes = 0;   // bytes of audio frames
    qint64 frames = 0;
    qint32 layer = 0;
    float mpegVersion = 0.0f;
    bool copyrightBit = false;
    bool originalBit = false;
    bool privateBit = false;
    bool isProtected = false;  // a CRC follows each header
    bool padding = false;
    bool emphasis = false;
    double duration = 0.0;     // milliseconds
    bool infoPresent = false;  // an "Info" header was read (it does not make the file VBR)
    VbrKind vbrKind = VbrKind::None;
    XingHeader xing;
    XingHeader info;
    VbriHeader vbri;
    qint32 framesSize = 0;  // bytes of the first frame
    float miliSecondPerFrame = 0.0f;
    qint32 samplesPerFrame = 0;
};

// Reads an MPEG audio file (MPEG-1, 2 and 2.5, Layers I to III, also inside another container
// such as a WAV file) far enough to tell where its frames start, how long a frame is and how
// long the sound lasts. The first frame is the first of two consecutive valid frame headers
// within the first 14,336 bytes after any ID3v2 tags; a Xing, "Info" or VBRI header in it gives
// the frame and byte counts, and an ID3v1 tag at the end is left out of the audio bytes.
class MP3Info {
public:
    // False, with every value 0, when the file cannot be opened or holds no first frame.
    bool readMP3Info(const QString& path);

    qint64 firstFrame() const { return firstFrame_; }
    double duration() const { return info_.duration; }
    qint32 channels() const { return info_.channels; }
    qint32 samplerate() const { return info_.samplerate; }
    qint32 bitRate() const { return info_.bitRate; }
    qint64 fileSize() const { return fileSize_; }
    qint64 mpegBytes() const { return info_.mpegBytes; }
    float miliSecondPerFrame() const { return info_.miliSecondPerFrame; }
    qint32 samplesPerFrame() const { return info_.samplesPerFrame; }
    qint32 framesSize() const { return info_.framesSize; }
    qint64 frames() const { return info_.frames; }
    qint32 layer() const { return info_.layer; }
    float mpegVersion() const { return info_.mpegVersion; }
    bool copyrightBit() const { return info_.copyrightBit; }
    bool originalBit() const { return info_.originalBit; }
    bool privateBit() const { return info_.privateBit; }
    bool isProtected() const { return info_.isProtected; }
    bool emphasis() const { return info_.emphasis; }
    bool isVBR() const { return info_.vbrKind != VbrKind::None; }

    const MpegAudioInfo& info() const { return info_; }

private:
    bool findFirstFrame(QFile& file);
    void readInformation(QFile& file);

    MpegAudioInfo info_;
    qint64 fileSize_ = 0;
    qint64 firstFrame_ = 0;
    qint32 firstFrameLength_ = 0;
};

}  // namespace platform
