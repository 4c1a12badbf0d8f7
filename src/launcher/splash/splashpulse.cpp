#include "launcher/splash/splashpulse.h"

namespace launcher {

namespace {

constexpr qint16 PulseStep = 10;
constexpr qint16 PulseTop = 250;
constexpr int LogoCloseMs = 8000;
constexpr int PictureCloseMs = 4000;
constexpr qint32 LogoEdition = 22;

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

SplashLook splashLookFor(qint32 editionId, bool productLinePack) {
    return productLinePack || editionId == LogoEdition ? SplashLook::Logo : SplashLook::Persian;
}

int splashCloseMilliseconds(SplashLook look) {
    return look == SplashLook::Logo ? LogoCloseMs : PictureCloseMs;
}

QImage splashShape(const QImage& logo) {
    if (logo.isNull())
        return {};
    return logo.createMaskFromColor(logo.pixel(0, 0), Qt::MaskOutColor);
}

}  // namespace launcher
