#pragma once
#include <QImage>
#include <QRegion>
#include <QtGlobal>

namespace launcher {

// The splash window's opacity pulse: it fades in from 0 to 250 in steps of 10, fades out to 0
// again and repeats. The values are kept for the run, so a second showing goes on from where
// the first one stopped.
struct SplashPulse {
    qint16 alpha = 0;
    bool fadingOut = false;
};

// One step of the pulse (every 10 ms): the opacity never leaves 0..250.
SplashPulse nextSplashPulse(SplashPulse pulse);

// The window opacity Qt takes for a pulse value (0..255 mapped to 0..1).
double splashOpacity(qint16 alpha);

// The two looks of the splash: the product-line logo, cut to its shape, or the "Persian" picture.
enum class SplashLook { Logo, Persian };

// How long the splash stays open by itself: 8 s for the logo, 4 s for the picture.
int splashCloseMilliseconds(SplashLook look);

// The logo's shape: every pixel of the colour of its top-left pixel is cut away. The region holds
// the pixels that are kept (what QWidget::setMask takes); an empty logo gives an empty region.
QRegion splashShape(const QImage& logo);

}  // namespace launcher
