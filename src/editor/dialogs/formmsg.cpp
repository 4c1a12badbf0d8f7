/*
 * Two dialogs edit a message record, one for a picture file and one for a text. Each constructor
 * builds and connects the controls, `formLoad` fills them from an existing record, and
 * `cmdOkClick` writes them back and closes. A double click on an icon chooses it and then runs
 * that same OK path. An OK that is refused returns before the close, so the dialog stays open with
 * what was entered. Check boxes are stored as -1 or 0 and read back as on for any nonzero value.
 */
#include "editor/dialogs/formmsg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/messages/messageboxes.h"
#include "editor/dialogs/iconfilelist.h"

namespace editor {
namespace {

const QStringList PictureIcons{"Message", "Message1",   "LanguageInfo", "Fileinfo", "Message2",
                               "Answer1", "TapeScript", "Grammar1",     "Message2"};
const QStringList TextIcons{"Message",  "Message1", "LanguageInfo", "Fileinfo",
                            "Message2", "Answer1",  "TapeScript",   "matn"};
// Limits what can be typed into the name box, whose text goes to the record's `picmask`.
constexpr int CheckBoxNameWidth = 25;

}  // namespace

// The 1000 is written out in the text, so a change of `MessageTextLimit` needs a change here as
// well.
QString messageTooLongText() {
    return QStringLiteral("Text Length is more than 1000 chars, please do it and save again");
}

FormMsg::FormMsg(coursedata::PageObject& currentObject, const DialogSettings& settings, DialogPage* page,
                 core::MessageBoxes& messages, QWidget* parent)
    : PlainObjectDialog(currentObject, settings, page, messages, parent) {
    setObjectName(QStringLiteral("FormMsg"));
    setWindowTitle(QStringLiteral("Show Message  Picture"));
    setFixedSize(420, 225);
    icons = new IconRow(this, settings.resources.get(), PictureIcons, {});
    // Comes after `setFixedSize`, which would otherwise set the width back to 420.
    widenFor(*icons);
    fileSoundFileName = new BookFileList(this);
    fileSoundFileName->setGeometry(33, 32, 197, 123);
    textSoundFileName = lineBox(QStringLiteral("TextSoundFileName"), QRect(32, 157, 197, 23));
    checkActiveMouseMove =
        checkBox(QStringLiteral("CheckActiveMouseMove"), QStringLiteral("Active By Mouse move"), {249, 150});
    checkTransparent =
        checkBox(QStringLiteral("CheckTransparent"), QStringLiteral("Transparent"), {248, 177});
    cmdOK = button(QStringLiteral("CmdOK"), QStringLiteral("Ok"), {32, 188});
    cmdCancel = button(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), {108, 188});
    cmdDelete = button(QStringLiteral("CmdDelete"), QStringLiteral("Delete"), {177, 187});
    // A click only copies the name into the box. OK reads the box, so a picked name and a typed
    // one are handled alike.
    connect(fileSoundFileName, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { textSoundFileName->setText(item->text()); });
    // The icon is chosen first because OK writes the row's current choice to the record.
    connect(icons, &IconRow::doubleClicked, this, [this](int index) {
        icons->choose(index);
        cmdOkClick();
    });
    connect(cmdOK, &QPushButton::clicked, this, &FormMsg::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeWithoutOk(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteObject(); });
}

// For a new record the name, icon and check boxes stay as built, but the file list is filled in
// both cases.
void FormMsg::formLoad() {
    const coursedata::PageObject& record = currentObject();
    if (!isNew()) {
        textSoundFileName->setText(coursedata::trimmedFieldText(record.text));
        icons->preselect(coursedata::fieldText(record.picID));
        checkActiveMouseMove->setChecked(record.associate != 0);
        checkTransparent->setChecked(record.solid != 0);
    }
    fileSoundFileName->showFolder(bookFolderText(settings()), {QStringLiteral("*.jpg")});
    // Needs the list that `showFolder` has just filled. It gets the name last handed to
    // `setLastChosenFile`, and comes after the record's own name was put in the box.
    fileSoundFileName->selectAndTake(lastChosenFile(), *textSoundFileName);
}

void FormMsg::cmdOkClick() {
    const QString name = textSoundFileName->text();
    // On false the flags stay unwritten, the name isn't remembered and the dialog stays open.
    if (!writeFileAndIcon(name, icons))
        return;
    coursedata::PageObject& record = currentObject();
    record.associate = checkActiveMouseMove->isChecked() ? -1 : 0;
    record.solid = checkTransparent->isChecked() ? -1 : 0;
    setLastChosenFile(name);
    closeWithOk();
}

