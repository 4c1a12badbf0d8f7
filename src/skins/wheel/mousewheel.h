#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "skins/wheel/wheelaccumulator.h"

namespace skins {

// `MouseWheel`: a small control a window places once (hidden) to learn of wheel turns over
// the window and of the window being moved or resized, and of the cursor entering and
// leaving the control. It watches its own events and those of its host window (the window
// it sits on) without changing how either handles them; it stops when it is destroyed.
//
// Wheel turns count in notches: `mouseWheel` is raised for every whole notch reached,
// `Distance` 1 for one notch away from the user, -1 toward; small deltas add up.
// The window system does not say when a move or resize ends, so "Finished " comes once the
// window has stood still for FinishDelayMs.
// Its size is always ControlSize × ControlSize pixels.
class MouseWheel : public QWidget {
    Q_OBJECT
public:
    static constexpr int ControlSize = 32;
    static constexpr int FinishDelayMs = 300;

    explicit MouseWheel(QWidget* parent = nullptr);
    ~MouseWheel() override;

    QWidget* host() const { return host_; }

signals:
    void mouseEnter();
    void mouseLeave();
    void mouseWheel(int distance);
    void status(const QString& sStatus);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchHost();
    void hostChanged(bool moved);
    void finishChange();

    QPointer<QWidget> host_;
    WheelAccumulator wheel_;
    bool inside_ = false;
    bool lastChangeWasMove_ = false;
    QTimer finishTimer_;
};

}  // namespace skins
