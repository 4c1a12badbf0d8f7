/*
 * Remembers the screen size and later asks for it back through an interface whose desktop version
 * accepts just the size already in use.
 */
#include "core/checks/displaymodes.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/logging.h"

namespace core {

QSize ScreenDisplaySettings::currentSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

int ScreenDisplaySettings::changeDisplaySettings(const QSize& size, bool) {
    if (size == currentSize())
        return dispchange::Successful;
    qCInfo(lcCore) << "the screen mode is left as the desktop has it; not switched to" << size;
    return dispchange::BadMode;
}

DisplayModes::DisplayModes(DisplaySettings& display) : display_(display) {
}

bool DisplayModes::rememberScreenSize() {
    // Without a primary screen this is -1 by -1, which counts as small below and as empty in
    // restoreDisplayMode().
    remembered_ = display_.currentSize();
    return remembered_.width() <= 800 || remembered_.height() <= 600;
}

void DisplayModes::restoreDisplayMode() {
    if (display_.currentSize() == remembered_ || remembered_.isEmpty())
        return;
    // The test call comes first, so a refused size is not applied.
    if (display_.changeDisplaySettings(remembered_, true) == dispchange::Successful)
        display_.changeDisplaySettings(remembered_, false);
}

}  // namespace core
