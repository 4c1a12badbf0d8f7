// The workbench's packers, export, "Read Index" and question count: the library's packers
// run on what the file list shows, into the chosen output folder.
#include <QFileInfo>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveexport.h"
#include "coursedata/archives/packers.h"
#include "coursedata/archives/questioncount.h"
#include "coursedata/progress/progressfile.h"
#include "platform/files/winpath.h"
#include "workbench/logging.h"
#include "workbench/workbenchcontroller.h"

namespace workbench {
// The error list is taken over before the result is tested, so a pack that stops with an error
// still shows the files it had noted by then.
void WorkbenchController::finishPack(const coursedata::PackReport& report) {
    // Pictures that failed the test and files that were not packed.
    errorList_ += report.errorList;
    if (!report.ok) {
        message(report.error);
        return;
    }
    message(QStringLiteral("end"));
}

// Reads the program-wide state at the moment of the call, so it has to run before endTextPack()
// clears InvertedArchive. The picture test is not set here: runPacker() adds it, and the grammar
// pack keeps the default.
coursedata::PackerOptions WorkbenchController::packerOptions() {
    const core::AppState& state = core::appState();
    coursedata::PackerOptions options;
    options.showProgress = captionProgress();
    options.selectedProgram = state.modes.selectedProgram;
    options.invertedArchive = state.edition.invertedArchive;
    return options;
}

// The flag is cleared before finishPack() gives its message, so it is already off while the author
// reads it. The next packerOptions() then reads false unless something has set the flag again.
void WorkbenchController::endTextPack(const coursedata::PackReport& report) {
    core::appState().edition.invertedArchive = false;
    finishPack(report);
}

void WorkbenchController::runPacker(Packer packer, PackerKind kind) {
    run([this, packer, kind] {
        // outputFolder() has already told the author why it returns nothing, so an empty result
        // ends the run without a second message.
        const QString output = outputFolder(false);
        if (output.isEmpty())
            return;
        coursedata::PackerOptions options = packerOptions();
        // The check box counts for picture packers alone: when it is ticked, cmdJoin() passes true
        // and cmdJoin2() still passes false.
        options.checkPictures = kind == PackerKind::Pictures && checkPictures_;
        const coursedata::PackReport report = packer(folder_, listedFiles(), output, options);
        if (kind == PackerKind::Texts)
            endTextPack(report);
        else
            finishPack(report);
    });
}

void WorkbenchController::cmdJoin() {
    runPacker(&coursedata::cmdJoin, PackerKind::Pictures);
}

void WorkbenchController::joineLargeSize() {
    runPacker(&coursedata::joineLargeSize, PackerKind::Pictures);
}

void WorkbenchController::cmdJoinRelvano() {
    runPacker(&coursedata::cmdJoinRelvano, PackerKind::Pictures);
}

void WorkbenchController::cmdJoin2() {
    runPacker(&coursedata::cmdJoin2, PackerKind::Texts);
}

// This packer takes no file list and so does not fit the Packer type; the steps of runPacker() are
// repeated here without the list.
void WorkbenchController::cpackGrammar() {
    run([this] {
        const QString output = outputFolder(true);
        if (output.isEmpty())
            return;
        // The grammar pack lists the "*.htm" files of the sub-folders itself.
        pattern_ = QStringLiteral("*.htm");
        // The options are built as an argument, before endTextPack() runs, so the pack still sees
        // InvertedArchive as the selection left it.
        endTextPack(coursedata::cpackGrammar(folder_, output, packerOptions()));
    });
}

void WorkbenchController::cmdExport() {
    run([this] {
        // An empty or foreign export path would put the files at the file system's root.
        const QString target = platform::resolvePath(exportPath_);
        // The resolved path serves this test only; the message and the export below use the path
        // as it was entered.
        if (target.isEmpty() || !QFileInfo(target).isDir()) {
            message(QStringLiteral("The output folder does not exist: ") + exportPath_);
            return;
        }
        coursedata::PackedDataExport packed(folder_, exportPath_, captionProgress());
        // The order matters: the last record waits for the author's OK, and the refusals are
        // collected after it so that they can include it. Without records there is neither a box
        // nor a last export.
        packed.exportAllButLast();
        if (packed.hasRecords()) {
            services_.boxes.msgBox(QString());  // waits for OK before the last record
            packed.exportLast();
        }
        errorList_ += packed.report().refused;
    });
}

void WorkbenchController::cmdIndex() {
    run([this] {
        const auto records = coursedata::cmdIndex(folder_);
        // A folder without an index empties the records, so those of a folder read earlier do not
        // stay behind.
        indexRecords_ = records.value_or(std::vector<coursedata::ArchiveIndexEntry>());
        if (!records)
            qCWarning(lcWorkbench) << "Read Index: no index in" << folder_;
    });
}

void WorkbenchController::countExerciseQuestions() {
    run([this] {
        const core::AppState& state = core::appState();
        const coursedata::ProgressFile progress(services_.paths, state.modes);
        // The second value is the length of prefix and digits together: a prefix of 2 and 3 digits
        // give 5.
        const coursedata::QuestionCountBook book{state.edition.bookCode,
                                                 state.book.unitPrefixLength + state.book.unitDigits,
                                                 state.edition.xmlFileName, state.edition.xmlRootTag};
        const coursedata::QuestionCount count = coursedata::countExerciseQuestions(progress, book, folder_);
        for (const coursedata::QuestionCountMessage& message : count.messages) {
            const int buttons = message.question ? core::msgbox::YesNo : core::msgbox::OkOnly;
            const int answer = services_.boxes.msgBox(message.text, buttons);
            // "No" to a question leaves the whole operation, so the save, the total and "End" are
            // all skipped. The answer to a plain message has no effect.
            if (message.question && answer == core::msgbox::No)
                return;  // ends without saving
        }
        // The save is tried in the condition itself, and the total follows whether or not it
        // succeeded.
        if (QString notSaved; !coursedata::saveExerciseQuestionCount(progress, count, &notSaved) && !notSaved.isEmpty())
            services_.boxes.msgBox(notSaved);
        services_.boxes.msgBox(QString::number(count.grandTotal));
        services_.boxes.msgBox(QStringLiteral("End"));
    });
}

}  // namespace workbench
