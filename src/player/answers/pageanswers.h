#pragma once
#include <QObject>
#include <QString>

#include "coursedata/pageobjects/pageobjectfiles.h"
#include "player/actions/pressstate.h"
#include "player/answers/answerboxes.h"
#include "player/painter/paintcontext.h"
#include "player/window/controlarray.h"

namespace core {
class MessageBoxes;
class SettingsStores;
}  // namespace core
namespace coursedata {
class PageObjectFiles;
class ProgressRecorder;
}  // namespace coursedata
namespace skins {
class Button;
}

class QPlainTextEdit;

namespace player {

class AnswerEditBox;
class AnswerWindow;
struct PageContext;
class PageRepaint;
class PageScroll;

// The page window's controls the answers drive: the edit box of text boxes, the Check Answers
// toggle and the tool buttons it enables again.
struct AnswerControls {
    QPlainTextEdit* textBox = nullptr;             // `TextBox`
    skins::Button* checkCorrectAnswer = nullptr;   // `CheckCorrectAnswer`
    ControlArray<skins::Button>* tools = nullptr;  // `ButtonTools`
};

// What the answers read and write besides the page window.
struct AnswerServices {
    coursedata::PageObjectFiles& objectFiles;                // where the page's "Can" and "Cav" files are
    core::SettingsStores& settings;                          // "CheckCaseSensitive", "CheckAnswerWritingRule"
    const coursedata::ProgressRecorder* progress = nullptr;  // the learner's progress store
    PictureLoader loadPicture;               // the mark pictures (the edition resource library)
    core::MessageBoxes* messages = nullptr;  // shows what the progress store reports
};

// The exercise answers of the page shown: the edit box over text boxes with its Tab order,
// ticking check boxes, the Check Answers toggle and the check itself with its marks and
// scores.
class PageAnswers : public QObject, public AnswerBoxes {
    Q_OBJECT
public:
    PageAnswers(AnswerControls controls, PageScroll& scroll, PageRepaint& page, PageContext& context,
                PressState& press, AnswerWindow& window, AnswerServices services, QObject* parent = nullptr);
    ~PageAnswers() override;

    // `FormMain.TextBoxmakeActive`: the edit box opens over the text box at `objId`, scrolled
    // into view, after an open box was committed.
    void textBoxmakeActive(int objId) override;
    // `FormMain.SetTextBoxToObject`: the box's trimmed text into its object; hidden, repainted,
    // saved. Nothing when the box is not open.
    void setTextBoxToObject();
    // `FormMain.ActiveNextControl`: Tab opens the next text box in reading order.
    void activeNextControl();
    bool textBoxOpen() const { return textBoxOpen_; }
    // Another page's objects were read: an edit box left open belongs to an object that is gone
    // and closes without storing its text. The same page read again keeps it.
    void pageLoaded(const QString& pageCode);
    int activeTextBoxIndex() const { return activeTextBoxIndex_; }

    // `FormMain.SetCheckBoxToObject` for the box at `index` (`ActiveCheckBoxIndex`), then
    // repaint and save.
    void setCheckBoxToObject(int index) override;
    // `FormMain.ActiveCheckBox`: repaint and save when `CurrentObject` is a check box.
    void activeCheckBox() override;

    // `FormMain.CheckCorrectAnswer_Click`, after the button changed its state.
    void checkCorrectAnswerClick();
    // `FormMain.Command2_Click`: the whole page is checked.
    void command2Click();
    // `FormMain.CheckTextBoxAnswerCavFile`: in design mode with typed answers, the page's
    // learner-answer file is deleted and the edit box emptied.
    void checkTextBoxAnswerCavFile();

    // `FormMain.CheckAnswers`: with an object index, that exercise object's correct answer (""
    // when there is none; nothing is drawn or recorded); with -1 the page is checked, marked
    // and, with a progress store, its counts recorded. "" then.
    QString checkAnswers(int objIndex);
    QString correctAnswerOf(int index) override { return checkAnswers(index); }

    // `FormMain.GetTextBoxpossibleAnswers`: the correct-answer text of the text box at `index`
    // ("" when the page has none).
    QString getTextBoxpossibleAnswers(int index);

    // `SRSentence`: the speech phrases of the text box opened last.
    const QString& srSentence() const { return srSentence_; }

private:
    void activeTextBox();
    void repaintAndSave();
    coursedata::PageObjectList readCorrectAnswers() const;
    void checkPage();

    AnswerControls controls_;
    PageScroll& scroll_;
    PageRepaint& page_;
    PageContext& context_;
    PressState& press_;
    AnswerWindow& window_;
    AnswerServices services_;
    AnswerEditBox* editBox_;
    int activeTextBoxIndex_ = -1;
    int activeCheckBoxIndex_ = -1;
    bool textBoxOpen_ = false;
    QString openPageCode_;  // the page the edit box was opened on
    QString srSentence_;
};

}  // namespace player
