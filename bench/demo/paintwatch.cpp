#include "demo/paintwatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace benchdemo {

PaintWatch::PaintWatch(std::function<bool(const QWidget&)> isWatched) : isWatched_(std::move(isWatched)) {
    QCoreApplication::instance()->installEventFilter(this);
}

std::function<bool(const QWidget&)> PaintWatch::windowNamed(const QString& name) {
    return [name](const QWidget& widget) { return widget.isWindow() && widget.objectName() == name; };
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || passStart_ || !watched->isWidgetType() ||
        !isWatched_(*static_cast<QWidget*>(watched)))
        return false;
    // A paint pass paints a window's widgets one after the other and puts them on the screen
    // in one go; a zero timer runs once the pass is over.
    passStart_ = Clock::now();
    QTimer::singleShot(0, this, [this] {
        lastPassStart_ = passStart_;
        passStart_.reset();
        lastPainted_ = Clock::now();
        if (onPainted)
            onPainted();
    });
    return false;
}

std::optional<Clock::time_point> PaintWatch::waitForPaintAfter(Clock::time_point since, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!lastPassStart_ || *lastPassStart_ < since) {
        if (Clock::now() > deadline)
            return std::nullopt;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return lastPainted_;
}

}  // namespace benchdemo
