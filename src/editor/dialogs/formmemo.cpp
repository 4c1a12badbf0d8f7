/*
 * Edits a memo's text and icon straight on its page record. The constructor builds the controls,
 * and `formActivate` fills them from the record, after `setUpIcons` has made the icon buttons it
 * marks. Closing goes through `okSteps`, `cancel` or `deleteObject`, which the plain buttons and
 * the picture buttons both reach. `chosenIcon_` ties the pressed icon to the picture names written
 * back, and `storedFontSize_` carries the record's size from activation to OK.
 */
#include "editor/dialogs/formmemo.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "editor/dialogs/dialogpaint.h"
#include "skins/button/button.h"

namespace editor {
namespace {

// Used for an existing memo only when its stored size is zero or negative.
constexpr double LayoutFontSize = 8.25;  // the memo box's size in the window's layout
// Under the default rounding mode `std::lrint(8.5)` gives 8, so OK stores the same size that
// `formActivate` puts in a new record.
constexpr double NewMemoFontSize = 8.5;

// The buttons share one row and size, so only `left` varies: 24, 100 and 176 with a width of 60
// leave gaps of 16 pixels.
QPushButton* plainButton(QWidget* parent, const QString& name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);  // Enter types a line break in the memo box
    button->setGeometry(left, 226, 60, 23);
    return button;
}

}  // namespace

// Indexes count from zero and picture names from one: 0 gives `Memo1_`, 3 gives `Memo4_`.
QString FormMemo::iconStem(int index) {
    return QStringLiteral("Memo%1_").arg(index + 1);
}

FormMemo::FormMemo(coursedata::PageObject& currentObject, const DialogSettings& settings,
                   contracts::VoiceCommandHub* voice, QWidget* parent)
    : SkinnedDialog(SkinnedDialogKind::FormMemo, currentObject, settings, voice, parent) {
    textMemo = new QPlainTextEdit(this);
    textMemo->setObjectName(QStringLiteral("Text1"));
    textMemo->setGeometry(24, 44, 253, 112);
    textMemo->setFrameShape(QFrame::NoFrame);
    setPaletteColor(textMemo, QPalette::Base, QColor(192, 192, 255));
    limitLength(*textMemo, MaxLength);
    cmdOk = plainButton(this, QStringLiteral("CmdOK"), QStringLiteral("Ok"), 24);
    cmdCancel = plainButton(this, QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), 100);
    cmdDelete = plainButton(this, QStringLiteral("CmdDelete"), QStringLiteral("Delete"), 176);
    connect(cmdOk, &QPushButton::clicked, this, [this] { okSteps(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteObject(); });
    connect(this, &SkinnedDialog::myButtonsClick, this, &FormMemo::myButtonsClickAt);
    formLoad();
}

// Can run on each activation: a button is created and connected only while its slot is null, so a
// later call places and dresses the same four buttons again without a second click connection.
void FormMemo::setUpIcons() {
    int left = 24;
    const QImage mask = libraryPicture(QLatin1String(IconMask));
    for (int i = 0; i < IconCount; ++i) {
        skins::Button* icon = buttonMyIcon[i];
        if (icon == nullptr) {
            icon = new skins::Button(this);
            icon->setObjectName(QStringLiteral("ButtonMyIcon%1").arg(i));
            icon->setArrayIndex(i);
            icon->setButtonStyle(skins::Button::OptionStyle);
            icon->installEventFilter(this);
            connect(icon, &skins::Button::click, this, [this, i] { buttonMyIconClick(i); });
            buttonMyIcon[i] = icon;
        }
        icon->move(left, 21);
        const QString stem = iconStem(i);
        // A picture that can't be loaded is skipped, which leaves the button with what it had.
        if (const QImage up = libraryPicture(stem + QStringLiteral("Up")); !up.isNull())
            icon->setPicture(up);
        if (const QImage down = libraryPicture(stem + QStringLiteral("Down")); !down.isNull())
            icon->setPictureDown(down);
        if (const QImage move = libraryPicture(stem + QStringLiteral("Move")); !move.isNull())
            icon->setPictureMove(move);
        if (!mask.isNull())
            icon->setMaskPicture(mask);
        // `formActivate` finds the record's icon by this tag, so it must keep the form `okSteps`
        // writes to `picID`, as in `Memo1_UP`.
        icon->setProperty("Tag", stem + QStringLiteral("UP"));
        icon->setVisible(true);
        // The next place follows from this button's real width: one 30 wide at 24 puts its
        // neighbour at 58.
        left = icon->x() + icon->width() + 4;
    }
}

