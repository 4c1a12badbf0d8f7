#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "skins/transitions/transitionframes.h"

// Shows a transition on a surface: each step's frame goes to the surface, and the effect's
// pause follows the steps that have one.
namespace skins {

class TransitionDriver : public QObject {
    Q_OBJECT
public:
    // Shows one frame; a widget stores it and repaints at once (QWidget::repaint), because
    // `playTransition` handles no window events until the effect ends.
    using ShowFrame = std::function<void(const QImage& frame)>;

    explicit TransitionDriver(ShowFrame showFrame, QObject* parent = nullptr);
    ~TransitionDriver() override;

    // The order of the dissolve's blocks; the program's shared generator by default.
    void setRandomSource(RandomSource random);

    // Runs the whole effect before it returns, pausing `delayMs` after each step that has a
    // pause without handling window events (the page window's way: its objects are drawn
    // after the transition). A delay of 0 or less runs without pauses.
    void playTransition(const QImage& from, const QImage& to, int effect, int delayMs);

    // Starts the effect and returns; a timer paces the steps and `finished` follows the last
    // frame. A transition still running is finished first.
    void start(const QImage& from, const QImage& to, int effect, int delayMs);
    // Shows the remaining steps at once.
    void finishNow();
    bool isRunning() const { return frames_ != nullptr; }

signals:
    void finished();

private:
    // Shows steps up to the next pause; at the end, finishes.
    void runUntilPause();
    void finish();

    ShowFrame showFrame_;
    RandomSource random_;
    std::unique_ptr<TransitionFrames> frames_;
    QTimer timer_;
    int delayMs_ = 0;
};

}  // namespace skins
