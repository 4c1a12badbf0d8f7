// Packs a folder of course files into joined archives, as the workbench's packers do. The
// build packs the demo course with it, and tests make their archives with it.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "coursedata/archives/filelist.h"
#include "coursedata/archives/packers.h"

namespace {

// Prints one usage problem to stderr and hands back exit status 2, so main can return the call
// directly. A packer that fails gives status 1 instead, which lets a build script tell a wrong
// command line from failed packing.
int fail(const char* text) {
    std::fprintf(stderr, "coursepack: %s\n", text);
    return 2;
}

}  // namespace

// Checks the arguments before a packer runs, then reports in one place for all five, since each
// fills the same PackReport.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Packs the files of a folder into archive pairs.\n"
                       "  join      Joined.DLX + Index.IDX (names without extension, 12 characters)\n"
                       "  large     Joined.DLX + Index.IDX with 64-character names\n"
                       "  relvano   Joined1.DLX + Index1.IDX .. Joined4.DLX + Index4.IDX, by unit group\n"
                       "  text      Joined.COD + index.COX (names with extension; .TIT files encoded)\n"
                       "  grammar   Grammar.cod + Grammar.cox from the *.htm files of D0..D3"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("packer"),
                                 QStringLiteral("join, large, relvano, text or grammar"));
    parser.addPositionalArgument(QStringLiteral("source"),
                                 QStringLiteral("the folder whose files are packed"));
    parser.addPositionalArgument(QStringLiteral("output"),
                                 QStringLiteral("the folder the archive pair goes to"));
    const QCommandLineOption pattern(QStringLiteral("pattern"),
                                     QStringLiteral("files to pack, e.g. \"*.jpg;*.wav\" (default: all)"),
                                     QStringLiteral("pattern"), QStringLiteral("*"));
    const QCommandLineOption edition(QStringLiteral("edition"),
                                     QStringLiteral("the edition packed for: 7 complements join, 14 large"),
                                     QStringLiteral("id"), QStringLiteral("0"));
    const QCommandLineOption inverted(
        QStringLiteral("inverted"),
        QStringLiteral("complement the text archives (books not beginning with F)"));
    const QCommandLineOption checkPictures(QStringLiteral("check-pictures"),
                                           QStringLiteral("report JPG files that do not load as pictures"));
    parser.addOptions({pattern, edition, inverted, checkPictures});
    // process() answers --help and reports unknown options itself, ending the program in both
    // cases, so the code below sees only options declared above.
    parser.process(application);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 3)
        return fail("expected: <packer> <source folder> <output folder> (see --help)");
    // The three positions are taken strictly in this order; both folders become absolute paths,
    // resolved against the current directory.
    const QString packer = args[0];
    const QString source = QDir(args[1]).absolutePath();
    const QString output = QDir(args[2]).absolutePath();
    if (!QDir(source).exists())
        return fail("the source folder does not exist");

    // toInt() gives 0 for text that is not a number, and 0 is also the default edition, so only
    // this flag tells the two apart.
    bool number = false;
    coursedata::PackerOptions options;
    options.selectedProgram = static_cast<qint16>(parser.value(edition).toInt(&number));
    if (!number)
        return fail("--edition takes a number");
    options.invertedArchive = parser.isSet(inverted);
    options.checkPictures = parser.isSet(checkPictures);

    // The pattern reaches four of the packers through this list. The grammar packer takes just the
    // folder, so --pattern changes nothing for it.
    const QStringList files = coursedata::listFiles(source, parser.value(pattern));
    coursedata::PackReport report;
    // The names are compared exactly, so "Join" with a capital ends in the unknown packer error.
    if (packer == u"join")
        report = coursedata::cmdJoin(source, files, output, options);
    else if (packer == u"large")
        report = coursedata::joineLargeSize(source, files, output, options);
    else if (packer == u"relvano")
        report = coursedata::cmdJoinRelvano(source, files, output, options);
    else if (packer == u"text")
        report = coursedata::cmdJoin2(source, files, output, options);
    else if (packer == u"grammar")
        report = coursedata::cpackGrammar(source, output, options);
    else
        return fail("unknown packer (join, large, relvano, text or grammar)");

    // These paths are printed whether or not packing succeeded. On their own they do not change
    // the exit status: with report.ok set, the program still prints the count and returns 0.
    for (const QString& path : report.errorList)
        std::fprintf(stderr, "coursepack: check %s\n", qPrintable(path));
    // Status 1 depends on report.ok alone, with the packer's own text as the reason.
    if (!report.ok) {
        std::fprintf(stderr, "coursepack: %s\n", qPrintable(report.error));
        return 1;
    }
    std::printf("coursepack: %d files packed into %s\n", report.packed, qPrintable(output));
    return 0;
}
