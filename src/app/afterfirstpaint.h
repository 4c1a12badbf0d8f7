#pragma once
#include <QObject>
#include <functional>

class QWidget;

namespace app {

// Runs `then` once, when the first paint pass that painted one of the windows `isWanted` picks
// is over: the learner sees that window, and what runs next does not hold its first picture
// back.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(std::function<bool(const QWidget& window)> isWanted, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QWidget&)> isWanted_;
    std::function<void()> then_;
};

}  // namespace app
