/*
 * Implements the shared base of the two text dialogs and the dialog for a plain text object.
 * Picture buttons, plain buttons and keys all lead to the same few actions, and the virtual
 * okSteps decides how each dialog saves. Text stays in the edit box and is written to the record
 * only by okSteps, which then closes the dialog. Design mode changes the layout and the focus
 * rule. Derived constructors must call formLoad last, when their own controls exist.
 */
#include "editor/dialogs/formtext.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/editions/editionbehaviour.h"
#include "editor/dialogs/dialogpaint.h"

namespace editor {
namespace {

constexpr double EditBoxFontSize = 8.5;

}  // namespace

// Does not call formLoad: during a base constructor a virtual call does not reach the derived
// class's overrides, and the derived controls do not exist yet.
TextDialog::TextDialog(SkinnedDialogKind kind, coursedata::PageObject& currentObject,
                       const DialogSettings& settings, core::CommonDialogs* dialogs,
                       contracts::VoiceCommandHub* voice, QWidget* parent)
    : SkinnedDialog(kind, currentObject, settings, voice, parent) {
    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("Text1"));
    // Limits the box while typing; FormText::okSteps cuts to the same length again when it saves.
    limitLength(*textBox, MaxLength);
    labelSample = new QLabel(QStringLiteral("Sample"), this);
    labelSample->setObjectName(QStringLiteral("Label1"));
    // A label does not fill its background by default, so without this the white set below, or a
    // chosen back colour, would not show.
    labelSample->setAutoFillBackground(true);
    setPaletteColor(labelSample, QPalette::Window, Qt::white);
    // The sample works on the label, so the label has to be created first.
    sample_ = std::make_unique<TextSample>(*labelSample, dialogs);
    connect(this, &SkinnedDialog::myButtonsClick, this, &TextDialog::myButtonsClickAt);
}

// The parent owns the button, so callers keep only a plain pointer and never delete it.
QPushButton* TextDialog::plainButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);  // Enter belongs to the edit box's own keys
    button->setGeometry(place);
    return button;
}

// The edit box in "Arial" 8.5 points whatever the object's font; the sample in the record's.
// The character set 0 that editions 7 and 16 give both has no meaning for Unicode fonts, so
// nothing is set for it.
void TextDialog::fillFontsFromRecord() {
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(EditBoxFontSize);
    textBox->setFont(boxFont);
    sample_->takeFrom(currentObject());
}

// The numbers are shared with FormText, whose plain buttons pass 0 to 2 to this method, so cases
// cannot be renumbered on one side alone.
void TextDialog::myButtonsClickAt(int index) {
    switch (index) {
        // The flag picks the colour: false for the fore colour, true for the back colour.
        case 0: sample_->chooseColor(currentObject(), false, this); break;
        case 1: sample_->chooseColor(currentObject(), true, this); break;
        case 2: sample_->chooseFont(currentObject(), this); break;
        // Virtual: the same button saves by the rules of whichever dialog is open, and FormTextBox
        // may refuse and stay open.
        case 3: okSteps(); break;
        case 4:
        case 6: closeWithoutOk(); break;
        case 5: deleteObject(); break;
        default: break;
    }
}

// FormTextBox's second edit box gets false here, so it does not count as the first one.
bool TextDialog::isFirstEditBox(const QObject* target) const {
    return target == textBox;
}

void TextDialog::keyAction(DialogKeyAction action) {
    switch (action) {
        case DialogKeyAction::Ok: okSteps(); break;
        case DialogKeyAction::Cancel: closeWithoutOk(); break;
        case DialogKeyAction::Delete: deleteObject(); break;
        case DialogKeyAction::SelectAll: textBox->selectAll(); break;
        // Actions not handled here keep the base class's behaviour.
        default: SkinnedDialog::keyAction(action); break;
    }
}

bool TextDialog::eventFilter(QObject* watched, QEvent* event) {
    // The visibility test keeps a dialog that is being hidden from pulling the focus back. In
    // design mode the other controls need the focus, so it is let go. The event itself still goes
    // on to the base class.
    if (watched == textBox && event->type() == QEvent::FocusOut && isVisible() && !designMode())
        textBox->setFocus();
    return SkinnedDialog::eventFilter(watched, event);
}

