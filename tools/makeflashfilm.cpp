// Writes one of the project's Flash test films: `makeflashfilm <command> <file.swf>` makes a
// film that shows a rectangle and sends the Flash command <command> after a few frames
// (flashfilm/testfilm.h).
#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

#include "flashfilm/testfilm.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: makeflashfilm <command> <file.swf>\n");
        return 2;
    }
    QSaveFile file(args[2]);
    if (!file.open(QIODevice::WriteOnly) || file.write(flashfilm::testFilm(args[1])) < 0 || !file.commit()) {
        std::fprintf(stderr, "makeflashfilm: cannot write %s: %s\n", qPrintable(args[2]),
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
