/*
 * Measures the sounds that a book's content files name and stores the lengths in the progress
 * template. The template is loaded once into a document, changed in memory while the files are
 * walked, and saved once at the end. Problems with single files or sounds become error lines and
 * do not stop the run; these lines are written to their own file last, whether or not the template
 * was saved.
 */
#include "workbench/wavetimes.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveindex.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progresswalkers.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"
#include "workbench/logging.h"

namespace workbench {

QString waveTimePattern(const QString& bookCode) {
    QStringList patterns;
    for (const char* part : {"L", "Z", "S", "P", "W"})
        patterns.append(bookCode + QStringLiteral("U??") + QLatin1String(part) + QStringLiteral("*.con"));
    return patterns.join(u';');
}

WaveTimeReport checkConFilesAndCalculateTotaWavetime(
    const coursedata::ProgressFile& progress, const core::PathManager& paths, const QString& nativeFolder,
    const QStringList& fileNames, const QString& errorFilePath, const Mp3LengthReader& mp3Length) {
    const core::EditionSetup& edition = core::appState().edition;
    WaveTimeReport report;
    QDomDocument document;
    platform::FileSnapshot loaded;
    // The snapshot filled here is handed back to saveXMLFile at the end, so it must stay with this
    // document.
    const coursedata::Outcome load = progress.loadXMLFile(document, edition.xmlFileName, &loaded);
    report.loadMessages = load.messages;
    if (!load.ok)
        qCWarning(lcWorkbench) << "wave times: the progress template did not load:" << edition.xmlFileName;

    for (const QString& name : fileNames) {
        const QString path = QDir(nativeFolder).filePath(name);
        // QFileInfo gives size 0 for a missing file as well, so empty and missing files are both
        // skipped without an error line.
        if (QFileInfo(path).size() <= 0)
            continue;
        const auto objects = coursedata::readPageObjectFile(path);
        if (!objects) {
            report.errorLines.append(name + QStringLiteral(" Not Read"));
            continue;
        }
        for (const coursedata::PageObject& o : *objects) {
            if (!o.isType(coursedata::PageObjectType::Sound) ||
                !o.text.toUpper().contains(QStringLiteral("WAV")))
                continue;
            const QString sound = platform::trimSpaces(o.text);
            // The unit number is the fifth and sixth characters of the name: "1D1U05L02.wav" gives
            // "05", and the path ends in "<Unit05>".
            const QString entryPath = edition.xmlRootTag + QStringLiteral("<Unit") + sound.mid(4, 2) + u'>';
            QString findText = sound;
            QString field;
            // This first call serves to find out whether the entry exists; the value it reads is
            // not used. Sounds without an entry are thus reported before any time is spent on
            // measuring them.
            if (!coursedata::msXmlActionWave(document.childNodes(), entryPath, findText, field,
                                             coursedata::progressaction::GetField4)) {
                // The object's text as stored, padded to its field.
                report.errorLines.append(name + QStringLiteral(" File Not Found:") +
                                         o.text.leftJustified(coursedata::PageObjectTextWidth, u' '));
                continue;
            }
            const QString soundPath = platform::resolvePath(
                paths.filePath(sound, {.courseData = true, .mode = core::PathManager::BookSounds}));
            const std::optional<qint64> length = soundFileLength(soundPath, mp3Length);
            if (!length) {
                report.errorLines.append(name + QStringLiteral(" Sound Not Read:") + sound);
                continue;
            }
            // Set again so that the write looks for the same text, whatever the first call left in
            // the variable.
            findText = sound;
            field = u' ' + QString::number(*length);
            // Counts only the writes that succeed. A sound named by several objects is measured,
            // written and counted each time.
            if (coursedata::msXmlActionWave(document.childNodes(), entryPath, findText, field,
                                            coursedata::progressaction::SetField4))
                ++report.lengthsWritten;
        }
    }

    report.saved = progress.saveXMLFile(document, edition.xmlFileName, loaded, &report.notSaved) ==
                   coursedata::ProgressFile::Save::Saved;
    QByteArray errors;
    // Written even when there are no error lines; the file is then empty, so lines of an earlier
    // run do not linger.
    for (const QString& line : report.errorLines)
        errors += platform::encodeText(line, coursedata::PageObjectCodePage) + "\r\n";
    QString error;
    report.errorFileWritten =
        platform::saveFileAtomically(errorFilePath, errors, platform::FileAccess::Shared, &error);
    if (!report.errorFileWritten)
        qCWarning(lcWorkbench) << "wave times: cannot write" << errorFilePath << error;
    return report;
}

}  // namespace workbench
