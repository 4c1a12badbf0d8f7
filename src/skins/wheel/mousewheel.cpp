/*
 * Turns events of the control and of its host window into signals. The control's own events give
 * entering and leaving, while a filter on the host gives wheel turns, moves and resizes. Moves and
 * resizes share one single-shot timer, and the last kind seen decides the closing text.
 */
#include "skins/wheel/mousewheel.h"

#include <QWheelEvent>

namespace skins {

MouseWheel::MouseWheel(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFixedSize(ControlSize, ControlSize);
    finishTimer_.setSingleShot(true);
    finishTimer_.setInterval(FinishDelayMs);
    connect(&finishTimer_, &QTimer::timeout, this, &MouseWheel::finishChange);
    watchHost();
}

MouseWheel::~MouseWheel() {
    // The pointer clears itself if the host is destroyed first.
    if (host_)
        host_->removeEventFilter(this);
}

void MouseWheel::watchHost() {
    QWidget* host = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    // A new parent inside the same window keeps the filter and the part of a notch gathered so
    // far.
    if (host == host_)
        return;
    if (host_)
        host_->removeEventFilter(this);
    host_ = host;
    wheel_.reset();
    if (host_)
        host_->installEventFilter(this);
}

bool MouseWheel::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
            // Entering is told by the first move, which mouse tracking delivers without a pressed
            // button.
            if (!inside_) {
                inside_ = true;
                emit mouseEnter();
            }
            break;
        case QEvent::Leave:
            if (inside_) {
                inside_ = false;
                emit mouseLeave();
            }
            break;
        case QEvent::ParentChange: watchHost(); break;
        default: break;
    }
    return QWidget::event(event);
}

bool MouseWheel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != host_)
        return false;
    switch (event->type()) {
        case QEvent::Wheel: {
            const int notches = wheel_.add(static_cast<QWheelEvent*>(event)->angleDelta().y());
            if (notches != 0)
                emit mouseWheel(notches);
            break;
        }
        case QEvent::Move:
            if (host_->isVisible())
                hostChanged(true);
            break;
        case QEvent::Resize:
            if (host_->isVisible())
                hostChanged(false);
            break;
        default: break;
    }
    // False lets the host handle the event as usual.
    return false;
}

void MouseWheel::hostChanged(bool moved) {
    lastChangeWasMove_ = moved;
    // Starting again restarts the wait, so a long drag finishes once.
    finishTimer_.start();
    emit status(moved ? QStringLiteral("Form is moving...") : QStringLiteral("Form is sizing..."));
}

void MouseWheel::finishChange() {
    emit status(QStringLiteral("Finished ") +
                (lastChangeWasMove_ ? QStringLiteral("moving.") : QStringLiteral("sizing.")));
}

}  // namespace skins
