#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/text/codepages.h"

// Helpers shared by the fuzz harnesses: cutting one input into the several files a parser
// reads together, a private folder to write them in, the Qt application and a check that
// stops the run when a property does not hold.
namespace fuzzing {

// One input cut into parts: each part but the last is a 16-bit little-endian length and that
// many bytes (cut short at the input's end); the last part is whatever remains. A length
// prefix keeps the parts apart whatever bytes they hold, and a mutated length only moves a
// boundary.
class InputParts {
public:
    InputParts(const uint8_t* data, size_t size);

    QByteArray next();  // the next length-prefixed part; empty at the end
    QByteArray rest();  // everything not read yet
    quint8 byte();      // one byte; 0 at the end
    bool atEnd() const { return position_ >= bytes_.size(); }

private:
    QByteArray bytes_;
    qsizetype position_ = 0;
};

// The parts in the form InputParts reads (the seed generator's side): every part but the
// last gets its length prefix.
QByteArray joinParts(const QList<QByteArray>& parts);

// The text the bytes hold in a code page, and whether a text comes back whole when it is
// written in that code page (a text made from bytes may not: the code pages have undefined
// bytes).
QString decoded(const QByteArray& bytes, platform::CodePage codePage);
bool storable(const QString& text, platform::CodePage codePage);

// A folder of this process alone, made on first use and removed at exit (a native path
// without a trailing separator).
const QString& privateFolder();
// The folder of that name inside the private folder, made empty (a native path).
QString freshFolder(const QString& relative);
// Writes the bytes to a file inside the private folder (making its folders) and gives its
// native path.
QString writeFile(const QString& relative, const QByteArray& bytes);
QByteArray readFile(const QString& nativePath);
// Every file and folder below the folder, as paths relative to it, sorted.
QStringList listTree(const QString& nativeFolder);

// Makes the Qt application once per process: the offscreen GUI application where a harness
// draws text (fonts need it), otherwise a core application. The parsers' log lines are
// dropped: a fuzzer feeds them millions of damaged files (COURSEPLAYER_FUZZ_LOG=1 shows them).
void startApplication(bool gui = false);

// Ends the process with the message: libFuzzer keeps the input as a crash, and the seed
// replay fails.
[[noreturn]] void propertyFailed(const char* file, int line, const char* condition);

}  // namespace fuzzing

// A property the harness checks on every input.
#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::fuzzing::propertyFailed(__FILE__, __LINE__, #condition))
