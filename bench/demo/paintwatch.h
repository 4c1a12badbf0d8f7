#pragma once
// When a window was last shown on the screen: the end of the last paint pass that painted a
// widget, as the learner would see it.
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace benchdemo {

using Clock = std::chrono::steady_clock;

class PaintWatch : public QObject {
public:
    // Watches the widgets `isWatched` picks, everywhere in the application (a window that
    // does not exist yet is seen as soon as it is painted).
    explicit PaintWatch(std::function<bool(const QWidget&)> isWatched);
    // Watches the top-level windows of that object name.
    static std::function<bool(const QWidget&)> windowNamed(const QString& name);

    // The end of the last paint pass that painted a watched widget; nothing before the first.
    std::optional<Clock::time_point> lastPainted() const { return lastPainted_; }

    // Runs events until a paint pass that began after `since` has painted a watched widget;
    // that pass's end, or nothing after `timeoutMs`.
    std::optional<Clock::time_point> waitForPaintAfter(Clock::time_point since, int timeoutMs = 20000);

    // Called at the end of each paint pass that painted a watched widget.
    std::function<void()> onPainted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QWidget&)> isWatched_;
    std::optional<Clock::time_point> passStart_;  // of a pass that painted a watched widget
    std::optional<Clock::time_point> lastPainted_;
    std::optional<Clock::time_point> lastPassStart_;
};

}  // namespace benchdemo
