/*
 * Holds the packing commands, each of which turns a list of files into one or more joined
 * archives. Pictures and sounds go through packPictures and are stored without their extension;
 * course texts go through addTextFiles and keep theirs. Both fill a JoinedArchiveWriter, whose
 * write() does the checking, sorting and saving. The commands differ in output names, record
 * layout, complementing and closing record. These choices must agree with what the reader of that
 * archive expects, since the index has no field for them.
 */
#include "coursedata/archives/packers.h"

#include <QDir>
#include <QFile>

#include "coursedata/archives/archiveindex.h"
#include "coursedata/archives/filelist.h"
#include "coursedata/archives/subtitlepacking.h"
#include "coursedata/logging.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

QString outputPath(const QString& nativeOutputFolder, const QString& name) {
    return platform::resolvePath(QDir(nativeOutputFolder).filePath(name));
}

// The name less its extension (its last 4 characters), as the picture archives store it.
QString pictureKey(const QString& fileName, int width) {
    // "page12.jpg" is stored as "page12". A name of four characters or fewer becomes empty, and
    // the writer then refuses the whole pack for its blank key.
    QString name = platform::trimSpaces(fileName);
    name.chop(4);
    return name.left(width);
}

// Without a display function the result is an empty PackProgress, which the writer tests for
// before calling. For the first of three files the picture form shows 1 and 3, the text form 0 and
// 2.
PackProgress captionProgress(const PackerOptions& options, bool textForm) {
    if (!options.showProgress)
        return {};
    return [show = options.showProgress, textForm](int done, int total) {
        // The text packers show the file's index and the last index, as the workbench did.
        show(textForm ? QString::number(done - 1) + QStringLiteral("form ") + QString::number(total - 1)
                      : QString::number(done) + QStringLiteral(" from ") + QString::number(total));
    };
}

PackReport packPictures(const QString& folder, const QStringList& fileNames, const QString& indexPath,
                        const QString& dataPath, IndexLayout layout, bool complement,
                        const PackerOptions& options, bool closingRecord = false) {
    JoinedArchiveWriter writer(layout, SplitRule::Picture, options.splitPicker);
    writer.setClosingRecord(closingRecord);
    for (const QString& name : fileNames) {
        PackItem item;
        item.sourcePath = QDir(folder).filePath(name);
        item.storedName = pictureKey(name, layout.nameWidth);
        item.complement = complement;
        // Only names ending in JPG are tested, so a sound in the same list is not reported as a
        // broken picture.
        item.testPicture = options.checkPictures && name.endsWith(QStringLiteral("JPG"), Qt::CaseInsensitive);
        writer.add(std::move(item));
    }
    return writer.write(indexPath, dataPath, captionProgress(options, false));
}

// Adds the listed text files of one folder: empty files are skipped, ".TIT" files encoded.
bool addTextFiles(JoinedArchiveWriter& writer, const QString& folder, const QStringList& fileNames,
                  bool inverted, bool exceptF, PackReport& report) {
    for (const QString& name : fileNames) {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        // A file that does not exist also has size 0, so it is passed over here without an error.
        if (file.size() <= 0)
            continue;
        PackItem item;
        item.sourcePath = path;
        item.storedName = platform::trimSpaces(name).left(ShortIndexLayout.nameWidth);
        // With `inverted` and `exceptF` both set, "F01.htm" is stored plain while "A01.htm" and
        // "f01.htm" are complemented: the test respects case.
        item.complement = inverted && !(exceptF && platform::trimSpaces(name).startsWith(u'F'));
        if (name.endsWith(QStringLiteral(".TIT"), Qt::CaseInsensitive)) {
            // Subtitle files are read now and not in write(), because the split and the offsets
            // must be worked out from the encoded bytes. A failure here ends the pack before the
            // writer has opened any output.
            if (!file.open(QIODevice::ReadOnly)) {
                report.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
                qCWarning(lcCoursedata).noquote() << "pack stopped:" << report.error;
                return false;
            }
            item.content = encodeSubtitleFileForArchive(file.readAll());
        }
        writer.add(std::move(item));
    }
    return true;
}

}  // namespace

// Complemented for program 7 only. The readers undo this by the edition's own flag, so the two
// must change together.
PackReport cmdJoin(const QString& nativeFolder, const QStringList& fileNames,
                   const QString& nativeOutputFolder, const PackerOptions& options) {
    return packPictures(nativeFolder, fileNames, outputPath(nativeOutputFolder, QStringLiteral("Index.IDX")),
                        outputPath(nativeOutputFolder, QStringLiteral("Joined.DLX")), ShortIndexLayout,
                        options.selectedProgram == 7, options);
}

// The closing record is needed because the dictionary's readers measure an entry by the next
// record's position. These archives are complemented whatever the selected program.
PackReport cmdJoinDictionary(const QString& nativeFolder, const QStringList& fileNames,
                             const QString& nativeOutputFolder, const PackerOptions& options) {
    return packPictures(nativeFolder, fileNames, outputPath(nativeOutputFolder, QStringLiteral("index.idx")),
                        outputPath(nativeOutputFolder, QStringLiteral("joined.dlx")), ShortIndexLayout, true,
                        options, true);
}

