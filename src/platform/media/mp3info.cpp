#include "platform/media/mp3info.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/files/winpath.h"
#include "platform/logging.h"
#include "platform/media/mpegframeheader.h"

namespace platform {
namespace {

constexpr qint64 BlockSize = 2048;
// The scan gives up after the block that starts more than this far past the last ID3v2 tag.
constexpr qint64 ScanLimit = 10240;
// The scan also gives up once it has read this many blocks' bytes: four times the seven blocks
// a file without a tag is scanned in, so a file with a tag or two before its audio is scanned
// as the rule above says, while tag headers packed back to back (each of which restarts that
// rule) cannot keep it reading through the whole file.
constexpr qint64 ScanByteLimit = 4 * 7 * BlockSize;
constexpr int Id3HeaderSize = 10;
constexpr int Id3v1Size = 128;
constexpr int VbriOffset = 36;

// `count` bytes from `position`; bytes past the end of the file read as 0.
QByteArray readAt(QFile& file, qint64 position, qint64 count) {
    QByteArray bytes;
    if (position >= 0 && position < file.size() && file.seek(position))
        bytes = file.read(count);
    bytes.append(count - bytes.size(), '\0');
    return bytes;
}

// A big-endian number of `size` bytes (1 to 4) at `pos` of the buffer; bytes past its end read as 0.
quint32 bigEndianAt(const QByteArray& buffer, qint64 pos, int size) {
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        const qint64 at = pos + i;
        const quint8 byte = at >= 0 && at < buffer.size() ? static_cast<quint8>(buffer[at]) : 0;
        value = (value << 8) | byte;
    }
    return value;
}

bool holdsTextAt(const QByteArray& buffer, qint64 pos, const char* text) {
    return pos >= 0 && QByteArrayView(buffer).sliced(std::min<qint64>(pos, buffer.size())).startsWith(text);
}

// The length of an ID3v2 tag from its 10-byte header: header, body (a 28-bit syncsafe size, or a
// plain 32-bit one when any size byte has its top bit set) and a footer when one is flagged.
qint64 id3TagLength(const QByteArray& header) {
    const auto byte = [&](int i) { return static_cast<quint8>(header[i]); };
    qint64 size = 0;
    const bool syncsafe = ((byte(6) | byte(7) | byte(8) | byte(9)) & 0x80) == 0;
    for (int i = 6; i < 10; ++i)
        size = syncsafe ? (size << 7) | byte(i) : (size << 8) | byte(i);
    const bool footer = byte(3) > 3 && (byte(5) & 0x10) != 0;
    return Id3HeaderSize + size + (footer ? Id3HeaderSize : 0);
}

MpegFrameHeader headerAt(QFile& file, qint64 position) {
    return parseMpegFrameHeader(readAt(file, position, 4));
}

XingHeader readXing(const QByteArray& frame, qint64 p) {
    XingHeader x;
    x.flags = static_cast<qint32>(bigEndianAt(frame, p + 4, 4));
    qint64 pos = p + 8;
    if (x.flags & 1) {
        x.frames = bigEndianAt(frame, pos, 4);
        pos += 4;
    }
    if (x.flags & 2) {
        x.bytes = bigEndianAt(frame, pos, 4);
        pos += 4;
    }
    if (x.flags & 4) {
        x.tableOfContents = frame.mid(pos, 100);
        pos += 100;
    }
    if (x.flags & 8)
        x.quality = static_cast<qint32>(bigEndianAt(frame, pos, 4));
    return x;
}

VbriHeader readVbri(const QByteArray& frame) {
    const qint64 p = VbriOffset + 4;
    VbriHeader v;
    v.version = static_cast<qint16>(bigEndianAt(frame, p, 2));
    v.delay = static_cast<qint16>(bigEndianAt(frame, p + 2, 2));
    v.quality = static_cast<qint16>(bigEndianAt(frame, p + 4, 2));
    v.bytes = bigEndianAt(frame, p + 6, 4);
    v.frames = bigEndianAt(frame, p + 10, 4);
    v.entryCount = static_cast<qint32>(bigEndianAt(frame, p + 14, 2));
    v.scale = static_cast<qint16>(bigEndianAt(frame, p + 16, 2));
    v.entrySize = static_cast<qint32>(bigEndianAt(frame, p + 18, 2));
    v.framesPerEntry = static_cast<qint32>(bigEndianAt(frame, p + 20, 2));
    if (v.entrySize >= 1 && v.entrySize <= 4) {
        for (qint64 i = 0, at = p + 22; i <= v.entryCount && at + v.entrySize <= frame.size();
             ++i, at += v.entrySize)
            v.table.push_back(qint64{bigEndianAt(frame, at, v.entrySize)} * v.scale);
    }
    return v;
}

}  // namespace

bool MP3Info::readMP3Info(const QString& path) {
    info_ = MpegAudioInfo();
    fileSize_ = 0;
    firstFrame_ = 0;
    firstFrameLength_ = 0;
    QFile file(platform::resolvePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcPlatform) << "MPEG audio file not readable:" << path << file.errorString();
        return false;
    }
    fileSize_ = file.size();
    if (!findFirstFrame(file)) {  // it sets the first frame only when it finds one
        qCDebug(lcPlatform) << "no MPEG audio frame in" << path;
        fileSize_ = 0;
        return false;
    }
    readInformation(file);
    return true;
}

