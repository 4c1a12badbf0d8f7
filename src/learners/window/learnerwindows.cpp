/*
 * Opens the learner windows one showing at a time: each is a local object that is loaded, shown
 * modally and destroyed when its method returns. They draw on the services held here, and the
 * settings window gets callbacks that lead back to the backup and restore windows. For the
 * progress window the stored XML is read first, then joined with the program state and the request
 * into a ProgressReport, which the window takes over.
 */
#include "learners/window/learnerwindows.h"

#include <QDomDocument>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/book/lessonparts.h"
#include "coursedata/progress/progressfile.h"
#include "desktop/windows/execmodal.h"
#include "learners/backup/formbackup.h"
#include "learners/backup/formrestore.h"
#include "learners/details/formsendinfo.h"
#include "learners/progress/correctanswerfile.h"
#include "learners/progress/formprogresscheck.h"
#include "learners/progress/progresscharts.h"
#include "learners/settings/formsettings.h"
#include "learners/settings/micvolumewindow.h"
#include "learners/window/formuser.h"
#include "platform/charts/flatchartmodule.h"

namespace learners {

LearnerWindows::LearnerWindows(LearnerWindowServices services) : services_(std::move(services)) {
}

template <typename Dialog>
void LearnerWindows::showDialog(const std::function<void(Dialog&)>& prepare) {
    Dialog window(services_);
    // The preparation runs before load, so whatever it sets on the window is in place when the
    // window is dressed and shown.
    if (prepare)
        prepare(window);
    window.load();
    window.activate();
    desktop::execModal(window, services_.shown);
}

void LearnerWindows::showFormSettings() {
    // The callbacks run while the settings window is still open, so backup and restore open on top
    // of it and return to it.
    showDialog<FormSettings>([this](FormSettings& window) {
        window.showBackup = [this] { showFormBackup(); };
        window.showRestore = [this] { showFormRestore(); };
    });
}

void LearnerWindows::showFormBackup() {
    showDialog<FormBackup>();
}

void LearnerWindows::showFormRestore() {
    showDialog<FormRestore>();
}

std::optional<QString> LearnerWindows::showFormUser() {
    FormUser window(services_);
    window.load();
    window.activate();
    window.showModal(services_.shown);
    // chosenLearner refers to a member of the local window; returning by value copies it before
    // the window is destroyed. It is empty when the window was closed without a choice.
    return window.chosenLearner();
}

void LearnerWindows::showSendInfo() {
    FormSendInfo window(services_);
    window.load();
    window.showModal(services_.shown);
}

void LearnerWindows::showMicrophoneSetup(const QString& title) {
    MicVolumeWindow window(title);
    window.load();
    desktop::execModal(window, services_.shown);
}

// Gathers what the report needs from the program state and the request. The learner, the book and
// the page names are copied, but paths is only referred to and has to outlive the report.
std::unique_ptr<ProgressReport> makeProgressReport(const core::PathManager& paths,
                                                   const contracts::ProgressReportRequest& request,
                                                   QDomDocument document) {
    const core::AppState& state = core::appState();
    ProgressReportSetup setup;
    setup.style.productLine = request.productLine;
    setup.book.rootTag = state.edition.xmlRootTag;
    // The number and the text of the first unit are both kept: " 3 " gives 3 here, while
    // firstUnitText below stays as stored. Text that is no number gives 0.
    setup.book.firstUnit = state.book.firstUnit.trimmed().toInt();
    setup.book.unitCount = state.book.unitCount;
    for (const core::LessonPart& part : state.book.lessonParts)
        setup.book.letters << part.letter;
    setup.firstUnitText = state.book.firstUnit;
    setup.unitCode = state.book.unitCode;
    setup.pressedLessonPart = request.pressedLessonPart;
    // The caption function is called after this method has returned, so it carries its own copy of
    // the lesson parts.
    const coursedata::LessonParts parts = state.book.lessonParts;
    setup.caption = [parts](const QString& letter) { return coursedata::getCaption(parts, letter); };
    setup.learnerName = state.currentUser;
    const coursedata::PageCodeLayout layout = coursedata::PageCodeLayout::of(state.book);
    const QStringList pageNames = request.pageNames;
    // The scan gets two lookups: the first counts the pages of a lesson letter in a unit, the
    // second reads a correct-answer file. The page names are copied into the first, because the
    // request may be gone when it is called.
    ExerciseScan scan(
        state.edition.bookCode, setup.book.letters,
        [pageNames, layout](const QString& letter, const QString& unitCode) {
            return static_cast<int>(
                coursedata::getTotalofPageNumbersByLessonLetter(pageNames, letter, unitCode, layout));
        },
        [&paths](const QString& fileName) { return readCorrectAnswerFile(paths, fileName); });
    // The setup may be moved only now, since the scan above still needed its letters.
    return std::make_unique<ProgressReport>(std::move(setup), std::move(document), std::move(scan));
}

void LearnerWindows::showProgressReport(const contracts::ProgressReportRequest& request) {
    QDomDocument document;
    const coursedata::ProgressFile file(services_.paths, core::appState().modes);
    // Messages from loading do not stop the window: they are shown first, and the report is then
    // built from whatever the document holds.
    core::showPlainMessages(services_.messages,
                            file.loadXMLFile(document, core::appState().edition.xmlFileName).messages);
    // The document is moved into the report and must not be used here afterwards.
    FormProgressCheck window(services_, makeProgressReport(services_.paths, request, std::move(document)));
    window.load();
    window.activate();
    // The window shows its numbers without the charts, and a note where each chart would be.
    if (QString error; platform::programFlatCharts(&error) == nullptr)
        core::showFailure(services_.messages, QString::fromLatin1(ProgressChartsUnavailable) + u' ' + error);
    window.showModal(services_.shown);
}

}  // namespace learners
