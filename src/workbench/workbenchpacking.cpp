// The workbench's packers, export, "Read Index" and question count: the library's packers
// run on what the file list shows, into the chosen output folder.
#include <QFileInfo>

#include "core/messages/messageboxes.h"
#include "coursedata/archives/archiveexport.h"
#include "coursedata/archives/packers.h"
#include "coursedata/archives/questioncount.h"
#include "coursedata/progress/progressfile.h"
#include "platform/files/winpath.h"
#include "workbench/logging.h"
#include "workbench/workbenchcontroller.h"

namespace workbench {
void WorkbenchController::finishPack(const coursedata::PackReport& report) {
    // Pictures that failed the test and files that were not packed.
    errorList_ += report.errorList;
    if (!report.ok) {
        message(report.error);
        return;
    }
    message(QStringLiteral("end"));
}

void WorkbenchController::runPacker(Packer packer, bool testsPictures) {
    run([this, packer, testsPictures] {
        const QString output = outputFolder(false);
        if (output.isEmpty())
            return;
        coursedata::PackerOptions options;
        options.checkPictures = testsPictures && checkPictures_;
        options.showProgress = captionProgress();
        finishPack(packer(folder_, listedFiles(), output, options));
    });
}

void WorkbenchController::cmdJoin() {
    runPacker(&coursedata::cmdJoin, true);
}

void WorkbenchController::joineLargeSize() {
    runPacker(&coursedata::joineLargeSize, true);
}

void WorkbenchController::cmdJoinRelvano() {
    runPacker(&coursedata::cmdJoinRelvano, true);
}

void WorkbenchController::cmdJoin2() {
    runPacker(&coursedata::cmdJoin2, false);
}

void WorkbenchController::cpackGrammar() {
    run([this] {
        const QString output = outputFolder(true);
        if (output.isEmpty())
            return;
        // The grammar pack lists the "*.htm" files of the sub-folders itself.
        pattern_ = QStringLiteral("*.htm");
        coursedata::PackerOptions options;
        options.showProgress = captionProgress();
        finishPack(coursedata::cpackGrammar(folder_, output, options));
    });
}

void WorkbenchController::cmdExport() {
    run([this] {
        // An empty or foreign export path would put the files at the file system's root.
        const QString target = platform::resolvePath(exportPath_);
        if (target.isEmpty() || !QFileInfo(target).isDir()) {
            message(QStringLiteral("The output folder does not exist: ") + exportPath_);
            return;
        }
        coursedata::PackedDataExport packed(folder_, exportPath_, captionProgress());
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
        indexRecords_ = records.value_or(std::vector<coursedata::ArchiveIndexEntry>());
        if (!records)
            qCWarning(lcWorkbench) << "Read Index: no index in" << folder_;
    });
}

void WorkbenchController::countExerciseQuestions() {
    run([this] {
        const coursedata::ProgressFile progress(services_.paths);
        const coursedata::QuestionCount count = coursedata::countExerciseQuestions(progress, folder_);
        for (const coursedata::QuestionCountMessage& message : count.messages) {
            const int buttons = message.question ? core::msgbox::YesNo : core::msgbox::OkOnly;
            const int answer = services_.boxes.msgBox(message.text, buttons);
            if (message.question && answer == core::msgbox::No)
                return;  // ends without saving
        }
        if (QString notSaved; !coursedata::saveExerciseQuestionCount(progress, count, &notSaved) && !notSaved.isEmpty())
            services_.boxes.msgBox(notSaved);
        services_.boxes.msgBox(QString::number(count.grandTotal));
        services_.boxes.msgBox(QStringLiteral("End"));
    });
}

}  // namespace workbench
