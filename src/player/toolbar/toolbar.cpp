/*
 * Connects the page window's buttons, search box and hover surfaces to the code that answers them.
 * connectControls attaches signals and event filters once per control; from there clicks go to the
 * methods below or straight to the hover help, the word search and the page's object actions.
 * Clearing the learner's work is the longest path: it changes the page objects, removes the answer
 * file, resets the scores and saves the page. The current page, lesson part and edition are read
 * from the shared application state at the time of each click.
 */
#include "player/toolbar/toolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "contracts/neighbours.h"
#include "core/dialogs/commondialogs.h"
#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "desktop/browser/webbrowser.h"
#include "platform/files/winpath.h"
#include "player/actions/pageobjectactions.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagepreview.h"
#include "player/formmain.h"
#include "player/logging.h"
#include "player/navigation/booknavigator.h"
#include "player/pagefilemodes.h"
#include "player/skins/skintables.h"
#include "player/toolbar/clearwork.h"
#include "player/toolbar/pageprinter.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

// Name of the dynamic property that marks a control as already connected. It lives on the control,
// so a newly loaded element starts without it.
constexpr const char* Wired = "toolBarWired";
const QString ClearQuestion = QStringLiteral("Do you want to clear all created Shapes, Texts and Sounds?");
constexpr int ClearQuestionStyle = -3355;  // OK, Cancel and close

}  // namespace

// The services are moved into the member first, so the later initialisers must read services_ and
// not the parameter. The recorder is given the progress file, which is why progressFile_ has to
// stay declared before progress_.
ToolBar::ToolBar(FormMain& form, ToolBarServices services)
    : form_(form),
      services_(std::move(services)),
      progressFile_(services_.paths, core::appState().modes),
      progress_(progressFile_, progressPlaceFromAppState),
      hoverHelp_(form, form.controls(), form.context(), services_.settings, services_.paths, form.display()),
      wordSearch_(*form.controls().textwordSearch, form.neighbours().dictionary) {
}

ToolBar::~ToolBar() = default;

// Tests and marks in one step: a true answer must be followed by the connecting, because the next
// call for the same control says false. Null also gives false, so gaps in the control arrays and
// absent buttons need no check of their own.
bool ToolBar::firstTime(QObject* control) {
    if (control == nullptr || control->property(Wired).toBool())
        return false;
    control->setProperty(Wired, true);
    return true;
}

