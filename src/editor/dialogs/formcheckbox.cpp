#include "editor/dialogs/formcheckbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>

#include "core/dialogs/commondialogs.h"
#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "coursedata/progress/progressrecorder.h"
#include "editor/dialogs/dialogpaint.h"
#include "editor/dialogs/textsample.h"

namespace editor {
namespace {

constexpr int NewBoxSize = 14;
constexpr qint32 Yellow = 65535;
// Three controls move clear of the skin's picture buttons, which this dialog shares with the text
// dialogs: the colour sample from under the back-colour button to the free row below the colour
// buttons; the tip box 4 pixels up, off the OK, Cancel and Delete row; and "Show Tip" from under
// Delete to just below that row.
constexpr QRect SamplePlace(110, 49, 81, 21);
constexpr QRect TipBoxPlace(56, 180, 246, 25);
constexpr QRect ShowTipPlace(234, 232, 76, 21);

bool withTips() {
    return core::currentEditionBehaviour().checkBoxTips;
}

void label(QWidget* parent, const QString& text, int left, int top) {
    auto* caption = new QLabel(text, parent);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    caption->setFont(font);
    caption->move(left, top);
}

// The list entry of a stored number n: index n - 1 (the number the field starts with).
void chooseStored(QComboBox* list, const QString& field) {
    const int n = static_cast<int>(coursedata::leadingNumber(coursedata::fieldText(field)));
    if (n >= 1 && n <= list->count())
        list->setCurrentIndex(n - 1);
}

}  // namespace

QString newCheckBoxGroupName() {
    QString name;
    for (int i = 0; i < 8; ++i)
        name += QChar(u'1' + QRandomGenerator::global()->bounded(9));
    return name;
}

FormCheckBox::FormCheckBox(coursedata::PageObject& currentObject, const DialogSettings& settings,
                           core::CommonDialogs* dialogs, QWidget* parent)
    : SkinnedDialog(SkinnedDialogKind::FormCheckBox, currentObject, settings, nullptr, parent),
      dialogs_(dialogs) {
    label(this, QStringLiteral("Group Name:"), 14, 77);
    label(this, QStringLiteral("Total Question:"), 14, 107);
    label(this, QStringLiteral("Checkbox Size:"), 14, 135);
    label(this, QStringLiteral("Gap:"), 13, 155);
    label(this, QStringLiteral("Tip:"), 14, 185);
    textGroupName = new QLineEdit(this);
    textGroupName->setObjectName(QStringLiteral("TextGroupName"));
    textGroupName->setGeometry(116, 77, 135, 27);
    comboTotalQuestion = new QComboBox(this);
    comboTotalQuestion->setObjectName(QStringLiteral("ComboTotalQuestion"));
    comboTotalQuestion->setGeometry(116, 109, 85, 21);
    comboCheckboxSize = new QComboBox(this);
    comboCheckboxSize->setObjectName(QStringLiteral("ComboCheckboxSize"));
    comboCheckboxSize->setGeometry(115, 135, 85, 21);
    pictureCheckBoxSize = new QLabel(this);
    pictureCheckBoxSize->setObjectName(QStringLiteral("PictureCheckBoxSize"));
    pictureCheckBoxSize->setGeometry(222, 138, 17, 17);
    pictureCheckBoxSize->setAutoFillBackground(true);
    setRecordColor(pictureCheckBoxSize, QPalette::Window, Yellow);
    textIndent = new QLineEdit(QStringLiteral("10"), this);
    textIndent->setObjectName(QStringLiteral("TextIndent"));
    textIndent->setGeometry(115, 158, 85, 19);
    comboCheckboxType = new QComboBox(this);
    comboCheckboxType->setObjectName(QStringLiteral("ComboCheckboxType"));
    comboCheckboxType->setGeometry(214, 158, 81, 21);
    textTip = new QLineEdit(this);
    textTip->setObjectName(QStringLiteral("TextTip"));
    textTip->setGeometry(TipBoxPlace);
    textTip->setAlignment(Qt::AlignRight);
    textTip->setLayoutDirection(Qt::RightToLeft);
    QFont tipFont(QStringLiteral("Tahoma"));
    tipFont.setPointSizeF(9.75);
    textTip->setFont(tipFont);
    checkShowTip = new QCheckBox(QStringLiteral("Show Tip"), this);
    checkShowTip->setObjectName(QStringLiteral("CheckShowTip"));
    checkShowTip->setGeometry(ShowTipPlace);
    labelSample = new QLabel(QStringLiteral("Label1"), this);
    labelSample->setObjectName(QStringLiteral("Label1"));
    labelSample->setGeometry(SamplePlace);
    labelSample->setAutoFillBackground(true);
    // The preview takes the chosen size; the first entry leaves it as it is.
    connect(comboCheckboxSize, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 1) {
            const int size = comboCheckboxSize->itemText(index).toInt();
            pictureCheckBoxSize->resize(size, size);
        }
    });
    connect(this, &SkinnedDialog::myButtonsClick, this, &FormCheckBox::myButtonsClickAt);
    formLoad();
}

