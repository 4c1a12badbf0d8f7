#pragma once
#include <QObject>
#include <QString>

namespace speech {

// One entry of the converter's table of result codes.
struct ConverterError {
    qint32 number = 0;
    QString description;
};

// The text of a result code: the table's own entry, or 255 "Unexpected error" for a code the
// table does not hold.
ConverterError converterError(qint32 code);

// The texts `Init` raised when it could not load the external converter library or find its
// entry. The decoder is linked into the program now, so `Init` cannot fail and these errors
// no longer arise; their numbers stay taken.
constexpr qint32 ConverterLoadErrorNumber = 5007;
constexpr qint32 ConverterInitErrorNumber = 5001;
constexpr const char* ConverterLoadErrorText = "Error loading a required dll , please contact the developer";
constexpr const char* ConverterEntryErrorText =
    "Error locating the interface1 function on a required dll , please contact the developer";
constexpr const char* ConverterInitErrorText = "Unexpected error , please contact the developer";

// `OGGClass`: turns a course sound (MPEG audio, or a PCM wave file of any layout) into a
// canonical mono 16-bit PCM wave file, the one the pronunciation window and the waveform view
// read. Callers make one object per conversion.
class OGGClass : public QObject {
    Q_OBJECT
public:
    explicit OGGClass(QObject* parent = nullptr);

    // Readies the converter. The decoder is part of the program, so there is nothing to load
    // and nothing that can fail.
    void init(bool fOrceinit);

    // Converts `filename` into `destinationWavFile` (program path texts) and returns the code,
    // raising errorCode with it and its text (for 0 too). The first rule that applies gives
    // the code: 2 when both names are one file (equal without regard to case, or resolving to
    // one file: "x.wav" and "./x.wav"); 3 when `filename` is empty; 4 when
    // `destinationWavFile` is empty; 5 when the input cannot be opened and read; otherwise
    // the conversion's own code (wavconversion.h). A failed conversion leaves no output file
    // and an existing one as it was.
    qint16 convertMP3ToWav(const QString& filename, const QString& destinationWavFile);

signals:
    // `ErrorCode`: raised after every conversion.
    void errorCode(qint32 errorNumber, const QString& errorDescription);
};

}  // namespace speech
