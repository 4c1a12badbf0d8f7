/*
 * Puts a picture behind a control by making it the background brush of the widget that is really
 * painted. A keeper object, made a child of the control, holds the earlier look and the scroll
 * connections. Each call first undoes the previous one through that keeper, so pictures can be
 * changed or removed in any order.
 */
#include "skins/drawing/transparentbackground.h"

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>

namespace skins {
namespace {

// The keeper class has no Q_OBJECT, so the search finds it by this name and not by its type.
constexpr const char* keeperName = "skinsTransparentBackground";

// Remembers how the painted widget looked before, and holds the scroll connections; it lives
// as a child of the control, so it goes with it.
class BackgroundKeeper : public QObject {
public:
    // Must be built before the palette is changed, since it records the look to go back to.
    BackgroundKeeper(QWidget* control, QWidget* painted)
        : QObject(control),
          painted_(painted),
          palette_(painted->palette()),
          autoFill_(painted->autoFillBackground()) {
        setObjectName(keeperName);
    }
    ~BackgroundKeeper() override {
        // The connections run from bar to view and would outlast this object if not cut here.
        for (const QMetaObject::Connection& connection : connections_)
            disconnect(connection);
    }
    void restore() {
        painted_->setPalette(palette_);
        painted_->setAutoFillBackground(autoFill_);
    }
    void repaintOnScroll(QAbstractScrollArea* area) {
        QWidget* view = area->viewport();
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
            connections_.push_back(connect(bar, &QScrollBar::valueChanged, view, [view] { view->update(); }));
    }

private:
    QWidget* painted_;
    QPalette palette_;
    bool autoFill_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace

void setTransparentBackground(QWidget* control, const QImage& picture) {
    if (!control)
        return;
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    // Restoring before the new keeper is made lets that one record the original look, not the last
    // picture.
    if (auto* old = control->findChild<BackgroundKeeper*>(keeperName, Qt::FindDirectChildrenOnly)) {
        old->restore();
        delete old;
    }
    if (picture.isNull())
        return;

    // A scroll area draws its content on the viewport, so the brush belongs there.
    QWidget* painted = area ? area->viewport() : control;
    auto* keeper = new BackgroundKeeper(control, painted);
    const QBrush brush(QPixmap::fromImage(picture));
    QPalette palette = painted->palette();
    // Setting all three groups keeps the picture when the window loses focus or the control is
    // disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base, brush);
        palette.setBrush(group, QPalette::Window, brush);
    }
    painted->setPalette(palette);
    painted->setAutoFillBackground(true);
    if (area)
        keeper->repaintOnScroll(area);
}

}  // namespace skins
