// The workbench's content tools: each runs on what the file list shows (most set its pattern
// first) and tells the author what it did.
#include <QDir>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/moviescript/moviescriptdicfile.h"
#include "coursedata/progress/progressfile.h"
#include "platform/files/winpath.h"
#include "workbench/frenchwordfiles.h"
#include "workbench/pageobjectrewrites.h"
#include "workbench/renametools.h"
#include "workbench/scriptreports.h"
#include "workbench/wavetimes.h"
#include "workbench/workbenchcontroller.h"

namespace workbench {
namespace {

// Read anew at each call. cmdCalcSoundScripts() appends a file name to it directly, so the value
// must end with a separator for the report to lie inside the folder.
QString programFolder() {
    return core::appState().paths.programFolder;
}

}  // namespace

void WorkbenchController::cmdChangeFileName() {
    run([this] {
        // The pattern has to be set before listedFiles() is called, since that call lists by it.
        // It stays set after the tool has ended.
        pattern_ = QString::fromUtf16(ChangeFileNamePattern);
        // The namespace is needed: inside this method the bare name would find the method itself,
        // not the free function that does the renaming.
        const RenameReport report = workbench::cmdChangeFileName(folder_, listedFiles(), captionProgress());
        tellRefusals(report.refused, report.failed);
    });
}

void WorkbenchController::cmdChangeWaveFileName() {
    run([this] {
        pattern_ = QString::fromUtf16(ChangeWaveFileNamePattern);
        const auto report = workbench::cmdChangeWaveFileName(folder_, listedFiles(), captionProgress());
        // This tool's report is used for its failures only, so the list of refusals is passed
        // empty.
        tellRefusals({}, report.failed);
        message(QStringLiteral("end"));
    });
}

void WorkbenchController::cmdChangeProperties() {
    run([this] {
        // No pattern is set here: the tool works on whatever the author's own selection lists.
        const auto report = workbench::cmdChangeProperties(folder_, listedFiles(), captionProgress());
        tellRefusals({}, report.failed);
        message(QStringLiteral("end"));
    });
}

void WorkbenchController::cmdChangeProperties680To908() {
    run([this] {
        pattern_ = QString::fromUtf16(ChangeProperties680To908Pattern);
        const auto report = workbench::cmdChangeProperties680To908(folder_, listedFiles(), captionProgress());
        tellRefusals({}, report.failed);
        message(QStringLiteral("end"));
    });
}

void WorkbenchController::command1() {
    run([this] {
        pattern_ = QString::fromUtf16(Command1Pattern);
        // The tool runs while the text is being built, so the message appears after it; a result
        // of 12 reads "end    12".
        message(QStringLiteral("end    ") + QString::number(workbench::command1(folder_, listedFiles())));
    });
}

void WorkbenchController::cmdReadFileProperties() {
    run([this] {
        // The wave device saved each sound as "D:\Test.wav"; here it goes to the output folder.
        const QString output = outputFolder(false);
        if (output.isEmpty())
            return;
        // The listed files are taken under the current pattern. Playing goes through the service,
        // so another player can be put in its place without changing the tool.
        const SoundScriptListing listing = workbench::cmdReadFileProperties(
            folder_, listedFiles(), programFolder(), QDir(output).filePath(QStringLiteral("Test.wav")),
            services_.playSegment);
        // Lines gathered before an error are kept, and the error is printed after them.
        printed_ += listing.printed;
        if (!listing.error.isEmpty())
            printed_.append(listing.error);
    });
}

void WorkbenchController::cmdCalcSoundScripts() {
    run([this] {
        pattern_ = QString::fromUtf16(CalcSoundScriptsPattern);
        const QString report = platform::resolvePath(programFolder() + QStringLiteral("ScriptReport.txt"));
        const SoundScriptReport result = workbench::cmdCalcSoundScripts(folder_, listedFiles(), report);
        // A failed write does not end the operation: the count and "end" still follow this
        // message.
        if (!result.ok)
            message(QStringLiteral("The report could not be written: ") + report);
        message(QString::number(result.count));
        message(QStringLiteral("end"));
    });
}

void WorkbenchController::checkConFilesAndCalculateTotaWavetime() {
    run([this] {
        // The pattern depends on the book code, so the code must be set before this tool is
        // started. It is changed before the output folder is looked up and therefore stays changed
        // even when there is no such folder.
        pattern_ = workbench::waveTimePattern(bookCode());
        // The error file was "C:\Errors.txt"; here it goes to the output folder.
        const QString output = outputFolder(false);
        if (output.isEmpty())
            return;
        const coursedata::ProgressFile progress(services_.paths, core::appState().modes);
        const WaveTimeReport report = workbench::checkConFilesAndCalculateTotaWavetime(
            progress, services_.paths, folder_, listedFiles(),
            QDir(output).filePath(QStringLiteral("Errors.txt")), services_.mp3Length);
        // What was noted while loading is shown first, ahead of the result of the save.
        core::showPlainMessages(services_.boxes, report.loadMessages);
        // The report's own reason is preferred; when it is empty, the message names the XML file
        // instead.
        if (!report.saved)
            message(report.notSaved.isEmpty() ? QStringLiteral("The progress file was not saved: ") + xmlFileName()
                                              : report.notSaved);
        message(QStringLiteral("End"));
    });
}

void WorkbenchController::checkWaveFilePCM() {
    run([this] {
        pattern_ = QString::fromUtf16(CheckWaveFilePcmPattern);
        // The findings go to the error list, not into a message.
        errorList_ += workbench::checkWaveFilePCM(folder_, listedFiles());
        message(QStringLiteral("end"));
    });
}

void WorkbenchController::cmdCreateIndexLikeAmericanHeritage() {
    run([this] {
        const QString database = platform::resolvePath(workbench::frenchDatabasePath(programFolder()));
        // The source stays null both when no opener was supplied and when the opener returns
        // nothing, so one test covers both cases. It is owned here and lives until the build has
        // ended.
        std::unique_ptr<FrenchRecordSource> source;
        if (services_.openFrenchDatabase)
            source = services_.openFrenchDatabase(database);
        if (!source) {
            message(QStringLiteral("The French-Persian database cannot be opened: ") + database);
            return;
        }
        const FrenchBuildReport report =
            workbench::cmdCreateIndexLikeAmericanHeritage(*source, programFolder());
        message(report.ok ? QStringLiteral("End") : report.error);
    });
}

void WorkbenchController::cmdConvertMovieScriptDic() {
    run([this] {
        // The path is kept unresolved because the target's name is derived from it below; only
        // then is each of the two resolved for this file system.
        const QString accessPath = workbench::movieScriptAccessPath(programFolder());
        const QString database = platform::resolvePath(accessPath);
        std::unique_ptr<MovieScriptRecordSource> source;
        if (services_.openMovieScriptDatabase)
            source = services_.openMovieScriptDatabase(database);
        if (!source) {
            message(QStringLiteral("The movie script dictionary cannot be opened: ") + database);
            return;
        }
        const QString target =
            platform::resolvePath(coursedata::moviescriptdic::sqlitePathBeside(accessPath));
        // The conversion borrows the source, which is released when this operation ends.
        const MovieScriptConversion report = workbench::convertMovieScriptDictionary(*source, target);
        message(report.ok ? QStringLiteral("End") : report.error);
    });
}

void WorkbenchController::cmdRenameHobarth() {
    run([this] {
        // Works on the folder itself, without the file list, so the pattern shown has no
        // influence.
        const RenameReport report = workbench::renameHobarth(folder_, captionProgress());
        tellRefusals(report.refused, report.failed);
    });
}

void WorkbenchController::cHobarthLinkSound() {
    run([this] {
        // The listed names are passed without their folder. The author is told something only when
        // the tool fails.
        const LinkSoundReport report = workbench::hobarthLinkSound(listedFiles(), programFolder());
        if (!report.ok)
            message(report.error);
    });
}

}  // namespace workbench