FormText::FormText(coursedata::PageObject& currentObject, const DialogSettings& settings,
                   core::CommonDialogs* dialogs, contracts::VoiceCommandHub* voice, QWidget* parent)
    : TextDialog(SkinnedDialogKind::FormText, currentObject, settings, dialogs, voice, parent) {
    textBox->setGeometry(27, 79, 248, 18);
    labelSample->setGeometry(28, 112, 248, 49);
    cmdConvertToTextBox =
        plainButton(this, "CmdConvertToTextBox", QStringLiteral("Convert TextBox"), QRect(92, 56, 95, 18));
    // Hidden at first, like the character-set list; setUpDialog shows both in design mode only.
    cmdConvertToTextBox->hide();
    comboCharacterSet = new QComboBox(this);
    comboCharacterSet->setObjectName(QStringLiteral("Combo1"));
    comboCharacterSet->setGeometry(192, 56, 97, 21);
    comboCharacterSet->hide();
    const char* propCaptions[] = {"Fore Color", "Back Color", "Font"};
    for (int i = 0; i < 3; ++i) {
        // The three buttons stand at x = 8, 104 and 200, above Cancel, Delete and Ok. They share
        // one object name, so reach them through the array and not by a name search.
        chooseProp[i] = plainButton(this, "ChooseProp", QString::fromLatin1(propCaptions[i]),
                                    QRect(8 + i * 96, 201, 90, 23));
        connect(chooseProp[i], &QPushButton::clicked, this, [this, i] { myButtonsClickAt(i); });
    }
    cmdCancel = plainButton(this, "CmdCancel", QStringLiteral("Cancel"), QRect(8, 232, 90, 23));
    cmdDelete = plainButton(this, "CmdDelete", QStringLiteral("Delete"), QRect(104, 232, 90, 23));
    cmdOK = plainButton(this, "CmdOK", QStringLiteral("Ok"), QRect(200, 232, 90, 23));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeWithoutOk(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteObject(); });
    connect(cmdConvertToTextBox, &QPushButton::clicked, this, &FormText::cmdConvertToTextBoxClick);
    // Comes last because the overrides it may reach use the controls created above.
    formLoad();
}

// After the skin: the design-mode height of the box, the edition's character-set list, the
// design-mode controls.
void FormText::setUpDialog() {
    // The author's taller box reaches over the sample below it: it stands in front, so that
    // every line typed shows.
    if (designMode()) {
        // From y = 79 the box now reaches to 165 and covers the sample, which lies between 112 and
        // 161.
        textBox->resize(248, 86);
        textBox->raise();
    }
    if (core::currentEditionBehaviour().textDialogCharacterSets) {
        comboCharacterSet->addItems(
            {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("128"), QStringLiteral("255")});
        comboCharacterSet->setCurrentIndex(0);
    }
    comboCharacterSet->setVisible(designMode());
    cmdConvertToTextBox->setVisible(designMode());
}

void FormText::formActivate() {
    // A new object starts with an empty box, but its fonts and colours still come from the record
    // below.
    if (!isNew())
        textBox->setPlainText(coursedata::trimmedFieldText(currentObject().text));
    else
        textBox->clear();
    fillFontsFromRecord();
    // The same condition as in eventFilter: only outside design mode is the focus held in the edit
    // box.
    if (!designMode())
        textBox->setFocus();
}

void FormText::okSteps() {
    coursedata::PageObject& record = currentObject();
    sample().writeTo(record);
    // Cut first, then trimmed: three leading blanks followed by 1020 letters are stored as 1017
    // letters.
    record.text = textBox->toPlainText().left(MaxLength).trimmed();
    // An object without text is marked deleted through lock. The test uses the trimmed text, so a
    // box of blanks counts as empty.
    if (record.text.isEmpty())
        record.lock = true;
    closeWithOk();
}

void FormText::cmdConvertToTextBoxClick() {
    // The type changes before the save. This class's okSteps has no branch that refuses, so the
    // old type need not be restored, as FormTextBox has to do for its own conversion.
    currentObject().type = static_cast<quint8>(coursedata::PageObjectType::TextBox);
    okSteps();
}

// Closing: a new Text closed with its box exactly empty is marked deleted.
void FormText::done(int result) {
    // Runs for OK and Cancel alike. The text is not trimmed here, so blanks alone do not count as
    // empty; on OK, okSteps has already dealt with them.
    if (isNew() && textBox->toPlainText().isEmpty())
        currentObject().lock = true;
    TextDialog::done(result);
}

}  // namespace editor
