#pragma once
#include <QString>

namespace speech {

// The converter's result codes that a conversion can end with (the full table with its texts
// is the converter class's, oggclass.h).
enum ConverterCode : qint16 {
    ConverterNoError = 0,
    ConverterSameFile = 2,
    ConverterInputNameEmpty = 3,
    ConverterOutputNameEmpty = 4,
    ConverterInputInvalid = 5,
    ConverterCannotOpenInput = 41,
    ConverterCannotOpenOutput = 42,
    ConverterCannotWriteHeader = 44,
    ConverterCannotWrite = 45,
    ConverterInvalidBits = 47,
    ConverterInvalidMpeg = 49,
    ConverterInvalidChannels = 50,
    ConverterInvalidSampleRate = 51,
};

// Turns a sound file into a canonical 44-byte wave file of mono 16-bit PCM at the sound's own
// rate: MPEG audio (Layers I to III) decoded gapless, a PCM wave file (8 or 16 bits, one or
// two channels, any chunk layout) read through PcmView. Stereo is mixed down, 8-bit samples
// widened. The output is written to a temporary file beside `nativeOutput` and put in its
// place only when the whole sound was written: on any failure there is no new file and an
// old one stays as it was.
//
// Codes: 0 done; 41 the input cannot be opened; 42 the output cannot be made; 44 or 45 a
// write failed; 47, 50, 51 a PCM wave file of another width, channel count, or no rate;
// 49 neither MPEG audio nor a PCM wave file, or MPEG audio that is damaged or cut short.
ConverterCode convertToCanonicalWav(const QString& nativeInput, const QString& nativeOutput);

}  // namespace speech