// Uses the long layout, the one the word-sound extractor reads, and so allows names up to that
// layout's width.
PackReport joineLargeSize(const QString& nativeFolder, const QStringList& fileNames,
                          const QString& nativeOutputFolder, const PackerOptions& options) {
    return packPictures(nativeFolder, fileNames, outputPath(nativeOutputFolder, QStringLiteral("Index.IDX")),
                        outputPath(nativeOutputFolder, QStringLiteral("Joined.DLX")), LongIndexLayout,
                        options.selectedProgram == 14, options);
}

// Makes four separate pairs, Index1.IDX with Joined1.DLX up to number 4, and adds up their
// reports. A group without members still gets its pair, with nothing in it. A name for which
// unitGroup gives 0 goes into none of them. Progress starts again with each group.
PackReport cmdJoinRelvano(const QString& nativeFolder, const QStringList& fileNames,
                          const QString& nativeOutputFolder, const PackerOptions& options) {
    PackReport total;
    total.ok = true;
    for (int group = 1; group <= 4; ++group) {
        QStringList members;
        for (const QString& name : fileNames) {
            if (unitGroup(name) == group)
                members.append(name);
        }
        const QString n = QString::number(group);
        const PackReport part = packPictures(
            nativeFolder, members,
            outputPath(nativeOutputFolder, QStringLiteral("Index") + n + QStringLiteral(".IDX")),
            outputPath(nativeOutputFolder, QStringLiteral("Joined") + n + QStringLiteral(".DLX")),
            ShortIndexLayout, false, options);
        total.errorList += part.errorList;
        total.packed += part.packed;
        // The first failing group ends the run. Pairs finished before it stay on disk, and their
        // counts stay in the total.
        if (!part.ok) {
            total.ok = false;
            total.error = part.error;
            break;
        }
    }
    return total;
}

PackReport cmdJoin2(const QString& nativeFolder, const QStringList& fileNames,
                    const QString& nativeOutputFolder, const PackerOptions& options) {
    JoinedArchiveWriter writer(ShortIndexLayout, SplitRule::Text, options.splitPicker);
    PackReport report;
    // `ok` is false in a new report, so returning it here tells the caller that the pack failed.
    if (!addTextFiles(writer, nativeFolder, fileNames, options.invertedArchive, true, report))
        return report;
    return writer.write(outputPath(nativeOutputFolder, QStringLiteral("index.COX")),
                        outputPath(nativeOutputFolder, QStringLiteral("Joined.COD")), captionProgress(options, true));
}

// The pages of D0 to D3 share one index that does not record their folder. Two pages of the same
// name in different folders therefore have equal keys, and the writer refuses the pack. A missing
// folder simply adds no pages. Names beginning with F get no exception here.
PackReport cpackGrammar(const QString& nativeFolder, const QString& nativeOutputFolder,
                        const PackerOptions& options) {
    JoinedArchiveWriter writer(ShortIndexLayout, SplitRule::Text, options.splitPicker);
    PackReport report;
    for (int d = 0; d <= 3; ++d) {
        const QString folder =
            platform::resolvePath(QDir(nativeFolder).filePath(QStringLiteral("D") + QString::number(d)));
        if (!addTextFiles(writer, folder, listFiles(folder, QStringLiteral("*.htm")), options.invertedArchive,
                          false, report))
            return report;
    }
    return writer.write(outputPath(nativeOutputFolder, QStringLiteral("Grammar.cox")),
                        outputPath(nativeOutputFolder, QStringLiteral("Grammar.cod")), captionProgress(options, true));
}

// Only the first "u" of the name counts, in either case, with the two characters after it.
// "U05.jpg" gives 5 and so group 2, "U12" gives group 3, "U13" group 4 and "UBB" group 2. A name
// without a "u" gives 0.
int unitGroup(const QString& fileName) {
    const qsizetype u = fileName.indexOf(u'U', 0, Qt::CaseInsensitive);
    if (u < 0)
        return 0;
    const QString c = fileName.mid(u + 1, 2).toUpper();
    if (c == u"AA")
        return 1;
    if (c == u"BB")
        return 2;
    if (c == u"CC")
        return 3;
    if (c == u"DD")
        return 4;
    // Reading stops at the first character that is not a digit: "U7a" gives 7, and a "u" followed
    // by no digit leaves 0, which falls into group 1.
    int value = 0;
    for (const QChar ch : c) {
        if (ch < u'0' || ch > u'9')
            break;
        value = value * 10 + (ch.unicode() - u'0');
    }
    if (value <= 4)
        return 1;
    if (value <= 8)
        return 2;
    if (value <= 12)
        return 3;
    return 4;
}

// The grammar folder is appended as plain text, so `exportPath` must end in a separator.
// `grammarPack` has no effect unless `global` is set.
QString packOutputFolder(bool global, const QString& listedFolder, const QString& exportPath,
                         bool grammarPack) {
    if (!global)
        return listedFolder;
    return grammarPack ? exportPath + QStringLiteral("Setup Files\\AppPath\\Res\\UNI") : exportPath;
}

}  // namespace coursedata
