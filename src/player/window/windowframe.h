#pragma once
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

class QMouseEvent;
class QWidget;

namespace platform {
class WaveOutVolume;
}
namespace skins {
class WindowDragger;
}

namespace player {

struct PageContext;
struct PageWindowControls;

// The page window's frame: dragging the borderless window by its background, the double-click
// that restores its height, the unit header animation, the hover film strip of an object,
// activation and painting.
class WindowFrame : public QObject {
    Q_OBJECT
public:
    // The cursor position on the screen (QCursor::pos by default; tests give their own).
    using CursorSource = std::function<QPoint()>;

    WindowFrame(QWidget& window, PageWindowControls& controls, PageContext& context,
                QObject* parent = nullptr);

    void setCursorSource(CursorSource source);
    void setWaveOutVolume(const platform::WaveOutVolume* volume) { volume_ = volume; }

    // Dragging: a press of any button on the background, the 5 ms follow, the release. A
    // minimised, maximised or full-screen window stays where it is.
    void formMouseDown(const QMouseEvent& event);
    void timerMoveTick();
    void formMouseUp();
    bool dragging() const;

    // `Form_DblClick`: the window becomes 768 pixels high. A window that cannot be sized
    // (minimised, maximised or full screen) keeps its size, as the form refused the change.
    void formDblClick();

    // The unit animation: opening a unit starts it again (and reads its picture); it stops
    // after its eleventh tick.
    void restartUnitAnimation();
    void timerAnimationTick();
    int animationStep() const { return animationStep_; }

    // `Form_Paint`: the ended animation draws its picture again; the volume bar shows the
    // wave-out volume (loud at the top).
    void formPaint();

    // `Form_Activate`: a minimised window comes back maximised (full screen where it was fitted
    // to the screen); in the product-line packs the window's own voice words (`VoiceWords`) are
    // gathered. The words to register, when voice commands are on; nothing otherwise.
    std::optional<QString> formActivate(const QString& tabPageWords);
    const QString& voiceWords() const { return voiceWords_; }

    // `TimerMoveAnimate`: the next frame of the hover film strip of `CurrentObject`.
    void timerMoveAnimateTick();
    int filmFrame() const { return filmFrame_; }

    // `FormMain.Myloadpicture`: the picture of that name from the edition resource library.
    static QImage myloadpicture(const QString& pictureName);

private:
    QWidget& window_;
    PageWindowControls& controls_;
    PageContext& context_;
    skins::WindowDragger* drag_;
    const platform::WaveOutVolume* volume_ = nullptr;
    int animationStep_ = 0;
    int filmFrame_ = 0;
    QImage headerPicture_;  // "Mainform_Corvelle" of the edition library
    QString voiceWords_;
};

}  // namespace player
