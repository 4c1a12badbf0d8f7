#pragma once
#include <QObject>
#include <QTimer>

namespace skins {

// A control's timer as the old toolkit had it: switched on and off apart from its
// interval, and an interval of 0 gives no ticks until another interval is set.
class ControlTimer : public QObject {
    Q_OBJECT
public:
    ControlTimer(int intervalMs, QObject* parent);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    // A new interval starts the count again; the same interval leaves it running.
    void setInterval(int intervalMs);
    // Enabled with an interval above 0.
    bool isTicking() const { return timer_.isActive(); }

signals:
    void timeout();

private:
    void apply();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 0;
};

}  // namespace skins
