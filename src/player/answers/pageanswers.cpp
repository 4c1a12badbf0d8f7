/*
 * Runs the exercises of the page shown: typed text goes from the edit box into the document, ticks
 * go straight into it, and the check compares the saved learner file with the correct answers,
 * draws marks and records scores. The open box is tied to an object index and a page code, and
 * both must still fit when its text is stored. An open box has to be committed before the index
 * moves on or the objects are reloaded. The check reads the learner's answers from the file, so
 * what has not been saved does not count.
 */
#include "player/answers/pageanswers.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "coursedata/progress/progressrecorder.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"
#include "player/actions/pressstate.h"
#include "player/answers/answerchecker.h"
#include "player/answers/answereditbox.h"
#include "player/answers/answerfiles.h"
#include "player/answers/answermarks.h"
#include "player/answers/answerobjects.h"
#include "player/answers/answertext.h"
#include "player/answers/answerwindow.h"
#include "player/display/pagerepaint.h"
#include "player/display/pagescroll.h"
#include "player/display/pagesurface.h"
#include "player/logging.h"
#include "player/pagecontext.h"
#include "player/pagefilemodes.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"

namespace player {
namespace {

using coursedata::PageObject;
using coursedata::PageObjectFileKind;
using coursedata::PageObjectList;
using coursedata::PageObjectType;

const core::AppState& state() {
    return core::appState();
}

// A missing file and one of zero bytes both count as no answers.
bool nonEmptyFile(const QString& pathText) {
    const QFileInfo info(platform::resolvePath(pathText));
    return info.isFile() && info.size() > 0;
}

}  // namespace

PageAnswers::PageAnswers(AnswerControls controls, PageScroll& scroll, PageRepaint& page, PageContext& context,
                         PressState& press, AnswerWindow& window, AnswerServices services, QObject* parent)
    : QObject(parent),
      controls_(controls),
      scroll_(scroll),
      page_(page),
      context_(context),
      press_(press),
      window_(window),
      services_(std::move(services)),
      editBox_(new AnswerEditBox(*controls.textBox, this)) {
    // Enter is ignored while a press has already been taken by an object click, and when no box is
    // open.
    connect(editBox_, &AnswerEditBox::enterPressed, this, [this] {
        if (textBoxOpen_ && !press_.objectClickTaken)
            setTextBoxToObject();
    });
    connect(editBox_, &AnswerEditBox::tabPressed, this, &PageAnswers::activeNextControl);
}

// The edit box is a child of this object, so QObject deletes it.
PageAnswers::~PageAnswers() = default;

void PageAnswers::pageLoaded(const QString& pageCode) {
    // The same page read again keeps the box, as its index still names the same place in the list;
    // an empty page code changes nothing either.
    if (!textBoxOpen_ || pageCode.isEmpty() || pageCode == openPageCode_)
        return;
    qCWarning(lcPlayer) << "an answer typed on" << openPageCode_ << "was not stored: the page changed";
    // Closed without committing: the stored index would now point into another page's objects.
    editBox_->close();
    textBoxOpen_ = false;
}

// --- The edit box

void PageAnswers::textBoxmakeActive(int objId) {
    if (!validIndex(context_.document.objects(), objId))
        return;
    // The phrases are looked up by the box's number among the text boxes, before anything is
    // scrolled or committed.
    srSentence_ = getRulePhrases(getTextBoxpossibleAnswers(objId));
    const PageObject& box = context_.document.objects()[objId];
    const int visibleHeight = scroll_.viewHeight();
    // A bottom of 900 in a view 600 high asks for scroll value 300, which puts the lower edge at
    // the view's end.
    if (box.bottom > visibleHeight)
        scroll_.setVScrollValue(box.bottom - visibleHeight);
    // Tested after the bottom, so the top wins for a box taller than the view: with its top at
    // 250, the value 300 goes back to 250.
    if (box.top < scroll_.scrollPosition().y())
        scroll_.setVScrollValue(box.top);
    // Must run before the index below changes, because the text is stored at the old index. It
    // also sets the current object's type to 0, so the new current object has to be assigned
    // afterwards.
    if (textBoxOpen_)
        setTextBoxToObject();
    press_.currentObjectIndex = activeTextBoxIndex_ = objId;
    // Read from the document again rather than through `box`, since the commit may have changed
    // the list in between.
    context_.currentObject = context_.document.objects()[objId];
    activeTextBox();
}

// `FormMain.ActiveTextBox`: the box over `CurrentObject`.
void PageAnswers::activeTextBox() {
    const PageObject& object = context_.currentObject;
    QString text = coursedata::trimmedFieldText(object.text);
    text.remove(QStringLiteral("//"));
    const QPoint scroll = scroll_.scrollPosition();
    // Page coordinates become surface coordinates: an object at left 120, top 700 under a scroll
    // of (0, 300) opens at (120, 400).
    const QRect area(object.left - scroll.x(), object.top - scroll.y(), std::abs(object.right - object.left),
                     object.bottom - object.top);
    editBox_->open(area, text, object, core::currentEditionBehaviour().persianTypingInAnswerBox);
    textBoxOpen_ = true;
    // Remembered so that a later commit can tell whether the page is still the one the text was
    // typed on.
    openPageCode_ = window_.pageCode();
}

void PageAnswers::setTextBoxToObject() {
    if (!textBoxOpen_)
        return;
    // The box belongs to the page it was opened on: on another page its index names another
    // object, which must not get the text.
    if (window_.pageCode() != openPageCode_)
        qCWarning(lcPlayer) << "an answer typed on" << openPageCode_ << "was not stored: the page changed";
    else if (validIndex(context_.document.objects(), activeTextBoxIndex_) &&
             context_.document.at(activeTextBoxIndex_).isType(PageObjectType::TextBox))
        context_.document.changeObject(activeTextBoxIndex_, [this](PageObject& box) {
            // The text is taken while the box is still open; it is closed after this.
            box.text = platform::trimSpaces(editBox_->text());
        });
    editBox_->close();
    textBoxOpen_ = false;
    // Type 0 keeps later tests of the current object, such as the one in activeCheckBox, from
    // matching the object just finished.
    context_.currentObject.type = 0;
    window_.savePage();
}

void PageAnswers::activeNextControl() {
    // With a single text box Tab comes back to it: its text is committed and the box opens again
    // on what was stored.
    const int next = nextTextBox(context_.document.objects(), activeTextBoxIndex_);
    if (next >= 0)
        textBoxmakeActive(next);
}

QString PageAnswers::getTextBoxpossibleAnswers(int index) {
    // Page objects and correct records are paired by count, not by position on the page: the third
    // text box in the list takes the third text box record. When there are fewer records, the
    // result is empty.
    const int n = textBoxNumber(context_.document.objects(), index);
    const PageObjectList records = readCorrectAnswers();
    int seen = 0;
    for (const PageObject& record : records) {
        if (record.isType(PageObjectType::TextBox) && ++seen == n)
            return record.text;
    }
    return {};
}

// --- Check boxes

void PageAnswers::setCheckBoxToObject(int index) {
    // Both indices are set before the test, so they change even when `index` names no check box.
    press_.currentObjectIndex = activeCheckBoxIndex_ = index;
    const coursedata::PageDocument& document = context_.document;
    if (!document.contains(index) || !document.at(index).isType(PageObjectType::CheckBox))
        return;
    // The qualifier is needed because this method hides the free function of the same name, which
    // does the ticking and handles groups.
    context_.document.changeObjects(
        [index](coursedata::PageObjectList& objects) { player::setCheckBoxToObject(objects, index); });
    context_.currentObject.type = 0;
    window_.savePage();
}

void PageAnswers::activeCheckBox() {
    if (context_.currentObject.isType(PageObjectType::CheckBox))
        repaintAndSave();
}

void PageAnswers::repaintAndSave() {
    // The objects go into the back buffer first, then the buffer goes to the screen; the other way
    // round would show the old state.
    page_.printObjects2PictureBox();
    page_.showBackBuffer();
    window_.savePage();
}

// --- The Check Answers toggle

void PageAnswers::checkCorrectAnswerClick() {
    // Comes first because the reload below drops the objects that the open box's index refers to.
    if (textBoxOpen_ && !press_.objectClickTaken)
        setTextBoxToObject();
    skins::Button* button = controls_.checkCorrectAnswer;
    const bool down = button->isButtonDown();
    if (down) {
        // The switch decides which kind of file slot 1 stands for, so it has to precede the
        // reload.
        context_.document.setFileKind(1, PageObjectFileKind::CorrectAnswers);
        if (state().modes.designMode)
            checkTextBoxAnswerCavFile();
        button->setToolTip(QStringLiteral("Check Answer Inactive"));
    } else {
        context_.document.setFileKind(1, PageObjectFileKind::LearnerObjects);
        for (int i = 0; i < controls_.tools->count(); ++i) {
            // The array can have empty places, so each entry is tested before use.
            if (skins::Button* tool = controls_.tools->at(i))
                tool->setEnabled(true);
        }
        button->setToolTip(QStringLiteral("Check Answers"));
    }
    window_.reloadPageObjects();
    page_.printObjects2PictureBox();
    page_.showBackBuffer();
    // The check draws over the back buffer, so it follows the repaint, which would otherwise paint
    // over the marks. In design mode the button just shows the correct answers.
    if (down && !state().modes.designMode && state().edition.checkAnswerEnabled)
        command2Click();
}

void PageAnswers::command2Click() {
    checkAnswers(-1);
}

void PageAnswers::checkTextBoxAnswerCavFile() {
    if (!state().modes.designMode || !state().edition.checkAnswerEnabled)
        return;
    const QString native = platform::resolvePath(services_.objectFiles.learnerAnswerFile(window_.pageCode()));
    // A file that does not exist is no failure and logs nothing.
    if (!native.isEmpty() && QFileInfo(native).isFile() && !QFile::remove(native))
        qCWarning(lcPlayer) << "cannot delete the learner's answer file" << native;
    // The box is emptied even when the file could not be deleted.
    editBox_->clear();
}

// --- The check

// Outside design mode the correct answers are read out of the content archive into memory.
PageObjectList PageAnswers::readCorrectAnswers() const {
    // A failed read becomes an empty list, which callers treat like a page without correct
    // answers.
    return services_.objectFiles.readCorrectAnswers(window_.pageCode(), pageFileModesFromAppState())
        .value_or(PageObjectList());
}

QString PageAnswers::checkAnswers(int objIndex) {
    // Index 0 is a real object, so the whole-page check is asked for with a negative index.
    if (objIndex >= 0) {
        // The hover's question: the answer only, nothing drawn or counted.
        return correctAnswerOfObject(context_.document.objects(), objIndex, readCorrectAnswers())
            .value_or(QString());
    }
    checkPage();
    return {};
}

void PageAnswers::checkPage() {
    const PageObjectList correct = readCorrectAnswers();
    const QString cav = services_.objectFiles.learnerAnswerFile(window_.pageCode());
    // Without saved answers there is nothing to compare: the buffer is shown as it stands, with no
    // marks and no scores.
    if (!nonEmptyFile(cav)) {
        page_.showBackBuffer();
        return;
    }
    const PageObjectList answers = readAnswerRecords(cav);
    CheckOutcome outcome =
        player::checkAnswers(correct, answers, AnswerRules::fromSettings(services_.settings),
                             answerMarkWidth(services_.loadPicture));
    // Texts are drawn before marks, so that a box drawn later cannot cover a mark.
    for (CheckedTextBox& box : outcome.textBoxes)
        window_.drawPageObject(box.record, box.overlayText);
    for (const AnswerMark& mark : outcome.marks)
        printTrueOrFalse(page_.pictureTemp(), QLatin1String(mark.right ? TickPictureName : CrossPictureName),
                         mark.at.x(), mark.at.y(), services_.loadPicture);
    page_.showBackBuffer();
    // The marks are on screen by now; a missing store, an empty root tag or an empty score list
    // skips just the recording.
    if (services_.progress == nullptr || state().edition.xmlRootTag.isEmpty() || outcome.scores.empty())
        return;
    const coursedata::Outcome saved = services_.progress->saveExerciseScores(outcome.scores);
    // Scores are saved with or without a message service; without one the store's messages and
    // failure go unshown.
    if (services_.messages != nullptr) {
        core::showPlainMessages(*services_.messages, saved.messages);
        core::showSaveFailure(*services_.messages, saved.failure);
    }
}

}  // namespace player