// May be called again after more elements are loaded; controls heard before are passed over, so
// one click never runs its handler twice. The index is captured by value because each handler
// outlives the loop.
void ToolBar::connectControls() {
    PageWindowControls& c = form_.controls();
    for (int i = 0; i < c.buttonControl.count(); ++i)
        if (skins::Button* b = c.buttonControl.at(i); firstTime(b))
            connect(b, &skins::Button::click, this, [this, i] { buttonControlClick(i); });
    for (int i = 0; i < c.buttonShowHelp.count(); ++i) {
        if (skins::Button* b = c.buttonShowHelp.at(i); firstTime(b)) {
            connect(b, &skins::Button::click, this, [this, i] { hoverHelp_.buttonShowHelpClick(i); });
            connect(b, &skins::Button::mouseMove, this,
                    [this, i] { hoverHelp_.mouseMove(HelpButton::ShowHelp, i); });
            connect(b, &skins::Button::mouseMoveOut, this, [this] { hoverHelp_.mouseMoveOut(); });
        }
    }
    for (int i = 0; i < c.buttonUnitnavigator.count(); ++i) {
        if (skins::Button* b = c.buttonUnitnavigator.at(i); firstTime(b)) {
            connect(b, &skins::Button::mouseMove, this,
                    [this, i] { hoverHelp_.mouseMove(HelpButton::UnitNavigator, i); });
            connect(b, &skins::Button::mouseMoveOut, this, [this] { hoverHelp_.mouseMoveOut(); });
        }
    }
    for (int i = 0; i < c.buttonTools.count(); ++i) {
        if (skins::Button* b = c.buttonTools.at(i); firstTime(b)) {
            connect(b, &skins::Button::click, this, [this, i] { form_.objectActions().buttonToolsClick(i); });
            connect(b, &skins::Button::mouseMove, this,
                    [this, i] { hoverHelp_.mouseMove(HelpButton::Tools, i); });
            connect(b, &skins::Button::mouseMoveOut, this, [this] { hoverHelp_.mouseMoveOut(); });
        }
    }
    if (firstTime(c.buttonTranslate)) {
        // The open answer is stored on the way to the translate button, before the help picture is
        // considered and whether or not one is shown.
        connect(c.buttonTranslate, &skins::Button::mouseMove, this, [this] {
            if (services_.storeOpenEditBox)
                services_.storeOpenEditBox();
            hoverHelp_.mouseMove(HelpButton::Translate, 0);
        });
        connect(c.buttonTranslate, &skins::Button::mouseMoveOut, this, [this] { hoverHelp_.mouseMoveOut(); });
    }
    if (firstTime(c.buttonPrint))
        connect(c.buttonPrint, &skins::Button::click, this, &ToolBar::buttonPrintClick);
    if (firstTime(c.buttonLinkKelvaro))
        connect(c.buttonLinkKelvaro, &skins::Button::click, this, &ToolBar::buttonLinkKelvaroClick);
    if (firstTime(c.cmdFlip))
        connect(c.cmdFlip, &QPushButton::clicked, this, &ToolBar::cmdFlipClick);
    if (firstTime(c.textwordSearch)) {
        // Enter searches; the box's own handling of Enter is not wanted (it would pick an entry).
        // The box has the focus and hands its keys to its line edit without a filter seeing them.
        c.textwordSearch->installEventFilter(this);
        c.textwordSearch->lineEdit()->installEventFilter(this);
        // Choosing an entry from the list runs the same search as Enter.
        connect(c.textwordSearch, &QComboBox::activated, this, [this] { wordSearch_.search(); });
    }
    for (QWidget* surface : {static_cast<QWidget*>(c.pictureBackground), static_cast<QWidget*>(c.image1),
                             static_cast<QWidget*>(c.labelMeaning)}) {
        if (firstTime(surface)) {
            // Without tracking, Qt sends a widget move events only while a mouse button is held,
            // and the filter below would miss plain hovering.
            surface->setMouseTracking(true);
            surface->installEventFilter(this);
        }
    }
}

// Handles Enter in the search box and the pointer moving over the three watched surfaces.
bool ToolBar::eventFilter(QObject* watched, QEvent* event) {
    PageWindowControls& c = form_.controls();
    if (event->type() == QEvent::KeyPress &&
        (watched == c.textwordSearch || watched == c.textwordSearch->lineEdit())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            wordSearch_.search();
            // Returning true keeps the key from the combo box. Mouse moves are not swallowed: they
            // fall through to the base class, so the surfaces still get them.
            return true;
        }
    } else if (event->type() == QEvent::MouseMove) {
        if (watched == c.labelMeaning)
            c.labelMeaning->hide();
        else if (watched == c.pictureBackground || watched == c.image1)
            form_.preview().setPictureFarsi();
    }
    return QObject::eventFilter(watched, event);
}

// Without a left press as the last recorded button, the audio plays on, even when
// buttonControlClick is called from code.
void ToolBar::stopPageAudio() {
    // `FormMain.ButtonAudio_Click`(2) acts only after a left press.
    if (form_.context().lastMouseButton == Qt::LeftButton)
        form_.audio().stopPageAudio();
}

QString ToolBar::currentPageCode() const {
    return form_.navigator().pageCodeOf(core::appState().book.currentPage);
}

// Page audio is stopped first for any index, even one with no action. Cases 1 to 5 then meet at
// the end, where an open answer is stored; closing and unknown indexes return before that.
void ToolBar::buttonControlClick(int index) {
    stopPageAudio();
    switch (index) {
        case 0:
            if (core::appState().edition.speechRecoEnabled)
                form_.audio().requestRolePlayStop();
            // The window's close brings the start page back and unloads the window.
            form_.close();
            // Returns instead of breaking, so the edit box is not stored once the window has been
            // closed.
            return;
        case 1: form_.showMinimized(); break;
        case 2: wordSearch_.dictionaryButton(); break;
        case 3: clearLearnerWork(); break;
        case 4: form_.neighbours().learners.showSendInfo(); break;
        case 5: showProgressReport(); break;
        default: return;
    }
    if (services_.storeOpenEditBox)
        services_.storeOpenEditBox();
}

