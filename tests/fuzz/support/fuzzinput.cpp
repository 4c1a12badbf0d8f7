/*
 * Cuts a fuzzer's raw bytes into fields, joins fields into such bytes for the seeds, and gives
 * harnesses a private folder, file helpers and a quiet Qt application. The reader moves one
 * position forward through the input and never fails: short input gives shorter or empty fields.
 * Files go below one temporary folder for the process, made on first use. Trouble with that folder
 * or with writing into it aborts the run, so it can't pass for a result of the code under test.
 */
#include "fuzz/support/fuzzinput.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzing {

InputParts::InputParts(const uint8_t* data, size_t size)
    : bytes_(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)) {
}

// Reads a two-byte little-endian length and then that many bytes, or as many as are left: a length
// of 500 with 3 bytes remaining gives those 3. A single leftover byte can't be a length, so it is
// dropped and the input counts as used up.
QByteArray InputParts::next() {
    if (bytes_.size() - position_ < 2) {
        position_ = bytes_.size();
        return {};
    }
    const qsizetype length = qFromLittleEndian<quint16>(bytes_.constData() + position_);
    position_ += 2;
    const qsizetype taken = std::min(length, bytes_.size() - position_);
    const QByteArray part = bytes_.mid(position_, taken);
    position_ += taken;
    return part;
}

QByteArray InputParts::rest() {
    const QByteArray part = bytes_.mid(position_);
    position_ = bytes_.size();
    return part;
}

// Past the end it gives 0, so a harness reads its flags without checking the size, and empty input
// means all flags off.
quint8 InputParts::byte() {
    if (position_ >= bytes_.size())
        return 0;
    return static_cast<quint8>(bytes_[position_++]);
}

// The counterpart of next() and rest(): "ab" and "c" become 02 00 61 62 63. The 16-bit length
// allows at most 65535 bytes in a part, except in the last one, which has no length and must be
// read with rest().
QByteArray joinParts(const QList<QByteArray>& parts) {
    QByteArray joined;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i + 1 < parts.size()) {
            char length[2];
            qToLittleEndian<quint16>(static_cast<quint16>(parts[i].size()), length);
            joined.append(length, 2);
        }
        joined.append(parts[i]);
    }
    return joined;
}

QString decoded(const QByteArray& bytes, platform::CodePage codePage) {
    return platform::decodeText(bytes, codePage);
}

// True when the text survives the way into the code page and back, so a harness can leave out
// characters that the page can't hold.
bool storable(const QString& text, platform::CodePage codePage) {
    return platform::decodeText(platform::encodeText(text, codePage), codePage) == text;
}

const QString& privateFolder() {
    // Made once, on the first call, and kept until the process exits, when the temporary folder is
    // removed. All later calls share it.
    static const auto folder = [] {
        auto dir =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/courseplayer-fuzz-XXXXXX"));
        if (!dir->isValid()) {
            std::fprintf(stderr, "cannot make a private folder: %s\n", qPrintable(dir->errorString()));
            std::abort();
        }
        return dir;
    }();
    static const QString path = folder->path();
    return path;
}

// Whatever an earlier input left at this path is deleted, so one run can't influence the next.
QString freshFolder(const QString& relative) {
    const QString path = privateFolder() + u'/' + relative;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// Makes the missing parent folders and replaces an old file of the same name, but leaves its
// neighbours alone; use freshFolder first where those matter.
QString writeFile(const QString& relative, const QByteArray& bytes) {
    const QString path = privateFolder() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

// A missing or unreadable file and an empty one give the same result.
QByteArray readFile(const QString& nativePath) {
    QFile file(nativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList listTree(const QString& nativeFolder) {
    QStringList entries;
    const QDir root(nativeFolder);
    QDirIterator it(nativeFolder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(root.relativeFilePath(it.next()));
    // The iterator promises no order, so the list is sorted. With paths relative to the root, two
    // trees in different places can be compared directly.
    entries.sort();
    return entries;
}

namespace {

// Silences Qt's messages, which would flood a run of many inputs. Fatal ones still print and
// abort, so they count as a crash.
void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

}  // namespace

void startApplication(bool gui) {
    // Qt keeps a reference to argc and uses argv for as long as the application lives, so these
    // must be static.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals may be gone before a static of ours.
    static QCoreApplication* application = nullptr;
    // Called for every input, but only the first call does anything. That call also settles the
    // kind: a later one asking for a GUI gets the application that exists.
    if (application)
        return;
    if (qgetenv("COURSEPLAYER_FUZZ_LOG") != "1")
        qInstallMessageHandler(dropMessage);
    if (gui) {
        // Offscreen lets the GUI harnesses run without a display; a platform set in the
        // environment wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QGuiApplication(argc, argv);
    } else {
        application = new QCoreApplication(argc, argv);
    }
}

void propertyFailed(const char* file, int line, const char* condition) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
    // Aborting makes the fuzzer treat a broken property like a crash and keep the input that
    // caused it.
    std::abort();
}

}  // namespace fuzzing
