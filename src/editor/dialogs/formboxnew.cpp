#include "editor/dialogs/formboxnew.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "editor/dialogs/dialogpaint.h"
#include "editor/dialogs/textsample.h"
#include "skins/button/button.h"

namespace editor {
namespace {

using T = coursedata::PageObjectType;

constexpr int StripWidth = 274;
constexpr int StripHeight = 21;
constexpr int StripTops[] = {56, 84, 112, 140};
constexpr QRect SolidBoxPlace(27, 176, 32, 13);
const QColor Marked(0, 255, 0);
const QColor Hovered(255, 0, 0);
const QColor Plain(0, 0, 0);

void showColor(QLabel* swatch, qint32 color) {
    setRecordColor(swatch, QPalette::Window, color);
}

QLabel* swatch(QWidget* parent, const char* name, int left) {
    auto* box = new QLabel(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, 28, 25, 25);
    box->setAutoFillBackground(true);
    return box;
}

}  // namespace

int lineSampleOf(qint16 fontSize) {
    for (int i = 0; i < static_cast<int>(LineThicknessCodes.size()); ++i) {
        if (LineThicknessCodes[static_cast<std::size_t>(i)] == fontSize)
            return i;
    }
    return -1;
}

FormBoxNew::FormBoxNew(coursedata::PageObject& currentObject, const DialogSettings& settings,
                       core::CommonDialogs* dialogs, QWidget* parent)
    : FormBoxNew(SkinnedDialogKind::FormBoxNew, static_cast<quint8>(T::Shape), currentObject, settings,
                 dialogs, parent) {
    formLoad();
}

FormBoxNew::FormBoxNew(SkinnedDialogKind kind, quint8 fillType, coursedata::PageObject& currentObject,
                       const DialogSettings& settings, core::CommonDialogs* dialogs, QWidget* parent)
    : SkinnedDialog(kind, currentObject, settings, nullptr, parent), fillType_(fillType), dialogs_(dialogs) {
    buildControls();
    connect(this, &SkinnedDialog::myButtonsClick, this, &FormBoxNew::myButtonsClickAt);
}

// The strips are centred on the design width (the window takes its background's size only
// after them); each sample lies 3 pixels inside its strip, i + 2 pixels high, centred in height.
void FormBoxNew::buildControls() {
    setMouseTracking(true);
    pictureBorderColour = swatch(this, "Picture1", 112);
    pictureFillColour = swatch(this, "Picture2", 248);
    checkSolid = new QCheckBox(QStringLiteral("Check1"), this);
    checkSolid->setObjectName(QStringLiteral("Check1"));
    // Its design place lies under the skin's Delete button; it stands in the free corner left of
    // OK instead, on the same line.
    checkSolid->setGeometry(SolidBoxPlace);
    checkSolid->setVisible(designMode());
    const int stripLeft = (dialogSkin(kind()).designSize.width() - StripWidth) / 2;
    const QImage strip = libraryPicture(QLatin1String(LineStripPicture));
    for (int i = 0; i < 4; ++i) {
        auto* sign = new QLabel(this);
        sign->setObjectName(QStringLiteral("Signs%1").arg(i));
        sign->setGeometry(stripLeft, StripTops[i], StripWidth, StripHeight);
        if (!strip.isNull())
            sign->setPixmap(QPixmap::fromImage(strip));
        sign->setMouseTracking(true);
        signs[static_cast<std::size_t>(i)] = sign;
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("PictureLine%1").arg(i));
        const int height = i + 2;
        line->setGeometry(stripLeft + 3, StripTops[i] + (StripHeight - height) / 2, StripWidth - 6, height);
        line->setAutoFillBackground(true);
        line->setMouseTracking(true);
        pictureLine[static_cast<std::size_t>(i)] = line;
        paintLine(i, Plain);
    }
}

// On the first showing: the swatches, the fill colour and Solid offered for the fill type only
// (the Solid box shows in design mode and mirrors Solid outside it too), the marked sample.
void FormBoxNew::formActivate() {
    const coursedata::PageObject& record = currentObject();
    color_ = record.color;
    backColor_ = record.backColor;
    showColor(pictureBorderColour, color_);
    showColor(pictureFillColour, backColor_);
    if (record.type != fillType_) {
        if (skins::Button* fill = skinButton("MyButtons", 1)) {
            if (const QImage disabled =
                    libraryPicture(QLatin1String(FillDisabledPicture));
                !disabled.isNull())
                fill->setPicture(disabled);
            fill->setEnabled(false);
        }
        pictureFillColour->setEnabled(false);
        checkSolid->hide();
    } else {
        checkSolid->setVisible(designMode());
        checkSolid->setChecked(record.solid != 0);
    }
    selectedLine_ = lineSampleOf(record.font.fontSize);
    for (int i = 0; i < 4; ++i)
        paintLine(i, i == selectedLine_ ? Marked : Plain);
}

