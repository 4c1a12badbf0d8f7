/*
 * Runs a QTimer only while the control is enabled with an interval above 0; both setters store
 * their value, then let one shared step start or stop it.
 */
#include "skins/controls/controltimer.h"

namespace skins {

ControlTimer::ControlTimer(int intervalMs, QObject* parent) : QObject(parent), interval_(intervalMs) {
    connect(&timer_, &QTimer::timeout, this, &ControlTimer::timeout);
}

void ControlTimer::setEnabled(bool on) {
    if (on == enabled_)
        return;
    enabled_ = on;
    apply();
}

void ControlTimer::setInterval(int intervalMs) {
    if (intervalMs == interval_)
        return;
    interval_ = intervalMs;
    apply();
}

void ControlTimer::apply() {
    // Starting a running QTimer restarts its count.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

}  // namespace skins
