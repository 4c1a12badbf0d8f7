/*
 * Renames wave files in place, copies pictures and sounds from numbered subfolders into their
 * parent folder, and makes page files from a template. The first two tools collect steps, let
 * planRenames drop those that collide, and only then change files, sorting each step into renamed,
 * refused or failed. The sound-link tool works apart from them: it puts page codes into copies of
 * one template and stops at the first write error.
 */
#include "workbench/renametools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "coursedata/archives/filelist.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "workbench/logging.h"
#include "workbench/renameplan.h"
#include "workbench/wavenames.h"

namespace workbench {
namespace {

// Drops the first character of the stem and pads the rest to two places; a longer rest is kept
// whole. With book code "K1" and folder 3, "p5.jpg" gives "K1U03L05.jpg" and "p5.wav" gives
// "1K1U03L05.wav".
QString hobarthName(const QString& bookCode, int folderNumber, const QString& fileName) {
    const QFileInfo info(fileName);
    const QString stem = info.completeBaseName().mid(1);
    const QString name = bookCode + u'U' + QStringLiteral("%1").arg(folderNumber, 2, 10, QChar(u'0')) + u'L' +
                         stem.rightJustified(2, u'0') + u'.' + info.suffix();
    return info.suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) == 0 ? QStringLiteral("1") + name
                                                                                  : name;
}

}  // namespace

RenameReport cmdChangeFileName(const QString& nativeFolder, const QStringList& fileNames,
                               const CaptionProgress& progress) {
    std::vector<RenameStep> steps;
    for (const QString& name : fileNames) {
        if (!name.endsWith(QStringLiteral(".WAV"), Qt::CaseInsensitive))
            continue;
        const QString target = changeWaveFileName(name);
        // An unchanged name makes no step; QFile::rename would refuse to rename a file onto itself
        // and the file would be listed as failed.
        if (target != name)
            steps.push_back({QDir(nativeFolder).filePath(name), target});
    }
    const RenamePlan plan = planRenames(steps, nativeFolder, false);
    RenameReport report;
    report.refused = plan.refused;
    int index = 0;
    for (const RenameStep& step : plan.steps) {
        const QString target = QDir(nativeFolder).filePath(step.targetName);
        if (QFile::rename(step.sourcePath, target)) {
            report.renamed.append(step.targetName);
        } else {
            qCWarning(lcWorkbench) << "cannot rename" << step.sourcePath << "to" << target;
            report.failed.append(QFileInfo(step.sourcePath).fileName());
        }
        if (progress)
            progress(fromCaption(++index, static_cast<int>(plan.steps.size())));
    }
    return report;
}

RenameReport renameHobarth(const QString& nativeFolder, const CaptionProgress& progress) {
    // The book code is the last two characters of the folder's absolute path, so the folder's own
    // name decides how the copies are called.
    const QString bookCode = QDir(nativeFolder).absolutePath().right(2);
    std::vector<RenameStep> steps;
    // Numbers without a folder are skipped, so gaps are allowed, but folders above 80 are not
    // looked at.
    for (int n = 1; n <= 80; ++n) {
        const QString sub = platform::resolvePath(QDir(nativeFolder).filePath(QString::number(n)));
        if (!QFileInfo(sub).isDir())
            continue;
        for (const QString& name : coursedata::listFiles(sub, QStringLiteral("*.jpg;*.wav")))
            steps.push_back({QDir(sub).filePath(name), hobarthName(bookCode, n, name)});
    }
    // Existing files may be replaced here, so the tool can run again over its own copies. Steps
    // that share a target are still refused: "a5.jpg" and "b5.jpg" in one subfolder both lead to
    // the same name.
    const RenamePlan plan = planRenames(steps, nativeFolder, true);
    RenameReport report;
    report.refused = plan.refused;
    int index = 0;
    for (const RenameStep& step : plan.steps) {
        const QString existing = platform::resolvePath(QDir(nativeFolder).filePath(step.targetName));
        // QFile::copy does not overwrite, so a file already at the target has to go first.
        if (QFileInfo(existing).isFile())
            QFile::remove(existing);
        if (QFile::copy(step.sourcePath, QDir(nativeFolder).filePath(step.targetName))) {
            report.renamed.append(step.targetName);
        } else {
            qCWarning(lcWorkbench) << "cannot copy" << step.sourcePath << "as" << step.targetName;
            // The full path is reported because the same file name can occur in several
            // subfolders.
            report.failed.append(step.sourcePath);
        }
        if (progress)
            progress(fromCaption(++index, static_cast<int>(plan.steps.size())));
    }
    return report;
}

LinkSoundReport hobarthLinkSound(const QStringList& fileNames, const QString& programFolder) {
    LinkSoundReport report;
    const QString uni = programFolder + QStringLiteral("res\\uni\\");
    QFile templateFile(platform::resolvePath(uni + QStringLiteral("K1U01L01.Con")));
    if (!templateFile.open(QIODevice::ReadOnly)) {
        report.error =
            QStringLiteral("cannot read %1: %2").arg(templateFile.fileName(), templateFile.errorString());
        return report;
    }
    const QByteArray templateBytes = templateFile.readAll();

    QStringList pictures;
    for (const QString& name : fileNames) {
        if (name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
            pictures.append(name);
    }
    // The loop begins with the second picture, so a list with one picture or none writes nothing
    // and still ends with ok.
    for (qsizetype i = 1; i < pictures.size(); ++i) {
        const QString& picture = pictures[i];
        const QString pageCode = picture.left(picture.lastIndexOf(u'.'));
        QByteArray bytes = templateBytes;
        // The template is handled as raw bytes, so the page code is encoded in the page files'
        // code page before it replaces each occurrence. A code that is not eight bytes long moves
        // everything behind it.
        bytes.replace(QByteArrayLiteral("K1U01L01"),
                      platform::encodeText(pageCode, coursedata::PageObjectCodePage));
        bytes.append("\r\n");
        // Cutting three characters relies on the ".jpg" filter above: "K1U01L02.jpg" gives
        // "K1U01L02.Con".
        const QString target =
            platform::resolvePath(uni + picture.left(picture.size() - 3) + QStringLiteral("Con"));
        QString error;
        // Pages saved before the error stay on disk and remain listed in the report, while ok
        // stays false.
        if (!platform::saveFileAtomically(target, bytes, platform::FileAccess::Shared, &error)) {
            report.error = QStringLiteral("cannot write %1: %2").arg(target, error);
            return report;
        }
        report.written.append(target);
    }
    report.ok = true;
    return report;
}

}  // namespace workbench