// Scans blocks for two consecutive valid frame headers, jumping over ID3v2 tags.
bool MP3Info::findFirstFrame(QFile& file) {
    int tagState = 0;   // progress of matching "ID3"
    int syncState = 0;  // progress of matching a frame sync
    qint64 lastTagLength = 0;
    qint64 blockOffset = 0;
    qint64 bytesRead = 0;
    while (bytesRead < ScanByteLimit) {
        const QByteArray block =
            blockOffset < fileSize_ && file.seek(blockOffset) ? file.read(BlockSize) : QByteArray();
        if (block.isEmpty())
            return false;
        bytesRead += block.size();
        bool resumed = false;
        for (qint64 i = 0; i < block.size(); ++i) {
            const quint8 b = static_cast<quint8>(block[i]);
            switch (tagState) {
                case 0: tagState = b == 'I' ? 1 : 0; break;
                case 1: tagState = b == 'D' ? 2 : 0; break;
                case 2: tagState = b == '3' ? 3 : 0; break;
                default: tagState = 0; break;
            }
            if (tagState == 3) {
                // The scan goes on after the tag, counted from where the tag starts, so a tag
                // that begins inside a block is never met again.
                const qint64 tagStart = blockOffset + i - 2;
                lastTagLength = id3TagLength(readAt(file, tagStart, Id3HeaderSize));
                blockOffset = tagStart + lastTagLength;
                resumed = true;
                break;
            }
            if (syncState == 1)
                syncState = b != 0 ? 2 : 0;
            else
                syncState = b == 0xFF ? 1 : 0;
            if (syncState != 2)
                continue;
            const qint64 candidate = blockOffset + i - 1;
            const MpegFrameHeader first = headerAt(file, candidate);
            if (!isValidFrameHeader(first))
                continue;
            const qint32 length = platform::frameLength(first);
            if (isValidFrameHeader(headerAt(file, candidate + length))) {
                firstFrame_ = candidate;
                firstFrameLength_ = length;
                return true;
            }
        }
        if (resumed)
            continue;
        if (block.size() < BlockSize || blockOffset - lastTagLength > ScanLimit)
            return false;
        blockOffset += BlockSize;
    }
    return false;
}

void MP3Info::readInformation(QFile& file) {
    const MpegFrameHeader h = headerAt(file, firstFrame_);
    MpegAudioInfo& i = info_;
    i.bitRate = platform::bitRate(h);
    i.channels = h.channelMode == 3 ? 1 : 2;
    i.copyrightBit = h.copyright != 0;
    i.layer = mpegLayer(h);
    i.emphasis = h.emphasis != 0;
    i.mpegVersion = platform::mpegVersion(h);
    i.originalBit = h.original != 0;
    i.padding = h.padding != 0;
    i.privateBit = h.privateBit != 0;
    i.isProtected = h.protectionBit == 0;
    i.samplerate = platform::sampleRate(h);
    i.vbrKind = VbrKind::None;

    // An ID3v1 tag follows the audio. "TAG" where the tag would begin before the first frame
    // ends is no tag: it lies before or inside the audio (a file shorter than a frame and a
    // tag), and leaving 128 bytes out would count fewer than no frames, a negative length.
    i.mpegBytes = fileSize_ - firstFrame_;
    const qint64 id3v1Start = fileSize_ - Id3v1Size;
    if (id3v1Start >= firstFrame_ + firstFrameLength_ && readAt(file, id3v1Start, 3) == "TAG")
        i.mpegBytes -= Id3v1Size;

    const QByteArray frame = readAt(file, firstFrame_, firstFrameLength_);
    const qint64 tagAt = sideInformationLength(h) + 4;
    if (holdsTextAt(frame, tagAt, "Xing")) {
        i.xing = readXing(frame, tagAt);
        i.vbrKind = VbrKind::Xing;
    } else if (holdsTextAt(frame, tagAt, "Info")) {
        i.info = readXing(frame, tagAt);
        i.infoPresent = true;
    } else if (holdsTextAt(frame, VbriOffset, "VBRI")) {
        i.vbri = readVbri(frame);
        i.vbrKind = VbrKind::Vbri;
    }

    if (i.vbrKind == VbrKind::Xing && (i.xing.flags & 2))
        i.mpegBytes = i.xing.bytes;
    else if (i.vbrKind == VbrKind::Vbri && i.vbri.bytes > 0)
        i.mpegBytes = i.vbri.bytes;
    else if (i.vbrKind == VbrKind::None && i.infoPresent && (i.info.flags & 2))
        i.mpegBytes = i.info.bytes;

    // Rounded half to even, as the program's conversion to a whole number did.
    i.frames = static_cast<qint64>(std::nearbyint(static_cast<double>(i.mpegBytes) / firstFrameLength_));
    i.framesSize = firstFrameLength_;
    if (i.vbrKind == VbrKind::Xing && (i.xing.flags & 1))
        i.frames = i.xing.frames;
    else if (i.vbrKind == VbrKind::Vbri && i.vbri.frames > 0)
        i.frames = i.vbri.frames;
    else if (i.vbrKind == VbrKind::None && i.infoPresent && (i.info.flags & 1))
        i.frames = i.info.frames;

    const int samples = platform::samplesPerFrame(h);
    i.duration = static_cast<double>(i.frames) * samples / i.samplerate * 1000.0;
    i.miliSecondPerFrame = static_cast<float>(static_cast<double>(samples) / i.samplerate * 1000.0);
    i.samplesPerFrame = samples;
    // A header that counts no frames leaves the header's own bit rate. A header's counts can
    // claim any bit rate (4 GB in one frame); one beyond what 32 bits hold is held at their end.
    if (i.vbrKind != VbrKind::None && i.duration > 0.0) {
        const double bitRate = static_cast<double>(i.mpegBytes) * 8.0 / i.duration * 1000.0;
        i.bitRate =
            static_cast<qint32>(std::nearbyint(std::clamp(bitRate, double(std::numeric_limits<qint32>::min()),
                                                          double(std::numeric_limits<qint32>::max()))));
    }
}

}  // namespace platform