void FormBoxNew::paintLine(int index, const QColor& color) {
    setPaletteColor(pictureLine[static_cast<std::size_t>(index)], QPalette::Window, color);
}

QColor FormBoxNew::lineColor(int index) const {
    return pictureLine[static_cast<std::size_t>(index)]->palette().color(QPalette::Window);
}

void FormBoxNew::markLine(int index) {
    if (selectedLine_ >= 0)
        paintLine(selectedLine_, Plain);
    paintLine(index, Marked);
    selectedLine_ = index;
}

void FormBoxNew::hoverLine(int index) {
    if (index == selectedLine_)
        return;
    if (hoveredLine_ != selectedLine_)
        paintLine(hoveredLine_, Plain);
    paintLine(index, Hovered);
    hoveredLine_ = index;
}

void FormBoxNew::deselectMouseMove() {
    if (hoveredLine_ != selectedLine_)
        paintLine(hoveredLine_, Plain);
}

void FormBoxNew::myButtonsClickAt(int index) {
    colourDialogButtonClick(
        index, [this](bool back) { chooseColor(back); }, [this] { okSteps(); });
}

// The colour dialog starts at the stored colour each time; nothing reaches the record before OK.
void FormBoxNew::chooseColor(bool fill) {
    const coursedata::PageObject& record = currentObject();
    if (const std::optional<qint32> chosen =
            askColor(dialogs_, fill ? record.backColor : record.color, this)) {
        (fill ? backColor_ : color_) = *chosen;
        showColor(fill ? pictureFillColour : pictureBorderColour, *chosen);
    }
    deselectMouseMove();
}

void FormBoxNew::okSteps() {
    coursedata::PageObject& record = currentObject();
    record.lock = false;
    record.color = color_;
    const skins::Button* fill = skinButton("MyButtons", 1);
    if (fill != nullptr && fill->isEnabled())
        record.backColor = backColor_;
    record.solid = checkSolid->isChecked() ? -1 : 0;
    record.font.fontSize =
        selectedLine_ >= 0 ? LineThicknessCodes[static_cast<std::size_t>(selectedLine_)] : -1;
    okExtra();
    closeWithOk();
}

int FormBoxNew::lineIndexOf(const QObject* watched) const {
    for (int i = 0; i < 4; ++i) {
        if (watched == signs[static_cast<std::size_t>(i)] ||
            watched == pictureLine[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

// The samples and strips: a click marks, a double click marks and acts as OK, a move hovers;
// a move over a skinned button takes the red mark away.
bool FormBoxNew::eventFilter(QObject* watched, QEvent* event) {
    const int line = lineIndexOf(watched);
    if (line >= 0) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: markLine(line); return true;
            case QEvent::MouseButtonDblClick:
                markLine(line);
                myButtonsClickAt(2);
                return true;
            case QEvent::MouseMove: hoverLine(line); return true;
            default: break;
        }
    } else if (event->type() == QEvent::MouseMove && qobject_cast<skins::Button*>(watched) != nullptr) {
        deselectMouseMove();
    }
    return SkinnedDialog::eventFilter(watched, event);
}

void FormBoxNew::mouseMoveEvent(QMouseEvent* event) {
    deselectMouseMove();
    SkinnedDialog::mouseMoveEvent(event);
}

FormShapeTip::FormShapeTip(coursedata::PageObject& currentObject, const DialogSettings& settings,
                           core::CommonDialogs* dialogs, QWidget* parent)
    : FormBoxNew(SkinnedDialogKind::FormShapeTip, static_cast<quint8>(T::ShapeTip), currentObject, settings,
                 dialogs, parent) {
    // Above the third strip, which it overlaps at the design places.
    textTip = new QLineEdit(this);
    textTip->setObjectName(QStringLiteral("TextTip"));
    textTip->setGeometry(23, 111, 253, 23);
    textTip->setAlignment(Qt::AlignRight);
    textTip->setLayoutDirection(Qt::RightToLeft);
    QFont tipFont(QStringLiteral("Tahoma"));
    tipFont.setPointSizeF(9.75);
    textTip->setFont(tipFont);
    textTip->raise();
    formLoad();
}

// An existing tip shows the stored text, trailing blanks included; a new one starts empty.
void FormShapeTip::formActivate() {
    FormBoxNew::formActivate();
    textTip->setText(isNew() ? QString() : coursedata::fieldText(currentObject().text));
}

void FormShapeTip::okExtra() {
    currentObject().text = textTip->text().left(1020);
}

}  // namespace editor
