/*
 * Draws a row of tabs and the page frame into picture1_, which paintEvent copies to the widget.
 * tabPrint is the centre: it picks the tab from a column, redraws the row, then the captions, then
 * the frame. A press, a resize and a pending repaint all go through it. repaintPending_ asks the
 * next paint event for a full redraw; otherwise the picture is shown as it stands.
 */
#include "skins/tabstrip/tabbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "skins/controls/olecolor.h"
#include "skins/tabstrip/tabstripdrawing.h"

namespace skins {

namespace {
// The strip's background: the system's window background.
constexpr quint32 WindowBackground = 0x80000005;
}  // namespace

TabButton::TabButton(QWidget* parent) : QWidget(parent) {
    picture1_ = QImage(size(), QImage::Format_RGB32);
    picture1_.fill(colorFromOle(WindowBackground));
}

void TabButton::setTabTotal(quint8 total) {
    state_.setTabTotal(total);
}

void TabButton::setTabCurrent(quint8 current) {
    // Changes the state only; the picture follows at the next refresh().
    state_.setTabCurrent(current);
}

quint8 TabButton::tabPrint(int x, int /*y*/) {
    const int selected = state_.hitTest(x);
    if (selected != 0) {
        // A disabled tab draws nothing.
        if (state_.disabledFlag(selected).value_or(true))
            return quint8(selected);
        // The outlines differ with the selection, so the old ones are wiped first. This takes the
        // frame with it, which printExtraLines draws again at the end.
        picture1_.fill(colorFromOle(WindowBackground));
        drawTabRow(picture1_, selected, state_.tabTotal());
        setTabCurrent(quint8(selected));
    }
    drawTabCaptions(picture1_, state_, selected, font(), colorFromOle(olecolor::ButtonText));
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

void TabButton::refresh() {
    repaintPending_ = true;
    update();
}

void TabButton::showPicture1() {
    if (!inPaint_)
        update();
}

void TabButton::paintEvent(QPaintEvent*) {
    if (repaintPending_) {
        repaintPending_ = false;
        // tabPrint ends in showPicture1, whose update() would ask for another paint from inside
        // this one.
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
        picture1_.fill(colorFromOle(WindowBackground));
    }
    // Every resize shows tab 1 selected, without a tabClick.
    tabPrint(1, 1);
    // The paint that follows redraws the row for the current tab and emits paint().
    repaintPending_ = true;
    emit resized();
}

void TabButton::showEvent(QShowEvent*) {
    repaintPending_ = true;
}

void TabButton::mousePressEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    // Stays 0 for a press below the tab row, which leaves the picture untouched.
    quint8 tab = 0;
    if (point.y() < TabStripState::RowHeight)
        tab = tabPrint(int(std::lrint(point.x())), int(std::lrint(point.y())));
    // A press on a disabled tab changes nothing and raises nothing; 0 is raised too.
    if (!state_.isDisabled(tab))
        emit tabClick(tab);
}

}  // namespace skins