// Gathers the edition's report kind, the pressed tab's tag and the page names into a request, so
// the report needs no access to this window.
void ToolBar::showProgressReport() {
    contracts::ProgressReportRequest request;
    request.productLine = core::currentEditionBehaviour().productLineProgressReport;
    request.pressedLessonPart = form_.navigator().tabTag(core::appState().book.currentLessonPart).trimmed();
    request.pageNames = form_.navigator().pageNames();
    form_.neighbours().learners.showProgressReport(request);
}

// The order matters: store the open answer, ask, clear the objects, drop the stored answers and
// scores, then save the page. True means the user agreed and the objects were cleared; a failed
// save is shown as a message but does not change the result.
bool ToolBar::clearLearnerWork() {
    // An answer still open in the edit box is part of the work to clear.
    if (services_.storeOpenEditBox)
        services_.storeOpenEditBox();
    // Only the answer 1 goes on. Any other leaves the objects as they are, though the open answer
    // has been stored by then.
    if (services_.messages.showMessageForm({ClearQuestion, ClearQuestionStyle, false, 0, QString()}) != 1)
        return false;
    coursedata::PageDocument& document = form_.document();
    ClearedWork cleared;
    // The objects are changed through the document, and the result is carried out by the captured
    // reference. The namespace prefix is needed because this method has the same name as the free
    // function and would hide it.
    document.changeObjects(
        [&cleared](coursedata::PageObjectList& objects) { cleared = player::clearLearnerWork(objects); });
    const QString pageCode = currentPageCode();
    // A page without text boxes or check boxes keeps its answer file and scores untouched, but is
    // still saved below because the learner's own objects may have been marked deleted.
    if (cleared.hadAnswerObjects) {
        const QString answers = platform::resolvePath(document.files()->learnerAnswerFile(pageCode));
        // A file that cannot be deleted is only logged; the scores are still reset and the page is
        // still saved.
        if (!answers.isEmpty() && QFile::exists(answers) && !QFile::remove(answers))
            qCWarning(lcPlayer) << "cannot delete the learner's answers" << answers;
        const coursedata::Outcome reset = progress_.resetExerciseScores(cleared.exerciseEntries);
        core::showPlainMessages(services_.messages, reset.messages);
        core::showSaveFailure(services_.messages, reset.failure);
    }
    const coursedata::Outcome saved = document.save(pageCode, pageFileModesFromAppState(), true,
                                                    form_.controls().checkReadonly->isChecked());
    core::showPlainMessages(services_.messages, saved.messages);
    core::showSaveFailure(services_.messages, saved.failure);
    return true;
}

// Prints what the window is showing: the browser's page when the browser is visible, otherwise the
// picture page in slices. Both use the printer that comes back from the dialog.
void ToolBar::buttonPrintClick() {
    if (services_.dialogs == nullptr) {
        qCWarning(lcPlayer) << "no print dialog: the page is not printed";
        return;
    }
    core::PrintDialogRequest request;
    // May be null at this point. The dialog works on the request itself, so the printer is checked
    // after it returns, before it is dereferenced further down.
    request.printer = printerFactory_ ? printerFactory_() : nullptr;
    request.owner = &form_;
    if (!services_.dialogs->showPrintDialog(request) || !request.printer) {
        core::showFailure(services_.messages, request.failure);
        return;
    }
    desktop::WebBrowser* browser = form_.controls().webBrowser1;
    if (!browser->isHidden()) {
        browser->printPage(request.printer);
        return;
    }
    // The slice printer's text is passed straight on; it is empty when the page was printed.
    core::showFailure(services_.messages,
                      printPageInSlices(form_.display().canvas().pictureTemp(), *request.printer));
}

// Takes the address from the skin tables, the same constant that serves as the button's tool tip.
void ToolBar::buttonLinkKelvaroClick() {
    form_.neighbours().mediaViewers.navigateToUrl(QString::fromLatin1(skin::PartnerWebSite));
}

// Hands the flip album the trimmed tag of the pressed lesson part, formed as for the progress
// report, and the names in the window's picture index.
void ToolBar::cmdFlipClick() {
    contracts::FlipAlbumRequest request;
    request.lessonPart = form_.navigator().tabTag(core::appState().book.currentLessonPart).trimmed();
    request.pictureIndex = form_.context().pictureIndex.names();
    form_.neighbours().mediaViewers.showFormFlip(request);
}

}  // namespace player
