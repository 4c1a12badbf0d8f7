// MPEG audio files from outside: the first frame is searched for past any ID3v2 tags, its
// Xing, "Info" or VBRI header read and the playing time worked out, as the page's sound
// length and the recording tools do.
//
// Input: the sound file whole.
#include <cmath>

#include "fuzz/support/fuzzinput.h"
#include "platform/media/mp3duration.h"
#include "platform/media/mp3info.h"
#include "platform/media/mpegframeheader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const platform::MpegFrameHeader header = platform::parseMpegFrameHeader(bytes);
    if (platform::isValidFrameHeader(header)) {
        FUZZ_CHECK(platform::frameLength(header) > 0);
        platform::sideInformationLength(header);
    }

    const QString path = fuzzing::writeFile(QStringLiteral("sound.mp3"), bytes);
    platform::MP3Info info;
    if (info.readMP3Info(path)) {
        FUZZ_CHECK(info.firstFrame() >= 0 && info.firstFrame() < bytes.size());
        FUZZ_CHECK(info.fileSize() == bytes.size());
        FUZZ_CHECK(!std::isnan(info.duration()));
    } else {
        FUZZ_CHECK(info.duration() == 0.0 && info.frames() == 0);
    }
    const float duration = platform::getMP3Duration(path);
    FUZZ_CHECK(!std::isnan(duration) && duration >= 0.0f);
    return 0;
}
