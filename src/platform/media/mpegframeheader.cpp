/*
 * Splits four header bytes into fields, judges whether they can start a frame, and derives rates
 * and sizes from them. Parsing accepts any bytes, so a caller that scans for frames has to put the
 * result through isValidFrameHeader before relying on it. The other functions depend only on the
 * header they are given, and most answer 0 for reserved values.
 */
#include "platform/media/mpegframeheader.h"

#include "platform/media/bitstream.h"

namespace platform {
namespace {

// Kilobits per second by index 0..15 (0 and 15 are not rates).
constexpr int BitRatesMpeg1[3][16] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},  // Layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},     // Layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},      // Layer III
};
// MPEG-2.5 uses this table too, since bitRate picks the other one only for version id 3.
constexpr int BitRatesMpeg2[3][16] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},  // Layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},       // Layer II
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},       // Layer III
};
// The lower versions divide these: 44100 becomes 22050 for MPEG-2 and 11025 for MPEG-2.5.
constexpr int SampleRatesMpeg1[3] = {44100, 48000, 32000};

bool isMpeg1(const MpegFrameHeader& h) {
    return h.versionId == 3;
}

}  // namespace

MpegFrameHeader parseMpegFrameHeader(QByteArrayView bytes) {
    MpegFrameHeader h;
    // Input shorter than four bytes leaves the rest of `raw` at 0, and the bits are then read from
    // `raw`, never past the end of the input.
    for (int i = 0; i < 4 && i < bytes.size(); ++i)
        h.raw[i] = static_cast<quint8>(bytes[i]);
    Bitstream bits;
    bits.setData(QByteArrayView(reinterpret_cast<const char*>(h.raw.data()), 4), 0, 4);
    // The sync bits are skipped unchecked; isValidFrameHeader tests them in `raw`. The reads below
    // must keep this order, as each one starts where the last ended.
    bits.skipBits(11);
    h.versionId = static_cast<int>(bits.readBits(2));
    h.layerId = static_cast<int>(bits.readBits(2));
    h.protectionBit = static_cast<int>(bits.readBits(1));
    h.bitRateIndex = static_cast<int>(bits.readBits(4));
    h.sampleRateIndex = static_cast<int>(bits.readBits(2));
    h.padding = static_cast<int>(bits.readBits(1));
    h.privateBit = static_cast<int>(bits.readBits(1));
    h.channelMode = static_cast<int>(bits.readBits(2));
    h.modeExtension = static_cast<int>(bits.readBits(2));
    h.copyright = static_cast<int>(bits.readBits(1));
    h.original = static_cast<int>(bits.readBits(1));
    h.emphasis = static_cast<int>(bits.readBits(2));
    return h;
}

bool isValidFrameHeader(const MpegFrameHeader& h) {
    // A second byte above 223 (0xDF) has its top three bits set, which with 0xFF makes the 11 sync
    // bits: 0xFB passes, 0xDB does not.
    if (h.raw[0] != 0xFF || h.raw[1] <= 223 || h.versionId == 1 || h.layerId == 0 || h.bitRateIndex == 0 ||
        h.bitRateIndex == 15 || h.sampleRateIndex == 3) {
        return false;
    }
    if (isMpeg1(h) && mpegLayer(h) == 2) {
        const int kbps = bitRate(h) / 1000;
        const bool single = h.channelMode == 3;
        if ((kbps == 32 || kbps == 48 || kbps == 56 || kbps == 80) && !single)
            return false;
        if ((kbps == 224 || kbps == 256 || kbps == 320 || kbps == 384) && single)
            return false;
    }
    return true;
}

float mpegVersion(const MpegFrameHeader& h) {
    switch (h.versionId) {
        case 3: return 1.0f;
        case 2: return 2.0f;
        case 0: return 2.5f;
        default: return 0.0f;
    }
}

int mpegLayer(const MpegFrameHeader& h) {
    // The id counts down as the layer goes up: 3 gives Layer I, 1 gives Layer III.
    return h.layerId == 0 ? 0 : 4 - h.layerId;
}

qint32 bitRate(const MpegFrameHeader& h) {
    const int layer = mpegLayer(h);
    if (layer == 0 || h.versionId == 1)
        return 0;
    const auto& table = isMpeg1(h) ? BitRatesMpeg1 : BitRatesMpeg2;
    return table[layer - 1][h.bitRateIndex] * 1000;
}

qint32 sampleRate(const MpegFrameHeader& h) {
    if (h.sampleRateIndex == 3 || h.versionId == 1)
        return 0;
    const int rate = SampleRatesMpeg1[h.sampleRateIndex];
    switch (h.versionId) {
        case 3: return rate;
        case 2: return rate / 2;
        default: return rate / 4;
    }
}

int samplesPerFrame(const MpegFrameHeader& h) {
    switch (mpegLayer(h)) {
        case 1: return 384;
        case 2: return 1152;
        // Half the samples below MPEG-1, hence the factor 72 instead of 144 in frameLength.
        case 3: return isMpeg1(h) ? 1152 : 576;
        default: return 0;
    }
}

qint32 frameLength(const MpegFrameHeader& h) {
    const qint64 rate = sampleRate(h);
    // Also keeps the divisions below from dividing by zero.
    if (rate == 0)
        return 0;
    const qint64 bits = bitRate(h);
    switch (mpegLayer(h)) {
        case 1: return static_cast<qint32>(4 * (12 * bits / rate + h.padding));
        case 2: return static_cast<qint32>(144 * bits / rate + h.padding);
        // For MPEG-1 at 128000 bit/s and 44100 Hz this is 417 bytes, or 418 with padding.
        case 3: return static_cast<qint32>((isMpeg1(h) ? 144 : 72) * bits / rate + h.padding);
        default: return 0;
    }
}

int sideInformationLength(const MpegFrameHeader& h) {
    const bool single = h.channelMode == 3;
    if (isMpeg1(h))
        return single ? 17 : 32;
    return single ? 9 : 17;
}

}  // namespace platform
