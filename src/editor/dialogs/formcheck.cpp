/*
 * Lets the author change a check mark's sign, size and two colours, with a sample that shows the
 * result before it is stored. setUpDialog copies the record into the dialog's own fields, clicks
 * change those fields, and showSample redraws the sample from them. Within this class only okSteps
 * writes the choices back to the record. Transparency has no field of its own: it is read from the
 * toggle button. The signs are plain labels, so eventFilter turns their mouse events into clicks
 * and hovers.
 */
#include "editor/dialogs/formcheck.h"

#include <QLabel>
#include <QMouseEvent>
#include <cstring>

#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/pageobjects/symbolfonts.h"
#include "editor/dialogs/dialogpaint.h"
#include "editor/dialogs/textsample.h"
#include "platform/text/codepages.h"
#include "skins/button/button.h"

namespace editor {
namespace {

// Place i belongs to code i of CheckMarkCodes, so both lists must keep the same length and order.
constexpr QPoint SignPlaces[] = {{31, 164}, {92, 164}, {153, 164}, {214, 164},
                                 {31, 215}, {91, 215}, {155, 215}, {215, 215}};
constexpr int SignSide = 24;
constexpr int SignPoints = 18;
// The square the sample is centred in.
constexpr QPoint SampleSquare{313, 90};
constexpr int SampleSide = 48;
// The stored back colour that means no back at all.
constexpr qint32 Transparent = -1;
// The sample's back when the stored back is transparent, so that switching the transparency
// off without choosing a colour gives an opaque back rather than keeping -1.
constexpr qint32 WhiteColour = 0xFFFFFF;
const QColor HoveredColour(255, 0, 0);
const QColor PlainColour(0, 0, 0);

// The symbol a sign shows, in the family the symbol table draws with.
QString signSymbol(int index) {
    return QString(QChar(coursedata::symbolForCode(coursedata::SymbolFont::Wingdings,
                                                   CheckMarkCodes[static_cast<std::size_t>(index)])));
}

QFont symbolFont(qint16 points) {
    QFont font(QString::fromLatin1(coursedata::SymbolFallbackFamily));
    // A record may hold no usable size, and QFont accepts only sizes above 0; the font then keeps
    // its default size.
    if (points > 0)
        font.setPointSize(points);
    return font;
}

void setTextColor(QLabel* label, const QColor& color) {
    setPaletteColor(label, QPalette::WindowText, color);
}

}  // namespace

// The record keeps the code as a code page character, not the symbol that signSymbol draws, so the
// two texts must not be mixed up.
QString checkMarkText(int index) {
    const char code = static_cast<char>(CheckMarkCodes[static_cast<std::size_t>(index)]);
    return platform::decodeText(QByteArrayView(&code, 1), coursedata::PageObjectCodePage);
}

// The whole trimmed text must equal one sign; a sign followed by other characters gives -1.
int checkMarkSignOf(const QString& text) {
    const QString sign = text.trimmed();
    for (int i = 0; i < static_cast<int>(CheckMarkCodes.size()); ++i) {
        if (sign == checkMarkText(i))
            return i;
    }
    return -1;
}

FormCheck::FormCheck(coursedata::PageObject& currentObject, const DialogSettings& settings,
                     core::CommonDialogs* dialogs, contracts::VoiceCommandHub* voice, QWidget* parent)
    : SkinnedDialog(SkinnedDialogKind::FormCheck, currentObject, settings, voice, parent), dialogs_(dialogs) {
    // Without tracking, Qt sends moves only while a button is held, and the hover colour would not
    // follow the pointer. The labels need it as well as the dialog.
    setMouseTracking(true);
    for (int i = 0; i < static_cast<int>(signs.size()); ++i) {
        auto* sign = new QLabel(signSymbol(i), this);
        sign->setObjectName(QStringLiteral("Signs%1").arg(i));
        sign->setGeometry(QRect(SignPlaces[i], QSize(SignSide, SignSide)));
        sign->setAlignment(Qt::AlignCenter);
        sign->setFont(symbolFont(SignPoints));
        sign->setMouseTracking(true);
        setTextColor(sign, PlainColour);
        signs[static_cast<std::size_t>(i)] = sign;
    }
    signsSample = new QLabel(this);
    signsSample->setObjectName(QStringLiteral("SignsSample"));
    signsSample->move(SampleSquare);
    connect(this, &SkinnedDialog::myButtonsClick, this, &FormCheck::myButtonsClickAt);
    // Loading comes last because setUpDialog fills the sign and sample labels made above.
    formLoad();
}

// Loading, after the skin: the sample from the record, the transparent back, the size option
// and the chosen sign.
void FormCheck::setUpDialog() {
    const coursedata::PageObject& record = currentObject();
    color_ = record.color;
    backColor_ = record.backColor == Transparent ? WhiteColour : record.backColor;
    if (record.backColor == Transparent) {
        if (skins::Button* toggle = skinButton("MyCheckButton", 0)) {
            toggle->setIsButtonDown(true);
            toggle->setValue(1);
        }
        disableBackcolorButton(true);
    }
    // A size outside the three presses no option. With 20, for example, the sample is drawn at 20
    // and OK leaves 20 in the record unless an option is clicked.
    for (int i = 0; i < static_cast<int>(CheckMarkSizes.size()); ++i) {
        if (record.font.fontSize != CheckMarkSizes[static_cast<std::size_t>(i)])
            continue;
        if (skins::Button* option = skinButton("MyOptionButtons", i))
            option->setValue(1);
        chosenOption_ = i;
    }
    sampleSize_ = record.font.fontSize;
    const int sign = checkMarkSignOf(coursedata::fieldText(record.text));
    // For an unknown text chosenSign_ stays 0, a valid index for signsClick, while sampleSign_
    // stays -1 and the sample is empty.
    if (sign >= 0) {
        signs[static_cast<std::size_t>(sign)]->setEnabled(false);
        chosenSign_ = sign;
        sampleSign_ = sign;
    }
    // The text and font must be set first, since centreSample measures the label by them.
    showSample();
    centreSample();
}

// A skin without the toggle counts as an opaque back.
bool FormCheck::transparent() const {
    const skins::Button* toggle = skinButton("MyCheckButton", 0);
    return toggle != nullptr && toggle->isButtonDown();
}

void FormCheck::showSample() {
    signsSample->setText(sampleSign_ >= 0 ? signSymbol(sampleSign_) : QString());
    signsSample->setFont(symbolFont(sampleSize_));
    setRecordColor(signsSample, QPalette::WindowText, color_);
    setRecordColor(signsSample, QPalette::Window, backColor_);
    // Only the filling is switched off; backColor_ is kept, so the same colour returns when the
    // transparency is removed.
    signsSample->setAutoFillBackground(!transparent());
}

// The sample takes its caption's size and is centred in its square (halves rounded down).
void FormCheck::centreSample() {
    signsSample->adjustSize();
    // A sample 30 wide and 20 high goes to x = 313 + 9 = 322 and y = 90 + 14 = 104.
    signsSample->move(SampleSquare.x() + (SampleSide - signsSample->width()) / 2,
                      SampleSquare.y() + (SampleSide - signsSample->height()) / 2);
}

void FormCheck::signsClick(int index) {
    // The old sign is enabled before the new one is disabled, so a click on the sign already
    // chosen leaves it disabled.
    signs[static_cast<std::size_t>(chosenSign_)]->setEnabled(true);
    signs[static_cast<std::size_t>(index)]->setEnabled(false);
    chosenSign_ = index;
    sampleSign_ = index;
    showSample();
}

void FormCheck::signsMouseMove(int index) {
    if (index == chosenSign_)
        return;
    // The earlier sign must turn black while hoveredSign_ still points to it; otherwise two signs
    // could stay red.
    if (index != hoveredSign_)
        removeMouseMoveSelection();
    setTextColor(signs[static_cast<std::size_t>(index)], HoveredColour);
    hoveredSign_ = index;
}

void FormCheck::removeMouseMoveSelection() {
    QLabel* sign = signs[static_cast<std::size_t>(hoveredSign_)];
    // Called on nearly every mouse move, so the palette is set only when the colour really
    // differs.
    if (sign->palette().color(QPalette::WindowText) != PlainColour)
        setTextColor(sign, PlainColour);
}

void FormCheck::arrayButtonClick(const char* array, int index) {
    // The array names are compared by their characters, as equal names may have different
    // addresses.
    if (std::strcmp(array, "MyOptionButtons") == 0)
        optionClick(index);
    else if (std::strcmp(array, "MyCheckButton") == 0)
        transparencyClick();
}

// A click on size option `index`: the option pressed before is released; the sample takes
// the size.
void FormCheck::optionClick(int index) {
    if (index != chosenOption_) {
        if (skins::Button* before = skinButton("MyOptionButtons", chosenOption_))
            before->setValue(0);
        chosenOption_ = index;
    }
    sampleSize_ = CheckMarkSizes[static_cast<std::size_t>(index)];
    showSample();
    centreSample();
}

void FormCheck::transparencyClick() {
    // Reads the toggle itself, so the toggle must have switched before this runs.
    disableBackcolorButton(transparent());
    showSample();
}

// The back-colour button's disabled or at-rest bitmap, and its state.
void FormCheck::disableBackcolorButton(bool disable) {
    skins::Button* back = skinButton("MyButtons", 1);
    if (back == nullptr)
        return;
    const QImage picture = libraryPicture(disable ? QStringLiteral("MainForm_Tools_Check_BackColor_Disable")
                                                  : QStringLiteral("MainForm_Tools_Check_BackColor_UP"));
    // A missing picture leaves the present one, but the button's state is still set.
    if (!picture.isNull())
        back->setPicture(picture);
    back->setEnabled(!disable);
}

void FormCheck::myButtonsClickAt(int index) {
    colourDialogButtonClick(
        index, [this](bool back) { chooseColor(back); }, [this] { okSteps(); });
}

// The colour dialog starts at the stored colour; a cancelled one leaves the sample.
void FormCheck::chooseColor(bool back) {
    const coursedata::PageObject& record = currentObject();
    // The start colour comes from the record, so a second opening does not start at a colour
    // chosen since loading.
    if (const std::optional<qint32> chosen =
            askColor(dialogs_, back ? record.backColor : record.color, this)) {
        (back ? backColor_ : color_) = *chosen;
        showSample();
    }
    removeMouseMoveSelection();
}

void FormCheck::okSteps() {
    coursedata::PageObject& record = currentObject();
    for (int i = 0; i < static_cast<int>(CheckMarkSizes.size()); ++i) {
        const skins::Button* option = skinButton("MyOptionButtons", i);
        // The first pressed option gives the size; with none pressed the stored size stays.
        if (option != nullptr && option->value() != 0) {
            record.font.fontSize = CheckMarkSizes[static_cast<std::size_t>(i)];
            break;
        }
    }
    record.color = color_;
    // The reverse of loading: a pressed toggle stores -1. A record that came with -1 and had only
    // its toggle released gets WhiteColour.
    record.backColor = transparent() ? Transparent : backColor_;
    record.text = sampleSign_ >= 0 ? checkMarkText(sampleSign_) : QString();
    closeWithOk();
}

int FormCheck::signIndexOf(const QObject* watched) const {
    for (int i = 0; i < static_cast<int>(signs.size()); ++i) {
        if (watched == signs[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

// The signs: a click chooses, a move hovers; a move over a skinned button takes the red away.
bool FormCheck::eventFilter(QObject* watched, QEvent* event) {
    const int sign = signIndexOf(watched);
    if (sign >= 0) {
        // Returning true ends the event here, so the base class does not see presses and moves on
        // the signs.
        if (event->type() == QEvent::MouseButtonPress) {
            signsClick(sign);
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            signsMouseMove(sign);
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && qobject_cast<skins::Button*>(watched) != nullptr) {
        removeMouseMoveSelection();
    }
    return SkinnedDialog::eventFilter(watched, event);
}

void FormCheck::mouseMoveEvent(QMouseEvent* event) {
    // The pointer is on the dialog's own surface, so no sign is hovered any more.
    removeMouseMoveSelection();
    SkinnedDialog::mouseMoveEvent(event);
}

}  // namespace editor
