/*
 * Walks a caller's list of file names, joining each to the folder, and gathers lengths, script
 * lines or wave formats from the files. The page object tools decode a whole file first and then
 * go through its objects; the wave check asks only for the format. No state is shared between the
 * tools, so they can run in any order. They differ in how they take a file that cannot be read:
 * two pass over it and go on, while the listing tool stops and hands back what it has so far with
 * an error text.
 */
#include "workbench/scriptreports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/files/files.h"
#include "coursedata/archives/archiveindex.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"
#include "workbench/logging.h"

namespace workbench {
namespace {

// A picture-name field as a fixed-length field prints: padded with spaces to its width.
QString asStored(const QString& field) {
    // Only pads: leftJustified does not cut by default, so a field longer than the width comes
    // back whole.
    return field.leftJustified(coursedata::PageObjectPictureNameWidth, u' ');
}

// An empty or non-numeric field gives nothing rather than 0, so the caller can tell a missing time
// from a segment that starts at 0.
std::optional<qint64> milliseconds(const QString& field) {
    bool ok = false;
    const qint64 value = platform::trimSpaces(field).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

}  // namespace

// Trimming comes before measuring, so the padding of a stored field does not count: "Hi" followed
// by three spaces counts as 2. A file that cannot be read adds nothing to the maximum.
int command1(const QString& nativeFolder, const QStringList& fileNames) {
    qsizetype longest = 0;
    for (const QString& name : fileNames) {
        const auto objects = coursedata::readPageObjectFile(QDir(nativeFolder).filePath(name));
        if (!objects)
            continue;
        for (const coursedata::PageObject& o : *objects)
            longest = qMax(longest, platform::trimSpaces(o.text).size());
    }
    return static_cast<int>(longest);
}

SoundScriptReport cmdCalcSoundScripts(const QString& nativeFolder, const QStringList& fileNames,
                                      const QString& reportPath) {
    SoundScriptReport report;
    QByteArray text;
    for (const QString& name : fileNames) {
        const auto objects = coursedata::readPageObjectFile(QDir(nativeFolder).filePath(name));
        if (!objects)
            continue;
        // Made anew for each file, so the same three names in two files give a line for each file.
        QSet<QString> written;
        for (const coursedata::PageObject& o : *objects) {
            if (!o.isType(coursedata::PageObjectType::SoundHL) || o.associate == 0)
                continue;
            // Counted before the duplicate test, so the count includes repeats. Three script
            // objects of which two share their names give count 3 and linesWritten 2.
            ++report.count;
            // The line break between the parts keeps different triples apart: without it "a", "bc"
            // and "ab", "c" would make the same key. The text is not part of the key, so of
            // several objects with one triple the first one's text is reported.
            const QString triple =
                platform::trimSpaces(o.picID) + u'\n' + platform::trimSpaces(o.picDown) + u'\n' + platform::trimSpaces(o.picMove);
            if (written.contains(triple))
                continue;
            written.insert(triple);
            const QString line = name + u'\t' + asStored(o.picID) + u'\t' + asStored(o.picDown) + u'\t' +
                                 asStored(o.picMove) + u'\t' + platform::trimSpaces(o.text);
            text += platform::encodeText(line, coursedata::PageObjectCodePage) + "\r\n";
            ++report.linesWritten;
        }
    }
    QString error;
    // The report is collected in memory and written in one step. With no script objects the file
    // is still written, empty.
    report.ok = platform::saveFileAtomically(reportPath, text, platform::FileAccess::Shared, &error);
    if (!report.ok)
        qCWarning(lcWorkbench) << "cannot write the script report" << reportPath << error;
    return report;
}

QStringList checkWaveFilePCM(const QString& nativeFolder, const QStringList& fileNames) {
    QStringList found;
    for (const QString& name : fileNames) {
        if (core::isPcmWaveFile(QDir(nativeFolder).filePath(name)))
            found.append(QStringLiteral("PCM: ") + name);
    }
    return found;
}

SoundScriptListing cmdReadFileProperties(const QString& nativeFolder, const QStringList& fileNames,
                                         const QString& programFolder, const QString& testWavePath,
                                         const PlaySoundSegment& play) {
    SoundScriptListing listing;
    for (const QString& name : fileNames) {
        // The list may hold other files too, such as "*.Can"; they are left out here without an
        // error.
        if (!name.endsWith(QStringLiteral("CON"), Qt::CaseInsensitive))
            continue;
        const auto objects = coursedata::readPageObjectFile(QDir(nativeFolder).filePath(name));
        if (!objects) {
            listing.error = QStringLiteral("cannot read ") + name;
            return listing;
        }
        for (const coursedata::PageObject& o : *objects) {
            if (!isScriptLine(o))
                continue;
            // The line is added before its sound is looked at, so when the tool stops on a sound,
            // the last printed line is the one that caused it.
            listing.printed.append(platform::trimSpaces(o.picID) + u'\t' + platform::trimSpaces(o.text) + u'\t' +
                                   platform::trimSpaces(o.picDown) + u'\t' + platform::trimSpaces(o.picMove));
            const QString picture = platform::trimSpaces(o.picID);
            // The folder comes from the second and third characters of the field as stored:
            // "D105.wav" gives "10", so the path ends in "123.tzh\10\D105.wav". The file name
            // itself is trimmed.
            const QString sound = platform::resolvePath(programFolder + QStringLiteral("123.tzh\\") +
                                                        o.picID.mid(1, 2) + u'\\' + picture);
            const std::optional<qint64> from = milliseconds(o.picDown);
            const std::optional<qint64> to = milliseconds(o.picMove);
            if (!QFileInfo(sound).isFile()) {
                listing.error = QStringLiteral("cannot open the sound ") + sound;
                return listing;
            }
            // Both times must be numbers even when nothing is to be played.
            if (!from || !to) {
                listing.error = QStringLiteral("no times in milliseconds for ") + picture;
                return listing;
            }
            // An empty play function skips the playing only; the sound is still copied below.
            if (play && !play(sound, *from, *to)) {
                listing.error = QStringLiteral("cannot play the sound ") + sound;
                return listing;
            }
            // The wave device saved the whole sound it had open.
            if (QFileInfo::exists(testWavePath))
                QFile::remove(testWavePath);
            // QFile::copy refuses a target that exists, hence the removal before it. Each script
            // line uses the same path, so after a full run the file holds the last sound.
            if (!QFile::copy(sound, testWavePath)) {
                listing.error = QStringLiteral("cannot save the sound as ") + testWavePath;
                return listing;
            }
        }
    }
    return listing;
}

}  // namespace workbench
