#include "launcher/splash/splashpulse.h"

#include <QBitmap>

namespace launcher {

namespace {

constexpr qint16 PulseStep = 10;
constexpr qint16 PulseTop = 250;
constexpr int LogoCloseMs = 8000;
constexpr int PictureCloseMs = 4000;

}  // namespace

SplashPulse nextSplashPulse(SplashPulse pulse) {
    const int next = pulse.alpha + (pulse.fadingOut ? -PulseStep : PulseStep);
    if (next > PulseTop)
        return {PulseTop, true};
    if (next < 0)
        return {0, false};
    return {static_cast<qint16>(next), pulse.fadingOut};
}

double splashOpacity(qint16 alpha) {
    return alpha / 255.0;
}

int splashCloseMilliseconds(SplashLook look) {
    return look == SplashLook::Logo ? LogoCloseMs : PictureCloseMs;
}

QRegion splashShape(const QImage& logo) {
    if (logo.isNull())
        return {};
    // In the mask the key colour's pixels come out white, which a bitmap takes as transparent.
    return QRegion(QBitmap::fromImage(logo.createMaskFromColor(logo.pixel(0, 0), Qt::MaskInColor)));
}

}  // namespace launcher
