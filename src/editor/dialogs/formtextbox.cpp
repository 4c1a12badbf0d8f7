#include "editor/dialogs/formtextbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"

namespace editor {
namespace {

// The sample's free corner: left of OK, level with the skin's button row.
constexpr QRect TextSamplePlace(5, 165, 54, 26);
// "Convert To Text" in the "Multiline" row, between the colour buttons and the first box; at
// least its design size.
constexpr QSize ConvertSize(55, 27);
constexpr int ConvertRight = 290;
constexpr int ConvertTop = 51;
const QString kSeparator = QStringLiteral("//");

}  // namespace

QString joinTextBoxText(const QString& first, const QString& second) {
    const QString joined = first.trimmed().isEmpty() ? first : first + kSeparator + second;
    return joined.trimmed();
}

std::pair<QString, QString> splitTextBoxText(const QString& stored) {
    const QString text = coursedata::fieldText(stored);
    const qsizetype at = text.indexOf(kSeparator);
    if (at < 0)
        return {text.trimmed(), QString()};
    return {text.left(at).trimmed(), text.mid(at + kSeparator.size()).trimmed()};
}

QString textBoxTooLongMessage() {
    return QStringLiteral(
               "The text is too long: the answer and the text after it hold at most %1 characters "
               "together.")
        .arg(TextDialog::MaxLength);
}

FormTextBox::FormTextBox(coursedata::PageObject& currentObject, const DialogSettings& settings,
                         core::MessageBoxes& messages, core::CommonDialogs* dialogs,
                         contracts::VoiceCommandHub* voice, QWidget* parent)
    : TextDialog(SkinnedDialogKind::FormTextBox, currentObject, settings, dialogs, voice, parent),
      messages_(messages) {
    textBox->setGeometry(27, 79, 248, 34);
    textBoxSecond = new QPlainTextEdit(this);
    textBoxSecond->setObjectName(QStringLiteral("Text2"));
    textBoxSecond->setGeometry(27, 116, 248, 36);
    checkMultiline = new QCheckBox(QStringLiteral("Multiline"), this);
    checkMultiline->setObjectName(QStringLiteral("CheckMultiline"));
    checkMultiline->setGeometry(28, 56, 131, 18);
    // The window takes the size of the background it shares with the text dialog, smaller than
    // this dialog's design: the sample would stand mostly beyond its right edge and "Convert To
    // Text" under the skin's Delete button. The sample goes to the free corner left of OK, and
    // "Convert To Text", as wide as its caption needs, to the free end of the "Multiline" row
    // with its right edge kept.
    labelSample->setGeometry(TextSamplePlace);
    cmdConvertToText = plainButton(this, "CmdConvertToText", QStringLiteral("Convert To Text"), QRect());
    const int convertWidth = std::max(ConvertSize.width(), cmdConvertToText->sizeHint().width());
    cmdConvertToText->setGeometry(ConvertRight - convertWidth, ConvertTop, convertWidth, ConvertSize.height());
    cmdConvertToText->hide();
    connect(cmdConvertToText, &QPushButton::clicked, this, &FormTextBox::cmdConvertToTextClick);
    formLoad();
}

void FormTextBox::setUpDialog() {
    // The author's taller first box would reach over the second one: the second starts below it.
    if (designMode()) {
        textBox->resize(248, 45);
        textBoxSecond->move(textBoxSecond->x(), textBox->geometry().bottom() + 1);
    }
}

// On the first showing (the Tag is always "OLD").
void FormTextBox::formActivate() {
    const coursedata::PageObject& record = currentObject();
    cmdConvertToText->setVisible(designMode());
    const auto [first, second] = splitTextBoxText(record.text);
    textBox->setPlainText(first);
    textBoxSecond->setPlainText(second);
    fillFontsFromRecord();
    checkMultiline->setChecked(record.solid != 0);
    if (!designMode())
        textBox->setFocus();
    if (core::currentEditionBehaviour().textBoxDialogInTahoma) {
        QFont tahoma(QStringLiteral("tahoma"));
        tahoma.setPointSize(12);
        textBox->setFont(tahoma);
    }
}

// OK: refused, with nothing written, when the joined text would not fit the field.
void FormTextBox::okSteps() {
    const QString text = joinTextBoxText(textBox->toPlainText(), textBoxSecond->toPlainText());
    if (text.size() > MaxLength) {
        messages_.msgBox(textBoxTooLongMessage(), 0, QString());
        return;
    }
    coursedata::PageObject& record = currentObject();
    record.text = text;
    sample().writeTo(record);
    record.solid = checkMultiline->isChecked() ? -1 : 0;
    if (record.text.isEmpty())
        record.lock = true;
    closeWithOk();
}

void FormTextBox::cmdConvertToTextClick() {
    const quint8 before = currentObject().type;
    currentObject().type = static_cast<quint8>(coursedata::PageObjectType::Text);
    okSteps();
    if (!closedWithOk())
        currentObject().type = before;  // refused: nothing changes
}

}  // namespace editor
