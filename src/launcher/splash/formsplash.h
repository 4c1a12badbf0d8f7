#pragma once
#include <functional>

#include "launcher/splash/splashpulse.h"
#include "skins/windows/picturewidget.h"

class QTimer;

namespace launcher {

// `FormSplash`, the splash at start-up: a window without frame or task-bar entry showing either
// the product-line logo (cut to its shape) or the "Persian" picture, its opacity pulsing. It
// closes after 8 s (logo) or 4 s (picture), on a click or on Esc; outside the product-line
// packs its closing opens the start page.
// The pulse, the closing times and the logo's shape are splashpulse.h's; the window shows them.
class FormSplash : public skins::PictureWidget {
    Q_OBJECT
public:
    // `pulse` outlives the window: the pulse goes on from where the last showing left it.
    // `closed` runs once the window has closed, with whether the start page is to be shown.
    FormSplash(SplashPulse& pulse, std::function<void(bool showStartPage)> closed, QWidget* parent = nullptr);

    // `Form_Load`: dresses, sizes and centres the window and starts its timers.
    void formLoad();
    // `Form_Click`: closes the splash (once) and reports it.
    void formClick();

    SplashLook look() const { return look_; }
    skins::PictureWidget& picMainSkin() const { return *picMainSkin_; }
    // The shape the logo window is cut to (empty for the picture, or for a missing logo).
    const QRegion& shape() const { return shape_; }
    QTimer& timer1() const { return *timer1_; }
    QTimer& timer2() const { return *timer2_; }
    bool isClosed() const { return closed_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void timer2Tick();

    SplashPulse& pulse_;
    std::function<void(bool)> onClosed_;
    skins::PictureWidget* picMainSkin_;
    QTimer* timer1_;  // closes the window
    QTimer* timer2_;  // the opacity pulse
    SplashLook look_ = SplashLook::Persian;
    QRegion shape_;
    bool closed_ = false;
};

}  // namespace launcher