void FormMemo::formActivate() {
    setUpIcons();
    coursedata::PageObject& record = currentObject();
    // Read before the new-memo branch below overwrites the record's size with 8.
    storedFontSize_ = record.font.fontSize;
    QFont font = textMemo->font();
    if (!isNew()) {
        textMemo->setPlainText(coursedata::trimmedFieldText(record.text));
        font.setFamily(coursedata::trimmedFieldText(record.font.fontName));
        font.setBold(record.font.fontBold);
        font.setItalic(record.font.fontItalic);
        font.setUnderline(record.font.fontUnderline);
        // The memo keeps the size it was stored with.
        font.setPointSizeF(storedFontSize_ > 0 ? storedFontSize_ : LayoutFontSize);
    } else {
        // A new record gets its defaults here, before OK; `cancel` deletes it again.
        textMemo->clear();
        record.text = QString();
        font.setFamily(QStringLiteral("Arial"));
        font.setPointSizeF(NewMemoFontSize);
        record.font.fontName = QStringLiteral("Arial");
        record.font.fontSize = 8;
    }
    textMemo->setFont(font);
    // Case is ignored in the match. With no match `chosenIcon_` stays as it was, 0 at first, and
    // OK then writes the first icon's names.
    const QString picID = coursedata::trimmedFieldText(record.picID);
    for (int i = 0; i < IconCount; ++i) {
        if (buttonMyIcon[i]->property("Tag").toString().compare(picID, Qt::CaseInsensitive) == 0) {
            buttonMyIcon[i]->setValue(1);
            chosenIcon_ = i;
        }
    }
    textMemo->setFocus();
}

// Keeps one icon pressed by releasing the former one first. A click on the chosen icon sets it
// again, so it can't be switched off. `index` goes unchecked into the array and must be 0 to 3.
void FormMemo::buttonMyIconClick(int index) {
    if (index != chosenIcon_) {
        if (skins::Button* previous = buttonMyIcon[chosenIcon_])
            previous->setValue(0);
        chosenIcon_ = index;
    }
    buttonMyIcon[index]->setValue(1);
}

void FormMemo::myButtonsClickAt(int index) {
    switch (index) {
        case 0:
            // OK on a memo that is empty or holds only white space deletes the object instead of
            // storing it.
            if (textMemo->toPlainText().trimmed().isEmpty())
                deleteObject();
            else
                okSteps();
            break;
        case 1:
        case 3: cancel(); break;
        case 2: deleteObject(); break;
        default: break;
    }
}

void FormMemo::okSteps() {
    coursedata::PageObject& record = currentObject();
    const QFont font = textMemo->font();
    record.font.fontName = font.family();
    // An existing memo keeps its stored size; a new one takes the box's, halves to even.
    record.font.fontSize = !isNew() && storedFontSize_ > 0
                               ? storedFontSize_
                               : static_cast<qint16>(std::lrint(font.pointSizeF()));
    record.font.fontBold = font.bold();
    record.font.fontItalic = font.italic();
    record.font.fontUnderline = font.underline();
    record.text = textMemo->toPlainText();
    // The three names differ only in their ending, so the icon index is all that has to be kept
    // while the dialog is open.
    const QString stem = iconStem(chosenIcon_).trimmed();
    record.picID = stem + QStringLiteral("UP");
    record.picDown = stem + QStringLiteral("Down");
    record.picMove = stem + QStringLiteral("Move");
    closeWithOk();
}

// A new memo is already a record when the dialog opens, so giving it up means deleting it; an
// existing one stays as it was.
void FormMemo::cancel() {
    if (isNew())
        deleteObject();
    else
        closeWithoutOk();
}

bool FormMemo::isFirstEditBox(const QObject* target) const {
    return target == textMemo;
}

// Cancel by key takes the same path as the button, so a new memo is deleted that way too.
void FormMemo::keyAction(DialogKeyAction action) {
    if (action == DialogKeyAction::SelectAll)
        textMemo->selectAll();
    else if (action == DialogKeyAction::Cancel)
        cancel();
    else
        SkinnedDialog::keyAction(action);
}

// The memo box keeps the focus: whatever takes it, it takes it back.
bool FormMemo::eventFilter(QObject* watched, QEvent* event) {
    // The visibility test lets the focus go once the dialog is hidden. The event still goes on to
    // the base class.
    if (watched == textMemo && event->type() == QEvent::FocusOut && isVisible())
        textMemo->setFocus();
    return SkinnedDialog::eventFilter(watched, event);
}

}  // namespace editor
