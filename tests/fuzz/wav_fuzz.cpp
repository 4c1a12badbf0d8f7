// Wave files from outside: the chunk list is walked for the format and the samples, from a
// file and from a device, and the file's length is worked out.
//
// Input: the wave file whole.
//
// Properties: the samples found lie inside the file; a file and a device holding the same
// bytes give the same layout.
#include <QBuffer>

#include "fuzz/support/fuzzinput.h"
#include "platform/media/wavformat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<platform::WavLayout> fromDevice = platform::readWavLayout(buffer);
    if (fromDevice) {
        FUZZ_CHECK(fromDevice->dataOffset >= 0 && fromDevice->dataLength >= 0);
        FUZZ_CHECK(fromDevice->dataOffset + fromDevice->dataLength <= bytes.size());
        platform::wavBytesToMs(fromDevice->format, fromDevice->dataLength);
        platform::wavMsToBytes(fromDevice->format, 1000);
    }

    const QString path = fuzzing::writeFile(QStringLiteral("sound.wav"), bytes);
    const std::optional<platform::WavLayout> fromFile = platform::readWavLayout(path);
    FUZZ_CHECK(fromFile.has_value() == fromDevice.has_value());
    if (fromFile) {
        FUZZ_CHECK(fromFile->dataOffset == fromDevice->dataOffset);
        FUZZ_CHECK(fromFile->dataLength == fromDevice->dataLength);
    }
    if (const std::optional<qint64> length = platform::wavFileLengthMs(path))
        FUZZ_CHECK(*length >= 0);

    if (const std::optional<platform::WavFormat> format = platform::parseWavFormatChunk(bytes.left(16))) {
        const QByteArray header = platform::canonicalWavHeader(*format, 0);
        FUZZ_CHECK(header.size() == platform::CanonicalWavHeaderLength);
    }
    return 0;
}
