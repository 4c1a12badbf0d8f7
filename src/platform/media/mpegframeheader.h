#pragma once
#include <QByteArrayView>
#include <array>

namespace platform {

// One 4-byte MPEG audio frame header: the raw bytes, then its fields in bit order after the
// 11 sync bits (ISO/IEC 11172-3 and 13818-3, with the MPEG-2.5 extension).
struct MpegFrameHeader {
    std::array<quint8, 4> raw{};
    int versionId = 0;      // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5, 1 reserved
    int layerId = 0;        // 3 Layer I, 2 Layer II, 1 Layer III, 0 reserved
    int protectionBit = 0;  // 0: a CRC follows the header
    int bitRateIndex = 0;
    int sampleRateIndex = 0;
    int padding = 0;
    int privateBit = 0;
    int channelMode = 0;  // 3 single channel
    int modeExtension = 0;
    int copyright = 0;
    int original = 0;
    int emphasis = 0;
};

// Reads the header from the first 4 bytes (missing bytes read as 0).
MpegFrameHeader parseMpegFrameHeader(QByteArrayView bytes);

// A frame sync, a known version, layer, bit rate and sample rate, and for MPEG-1 Layer II a
// bit rate the channel mode allows.
bool isValidFrameHeader(const MpegFrameHeader& h);

float mpegVersion(const MpegFrameHeader& h);  // 1, 2 or 2.5; 0 for the reserved id
int mpegLayer(const MpegFrameHeader& h);      // 1, 2 or 3; 0 for the reserved id
qint32 bitRate(const MpegFrameHeader& h);     // bits per second; 0 for index 0 or 15
qint32 sampleRate(const MpegFrameHeader& h);  // Hz; 0 for index 3
int samplesPerFrame(const MpegFrameHeader& h);
qint32 frameLength(const MpegFrameHeader& h);         // bytes, padding included; 0 without a sample rate
int sideInformationLength(const MpegFrameHeader& h);  // bytes of Layer III side information

}  // namespace platform
