#include "speech/audio/oggclass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files/winpath.h"
#include "speech/audio/wavconversion.h"
#include "speech/logging.h"

namespace speech {

namespace {

// The input's first bytes, read to prove that it can be read.
constexpr qint64 ProbeBytes = 255;

struct TableEntry {
    qint32 number;
    const char* description;
};

// The table of result codes and their texts, exactly as the converter gave them (2 to 5 and
// 101 are the class's own outcomes, the others the converter's results passed on).
constexpr TableEntry ErrorTable[] = {
    {0, "No error"},
    {2, "The input file is the same as the output"},
    {3, "The input file is empty "},
    {4, "The outputfile file is empty "},
    {5, "The input file or path is invalid"},
    {6, "The output file or path is invalid"},
    {20, "Cannot open media file"},
    {22, "Error opening waveout"},
    {23, "Input does not appear to be a wav file"},
    {24, "Error reading first page of Ogg bitstream data"},
    {25, "Error reading initial header packet"},
    {26, "This Ogg bitstream does not contain Vorbis"},
    {27, "Corrupt secondary header"},
    {28, "End of file before finding all Vorbis headers!"},
    {29, "No valid devices in the system"},
    {30, "Only PCM wav files can play"},
    {41, "Failed to open input file"},
    {42, "Failed to open output file"},
    {43, "Failed to open input as vorbis"},
    {44, "Error writing wav header"},
    {45, "Error writing to file"},
    {46, "Invalid priority value"},
    {47, "Invalid number of bits per sample"},
    {49, "Invalid MPEG file"},
    {50, "Invalid number of channels"},
    {51, "Invalid sample rate"},
    {52, "Invalid speed value , it range from 0 to 100"},
    {53, "Invalid analyser mode"},
    {98, "Already playing , cancel first"},
    {99, "Already open  , cancel first"},
    {101, "Decoder in use , try after the decoder is free"},
};

constexpr qint32 UnexpectedErrorNumber = 255;

// Where a name leads: the real file for one that exists, else the cleaned absolute path.
QString placeOf(const QString& nativePath) {
    const QFileInfo info(nativePath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Both names lead to one file. Names equal without regard to case always do (two empty names
// too); otherwise both are resolved and compared by where they lead, so that "x.wav" and
// "./x.wav", or a name through a link, are caught as well.
bool namesOneFile(const QString& first, const QString& second) {
    if (first.toUpper() == second.toUpper())
        return true;
    const QString a = platform::resolvePath(first);
    const QString b = platform::resolvePath(second);
    return !a.isEmpty() && !b.isEmpty() && placeOf(a) == placeOf(b);
}

// The input can be opened for reading and its first bytes read (an empty file can).
bool inputReadable(const QString& nativePath) {
    if (nativePath.isEmpty() || !QFileInfo(nativePath).isFile())
        return false;
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char first[ProbeBytes];
    return file.read(first, ProbeBytes) >= 0;
}

}  // namespace

ConverterError converterError(qint32 code) {
    for (const TableEntry& entry : ErrorTable) {
        if (entry.number == code)
            return {entry.number, QString::fromLatin1(entry.description)};
    }
    return {UnexpectedErrorNumber, QStringLiteral("Unexpected error")};
}

OGGClass::OGGClass(QObject* parent) : QObject(parent) {
}

void OGGClass::init(bool fOrceinit) {
    Q_UNUSED(fOrceinit);
}

qint16 OGGClass::convertMP3ToWav(const QString& filename, const QString& destinationWavFile) {
    init(false);
    qint16 code = ConverterNoError;
    const QString input = platform::resolvePath(filename);
    if (namesOneFile(filename, destinationWavFile))
        code = ConverterSameFile;
    else if (filename.isEmpty())
        code = ConverterInputNameEmpty;
    else if (destinationWavFile.isEmpty())
        code = ConverterOutputNameEmpty;
    else if (!inputReadable(input))
        code = ConverterInputInvalid;
    else
        code = convertToCanonicalWav(input, platform::resolvePath(destinationWavFile));
    const ConverterError error = converterError(code);
    if (code != ConverterNoError)
        qCWarning(lcSpeech) << "Converting" << filename << "to" << destinationWavFile << "gave" << code
                            << error.description;
    emit errorCode(error.number, error.description);
    return code;
}

}  // namespace speech
