#include "core/checks/displaymodes.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/logging.h"
#include "core/messages/messageboxes.h"

namespace core {

QSize ScreenDisplaySettings::currentSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QList<DisplayMode> ScreenDisplaySettings::modes() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {DisplayMode{screen->geometry().size(), screen->depth()}};
}

int ScreenDisplaySettings::changeDisplaySettings(const QSize& size, bool) {
    if (size == currentSize())
        return dispchange::Successful;
    qCInfo(lcCore) << "the screen mode is left as the desktop has it; not switched to" << size;
    return dispchange::BadMode;
}

DisplayModes::DisplayModes(DisplaySettings& display, MessageBoxes& messages)
    : display_(display), messages_(messages) {
}

bool DisplayModes::rememberScreenSize() {
    remembered_ = display_.currentSize();
    return remembered_.width() <= 800 || remembered_.height() <= 600;
}

void DisplayModes::restoreDisplayMode() {
    if (display_.currentSize() == remembered_ || remembered_.isEmpty())
        return;
    if (display_.changeDisplaySettings(remembered_, true) == dispchange::Successful)
        display_.changeDisplaySettings(remembered_, false);
}

int DisplayModes::setDisplayMode800x600() {
    rememberScreenSize();
    const QSize wanted(800, 600);
    if (remembered_ == wanted)
        return dispchange::Successful;
    const int tested = display_.changeDisplaySettings(wanted, true);
    if (tested != dispchange::Successful)
        return tested;
    const int applied = display_.changeDisplaySettings(wanted, false);
    changed_ = true;
    return applied;
}

void DisplayModes::setDisplayMode(int width, int height, int bitsPerPixel) {
    for (const DisplayMode& mode : display_.modes()) {
        if (mode.size != QSize(width, height) || mode.bitsPerPixel != bitsPerPixel)
            continue;
        switch (display_.changeDisplaySettings(mode.size, false)) {
            case dispchange::Restart:
                messages_.msgBox(
                    QStringLiteral("The computer must be restarted in order for the graphics mode to work"),
                    msgbox::Question);
                break;
            case dispchange::Failed:
                messages_.msgBox(QStringLiteral("The display driver failed the specified graphics mode"),
                                 msgbox::Critical);
                break;
            case dispchange::BadMode:
                messages_.msgBox(QStringLiteral("The graphics mode is not supported"), msgbox::Critical);
                break;
            case dispchange::NotUpdated:
                messages_.msgBox(QStringLiteral("Unable to write settings to the registry"),
                                 msgbox::Critical);
                break;
            case dispchange::BadParam:
                messages_.msgBox(QStringLiteral("You Passed invalid data"), msgbox::Critical);
                break;
            default: break;
        }
        return;
    }
}

}  // namespace core
