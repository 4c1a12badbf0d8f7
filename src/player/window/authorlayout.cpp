#include "player/window/authorlayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "player/display/pagesurface.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

constexpr int Gap = 2;
constexpr int RowHeight = 25;  // a 23-pixel button and a gap, as the window's design spaces them

// The width a control needs for its whole caption, and never less than the design gave it.
int neededWidth(const QWidget& control) {
    return std::max(control.width(), control.sizeHint().width());
}

// The panel's tools one under the other, as wide as the widest caption; the panel grows to the
// left by what they gained.
void widenPanel(QWidget& panel) {
    const QList<QWidget*> tools = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int width = 0;
    for (const QWidget* tool : tools)
        width = std::max(width, neededWidth(*tool));
    if (width == 0)
        return;
    for (QWidget* tool : tools)
        tool->setGeometry(tool->x(), tool->y(), width, tool->height());
    const int right = panel.x() + panel.width();
    const int panelWidth = std::max(panel.width(), width + 2 * tools.front()->x());
    panel.setGeometry(right - panelWidth, panel.y(), panelWidth, panel.height());
}

}  // namespace

void placeAuthorControls(PageWindowControls& c) {
    QWidget& panel = *c.picture1;
    widenPanel(panel);
    const QRect page = c.pictureMain->geometry();
    const std::initializer_list<QWidget*> column = {
        c.command2,      c.cmdSave, c.cmdControlProps, c.cmdDelCavFile, c.cmdDelExtraControls,
        c.checkReadonly, c.cmdPrev, c.cmdNext,         c.cmdShowTags,   c.textVscrollValue};
    // The file name last chosen, the meaning of the line last pointed at and the audio position
    // stand round the page's foot in the window's design, where the large layout's page, the
    // default style's tool row, volume and audio slider reach over them.
    const std::initializer_list<QWidget*> readOuts = {c.text1, c.labelMeaning2, c.labelPos};
    int width = 0;
    for (const QWidget* control : column)
        width = std::max(width, neededWidth(*control));
    const int left = panel.x() - Gap - width;
    int top = panel.y() + RowHeight;
    const auto joinColumn = [&](QWidget* control) {
        control->setGeometry(left, top, width, control->height());
        // Over the page a caption without a ground of its own (the "ReadOnly" box's) would
        // mingle with the page's text.
        control->setAutoFillBackground(true);
        top += RowHeight;
    };
    // A hidden control covers nothing; one a skin placed clear of the panel and the page keeps
    // its place.
    for (QWidget* control : column) {
        const QRect place = control->geometry();
        if (!control->isHidden() && (place.intersects(panel.geometry()) || place.intersects(page)))
            joinColumn(control);
    }
    for (QWidget* control : readOuts) {
        if (!control->isHidden())
            joinColumn(control);
    }
    // The audio position reads like the boxes above it, dark on light, not on the window's black.
    c.labelPos->setBackgroundRole(QPalette::Base);
    c.labelPos->setForegroundRole(QPalette::Text);
}

}  // namespace player
