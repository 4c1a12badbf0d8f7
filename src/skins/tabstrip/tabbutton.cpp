#include "skins/tabstrip/tabbutton.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "skins/controls/olecolor.h"
#include "skins/tabstrip/tabstripdrawing.h"

namespace skins {

namespace {
// The strip's background until the control is loaded: the system's window background.
constexpr quint32 WindowBackground = 0x80000005;
}  // namespace

TabButton::TabButton(QWidget* parent)
    : QWidget(parent),
      picture1Back_(WindowBackground),
      backColor_(olecolor::ButtonFace),
      foreColor_(olecolor::ButtonText) {
    picture1_ = QImage(size(), QImage::Format_RGB32);
    picture1_.fill(colorFromOle(picture1Back_));
}

void TabButton::setTabTotal(quint8 total) {
    state_.setTabTotal(total);
    markChanged(QStringLiteral("TabTotal"));
}

void TabButton::setTabCurrent(quint8 current) {
    state_.setTabCurrent(current);
    markChanged(QStringLiteral("TabCurrent"));
}

void TabButton::setTabWidth(qint16 width) {
    state_.setTabWidth(width);
    markChanged(QStringLiteral("TabWidth"));
}

quint8 TabButton::tabPrint(int x, int /*y*/) {
    const int selected = state_.hitTest(x);
    if (selected != 0) {
        // A disabled tab draws nothing, and so does a count loaded without its lists.
        if (state_.disabledFlag(selected).value_or(true))
            return quint8(selected);
        picture1_.fill(colorFromOle(picture1Back_));
        drawTabRow(picture1_, selected, state_.tabTotal());
        setTabCurrent(quint8(selected));
    }
    drawTabCaptions(picture1_, state_, selected, font(), colorFromOle(foreColor_));
    printExtraLines();
    return quint8(selected);
}

bool TabButton::setCaption(quint8 tabNumber, const QString& caption) {
    return state_.setCaption(tabNumber, caption);
}

bool TabButton::setDisable(quint8 tabNumber) {
    return state_.setDisable(tabNumber);
}

void TabButton::printExtraLines() {
    drawSegments(picture1_, extraLineSegments(picture1_.width(), picture1_.height()));
    showPicture1();
}

void TabButton::setBackColor(quint32 colour) {
    backColor_ = colour;
    markChanged(QStringLiteral("BackColor"));
}

void TabButton::setForeColor(quint32 colour) {
    foreColor_ = colour;
    markChanged(QStringLiteral("ForeColor"));
}

void TabButton::setBackStyle(int style) {
    backStyle_ = style;
    markChanged(QStringLiteral("BackStyle"));
}

void TabButton::changeFont(const QFont& changed, const QString& key) {
    setFont(changed);
    markChanged(key);
}

void TabButton::setFontBold(bool on) {
    QFont changed = font();
    changed.setBold(on);
    changeFont(changed, QStringLiteral("FontBold"));
}

void TabButton::setFontItalic(bool on) {
    QFont changed = font();
    changed.setItalic(on);
    changeFont(changed, QStringLiteral("FontItalic"));
}

void TabButton::setFontSize(double points) {
    QFont changed = font();
    if (points > 0)
        changed.setPointSizeF(points);
    changeFont(changed, QStringLiteral("FontSize"));
}

void TabButton::setFontName(const QString& name) {
    QFont changed = font();
    if (!name.isEmpty())
        changed.setFamily(name);
    changeFont(changed, QStringLiteral("FontName"));
}

int TabButton::textWidth(const QString& text) const {
    return fontMetrics().size(0, text).width();
}

int TabButton::textHeight(const QString& text) const {
    return fontMetrics().size(0, text).height();
}

void TabButton::refresh() {
    repaintPending_ = true;
    update();
}

QFont TabButton::ambientFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void TabButton::readProperties(const PropertyBag& bag) {
    backColor_ = bag.readProperty(QStringLiteral("BackColor"), olecolor::ButtonFace).toUInt();
    foreColor_ = bag.readProperty(QStringLiteral("ForeColor"), olecolor::ButtonText).toUInt();
    setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    setFont(bag.readProperty(QStringLiteral("Font"), ambientFont()).value<QFont>());
    backStyle_ = bag.readProperty(QStringLiteral("BackStyle"), 1).toInt();
    borderStyle_ = bag.readProperty(QStringLiteral("BorderStyle"), 0).toInt();
    currentX_ = bag.readProperty(QStringLiteral("CurrentX"), 0.0).toDouble();
    currentY_ = bag.readProperty(QStringLiteral("CurrentY"), 0.0).toDouble();
    setFontBold(bag.readProperty(QStringLiteral("FontBold"), false).toBool());
    setFontItalic(bag.readProperty(QStringLiteral("FontItalic"), false).toBool());
    setFontSize(bag.readProperty(QStringLiteral("FontSize"), 10.0).toDouble());
    setFontName(bag.readProperty(QStringLiteral("FontName"), QStringLiteral("Arial")).toString());
    rightToLeft_ = bag.readProperty(QStringLiteral("RightToLeft"), false).toBool();
    // ScaleMode, ScaleHeight and ScaleWidth: the surface always measures in pixels at the
    // control's own size, so their stored values have nothing to set.
    state_.loadTabTotal(quint8(bag.readProperty(QStringLiteral("TabTotal"), 0).toUInt()));
    state_.setTabCurrent(quint8(bag.readProperty(QStringLiteral("TabCurrent"), 0).toUInt()));
    state_.setTabWidth(qint16(bag.readProperty(QStringLiteral("TabWidth"), 0).toInt()));
    picture1Back_ = backColor_;
    picture1_.fill(colorFromOle(picture1Back_));
}

void TabButton::writeProperties(PropertyBag& bag) {
    bag.writeProperty(QStringLiteral("BackColor"), backColor_, olecolor::ButtonFace);
    bag.writeProperty(QStringLiteral("ForeColor"), foreColor_, olecolor::ButtonText);
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
    bag.writeProperty(QStringLiteral("Font"), font(), ambientFont());
    bag.writeProperty(QStringLiteral("BackStyle"), backStyle_, 1);
    bag.writeProperty(QStringLiteral("BorderStyle"), borderStyle_, 0);
    bag.writeProperty(QStringLiteral("CurrentX"), currentX_, 0.0);
    bag.writeProperty(QStringLiteral("CurrentY"), currentY_, 0.0);
    bag.writeProperty(QStringLiteral("FontBold"), fontBold(), false);
    bag.writeProperty(QStringLiteral("FontItalic"), fontItalic(), false);
    bag.writeProperty(QStringLiteral("FontSize"), fontSize(), 0.0);
    bag.writeProperty(QStringLiteral("FontName"), fontName(), QString());
    bag.writeProperty(QStringLiteral("RightToLeft"), rightToLeft_, false);
    bag.writeProperty(QStringLiteral("ScaleMode"), scaleMode(), 3);
    bag.writeProperty(QStringLiteral("ScaleHeight"), double(scaleHeight()), 3600.0);
    bag.writeProperty(QStringLiteral("ScaleWidth"), double(scaleWidth()), 4800.0);
    bag.writeProperty(QStringLiteral("TabTotal"), uint(state_.tabTotal()), 0u);
    bag.writeProperty(QStringLiteral("TabCurrent"), uint(state_.tabCurrent()), 0u);
    bag.writeProperty(QStringLiteral("TabWidth"), int(state_.tabWidth()), 0);
    state_.sizeLists();
}

void TabButton::showPicture1() {
    if (!inPaint_)
        update();
}

void TabButton::paintEvent(QPaintEvent*) {
    if (repaintPending_) {
        repaintPending_ = false;
        inPaint_ = true;
        // The middle of the current tab's cell (tab 1 while none is current).
        tabPrint(TabStripState::CellWidth * state_.tabCurrent() - 33, 1);
        inPaint_ = false;
        emit paint();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, picture1_);
}

void TabButton::resizeEvent(QResizeEvent*) {
    if (picture1_.size() != size()) {
        picture1_ = QImage(size(), QImage::Format_RGB32);
        picture1_.fill(colorFromOle(picture1Back_));
    }
    // Every resize shows tab 1 selected, without a tabClick.
    tabPrint(1, 1);
    repaintPending_ = true;
    emit resized();
}

void TabButton::showEvent(QShowEvent*) {
    repaintPending_ = true;
}

void TabButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        markChanged(QStringLiteral("Enabled"));
    else if (event->type() == QEvent::FontChange)
        markChanged(QStringLiteral("Font"));
    QWidget::changeEvent(event);
}

void TabButton::mousePressEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    quint8 tab = 0;
    if (point.y() < TabStripState::RowHeight)
        tab = tabPrint(int(std::lrint(point.x())), int(std::lrint(point.y())));
    // A press on a disabled tab changes nothing and raises nothing; 0 is raised too.
    if (!state_.isDisabled(tab))
        emit tabClick(tab);
}

}  // namespace skins