void FormCheckBox::setUpDialog() {
    comboCheckboxType->addItems({QStringLiteral("Rectangle"), QStringLiteral("Circle")});
}

// On the first showing, an existing box shows its stored gap (`Personaj ID`); a new one the
// layout's "10".
void FormCheckBox::formActivate() {
    for (int i = 1; i <= 10; ++i)
        comboTotalQuestion->addItem(QString::number(i));
    comboTotalQuestion->setCurrentIndex(1);
    for (int i = 1; i <= 50; ++i)
        comboCheckboxSize->addItem(QString::number(i));
    const coursedata::PageObject& record = currentObject();
    if (!isNew()) {
        const QString text = coursedata::trimmedFieldText(record.text);
        const qsizetype colon = withTips() ? text.indexOf(u':') : -1;
        if (colon >= 0) {
            textGroupName->setText(text.left(colon));
            textTip->setText(text.mid(colon + 1));
        } else {
            textGroupName->setText(text);
        }
        chooseStored(comboTotalQuestion, record.picmask);
        chooseStored(comboCheckboxSize, record.picMove);
        setRecordColor(labelSample, QPalette::Window, record.backColor);
        if (record.associate >= 0 && record.associate < comboCheckboxType->count())
            comboCheckboxType->setCurrentIndex(record.associate);
        checkShowTip->setChecked(record.pointX != 0);
        textIndent->setText(QString::number(record.personajID));
    } else {
        textGroupName->setText(newCheckBoxGroupName());
        comboCheckboxSize->setCurrentIndex(NewBoxSize - 1);
    }
    textGroupName->setFocus();
}

void FormCheckBox::myButtonsClickAt(int index) {
    switch (index) {
        case 0: chooseColor(false); break;
        case 1: chooseColor(true); break;
        case 2:
            // The font dialog opens at the record's font; the choice is not used.
            if (dialogs_ != nullptr) {
                const QFont stored = recordFont(currentObject());
                core::FontDialogRequest request;
                request.font.name = stored.family();
                request.font.size = currentObject().font.fontSize;
                request.owner = this;
                dialogs_->showFontDialog(request);
            }
            break;
        case 3: okSteps(); break;
        case 4:
        case 6: closeWithoutOk(); break;
        case 5: deleteObject(); break;
        default: break;
    }
}

// The sample's colour from the colour dialog, starting at the record's; a cancelled dialog
// leaves the sample as it was.
void FormCheckBox::chooseColor(bool back) {
    const coursedata::PageObject& record = currentObject();
    if (const std::optional<qint32> chosen = askColor(dialogs_, back ? record.backColor : record.color, this))
        setRecordColor(labelSample, back ? QPalette::Window : QPalette::WindowText, *chosen);
}

void FormCheckBox::okSteps() {
    coursedata::PageObject& record = currentObject();
    const QString tip = textTip->text().trimmed();
    record.text =
        withTips() && !tip.isEmpty() ? textGroupName->text().trimmed() + u':' + tip : textGroupName->text();
    record.picmask = comboTotalQuestion->currentText();
    record.picMove = comboCheckboxSize->currentText();
    const int size = comboCheckboxSize->currentText().toInt();
    if (record.right <= 0)
        record.right = record.left + size;
    if (record.bottom <= 0)
        record.bottom = record.top + size;
    record.backColor = Yellow;
    // A gap that is not a number leaves the stored one.
    bool number = false;
    const double gap = textIndent->text().trimmed().toDouble(&number);
    if (number && gap >= -32768 && gap <= 32767)
        record.personajID = static_cast<qint16>(qRound(gap));
    record.pointX = checkShowTip->isChecked() ? -1 : 0;
    // The shape is written with OK only, so that Cancel keeps the record as it came.
    record.associate = static_cast<qint16>(comboCheckboxType->currentIndex());
    record.text = record.text.trimmed();
    if (record.text.isEmpty())
        record.lock = true;
    closeWithOk();
}

// Closing: a new box closed with its group name exactly empty is marked deleted.
void FormCheckBox::done(int result) {
    if (isNew() && textGroupName->text().isEmpty())
        currentObject().lock = true;
    SkinnedDialog::done(result);
}

}  // namespace editor
