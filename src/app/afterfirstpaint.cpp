#include "app/afterfirstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace app {

AfterFirstPaint::AfterFirstPaint(std::function<bool(const QWidget& window)> isWanted, std::function<void()> then)
    : isWanted_(std::move(isWanted)), then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
        !isWanted_(*static_cast<QWidget*>(watched)))
        return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // A paint pass paints a window's widgets one after the other: a zero timer runs once the
    // pass is over.
    QTimer::singleShot(0, this, then_);
    return false;
}

}  // namespace app