FormMsgText::FormMsgText(coursedata::PageObject& currentObject, const DialogSettings& settings,
                         DialogPage* page, core::MessageBoxes& messages, QWidget* parent)
    : PlainObjectDialog(currentObject, settings, page, messages, parent) {
    setObjectName(QStringLiteral("FormMsgText"));
    setWindowTitle(QStringLiteral("Message Link"));
    setFixedSize(432, 390);
    icons = new IconRow(this, settings.resources.get(), TextIcons, {{44, 4}, 0, false});
    widenFor(*icons);
    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("TextBox"));
    textBox->setGeometry(1, 31, 429, 267);
    // This font is for the screen only: OK writes no font field of the record.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    textBox->setFont(font);
    checkMessageLink =
        checkBox(QStringLiteral("CheckMessageLink"), QStringLiteral("Message Link"), {320, 310});
    checkVisible = checkBox(QStringLiteral("CheckVisible"), QStringLiteral("Invisible"), {320, 330});
    // The two boxes stand 20 pixels apart: each keeps to its own line.
    for (QCheckBox* box : {checkMessageLink, checkVisible})
        box->resize(box->width(), 20);
    labelCheckboxname =
        label(QStringLiteral("labelCheckboxname"), QStringLiteral("Check Box Name:"), {228, 360});
    textCheckboxName = lineBox(QStringLiteral("TextCheckboxName"), QRect(320, 358, 105, 21));
    textCheckboxName->setMaxLength(CheckBoxNameWidth);
    // The caption ends a little before its box when its font makes it wider than the space
    // between their design places.
    const int captionRight = textCheckboxName->x() - 4;
    // With the box at 320 the limit is 316. A caption 100 wide at 228 has its right edge at 327
    // and moves to 216; one 80 wide ends at 307 and stays. `QRect::right()` is left plus width
    // less one.
    if (labelCheckboxname->geometry().right() >= captionRight)
        labelCheckboxname->move(captionRight - labelCheckboxname->width(), labelCheckboxname->y());
    // Hidden to match the unchecked "Invisible" box. `toggled` fires only on a change, so without
    // this they would show until the first toggle.
    labelCheckboxname->hide();
    textCheckboxName->hide();
    cmdOK = button(QStringLiteral("CmdOK"), QStringLiteral("Ok"), {100, 311});
    cmdCancel = button(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), {175, 311});
    cmdDelete = button(QStringLiteral("CmdDelete"), QStringLiteral("Delete"), {244, 310});
    // Also answers `setChecked` in `formLoad`, so a record stored as invisible opens with its name
    // box showing.
    connect(checkVisible, &QCheckBox::toggled, this, [this](bool on) {
        labelCheckboxname->setVisible(on);
        textCheckboxName->setVisible(on);
    });
    connect(icons, &IconRow::doubleClicked, this, [this](int index) {
        icons->choose(index);
        cmdOkClick();
    });
    connect(cmdOK, &QPushButton::clicked, this, &FormMsgText::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeWithoutOk(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteObject(); });
}

// A new record leaves the controls as the constructor made them.
void FormMsgText::formLoad() {
    const coursedata::PageObject& record = currentObject();
    if (isNew())
        return;
    textBox->setPlainText(coursedata::trimmedFieldText(record.text));
    checkMessageLink->setChecked(record.solid != 0);
    // "Invisible" is kept in `personajID` and the check-box name in `picmask`; `cmdOkClick` writes
    // the same two fields, so both methods must change together.
    checkVisible->setChecked(record.personajID != 0);
    textCheckboxName->setText(coursedata::fieldText(record.picmask));
    icons->preselect(coursedata::fieldText(record.picID));
}

// A text over the limit is refused before anything is written; the dialog stays open.
void FormMsgText::cmdOkClick() {
    const QString text = textBox->toPlainText();
    // Exactly 1000 passes and 1001 is refused. `QString::size` counts UTF-16 units, so a line
    // break counts as one and an emoji outside the basic plane as two.
    if (text.size() > MessageTextLimit) {
        messages().msgBox(messageTooLongText(), core::msgbox::OkOnly, QString());
        return;
    }
    coursedata::PageObject& record = currentObject();
    // Stored as typed, blanks at the ends included; `formLoad` does the trimming when it reads the
    // text.
    record.text = text;
    icons->writeTo(record);
    record.solid = checkMessageLink->isChecked() ? -1 : 0;
    record.personajID = checkVisible->isChecked() ? -1 : 0;
    // Written whether or not "Invisible" is on, so a name entered earlier is kept while its box is
    // hidden.
    record.picmask = textCheckboxName->text();
    closeWithOk();
}

}  // namespace editor
