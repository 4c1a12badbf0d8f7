// Makes an edition resource library (a Windows library holding bitmaps by name) from a
// folder of ".bmp" files: each file becomes the bitmap named by the file's base name. A tool
// for skins kept as files; the demo course's skin is drawn by makedemoskin instead.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "platform/winlib/peresources.h"
#include "platform/winlib/peresourcewriter.h"

namespace {

constexpr int kBmpFileHeaderSize = 14;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: makeresourcelibrary <output library> <folder of .bmp files>\n");
        return 2;
    }
    platform::PeResourceWriter writer;
    const QFileInfoList files = QDir(args[2]).entryInfoList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "makeresourcelibrary: cannot read %s\n", qPrintable(info.filePath()));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        if (bytes.size() <= kBmpFileHeaderSize || !bytes.startsWith("BM")) {
            std::fprintf(stderr, "makeresourcelibrary: %s is not a bitmap file\n", qPrintable(info.filePath()));
            return 1;
        }
        writer.add(platform::restype::Bitmap, info.completeBaseName(), bytes.mid(kBmpFileHeaderSize));
    }
    return writer.writeFile(args[1]) ? 0 : 1;
}
