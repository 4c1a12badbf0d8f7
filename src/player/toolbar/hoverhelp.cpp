/*
 * Runs the help pictures that appear while the mouse rests on a button, and the switch that turns
 * them on and off. A click on the switch goes through setHelp, which stores the setting and drives
 * the effect timer. A mouse move asks helpOnFor, which reads the state of the switch buttons
 * themselves and not the stored setting, then finds a bitmap name and shows the picture in the
 * middle of the window. Moving out hides it, and that hidden state is what lets the next move show
 * a picture.
 */
#include "player/toolbar/hoverhelp.h"

#include <QFileInfo>
#include <QTimer>

#include "core/editions/editionbehaviour.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "platform/files/winpath.h"
#include "platform/winlib/resourcelibrary.h"
#include "player/display/pagedisplay.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/picturewidget.h"

namespace player {

QString helpPictureName(HelpButton button, int index, const core::EditionBehaviour& edition) {
    switch (button) {
        case HelpButton::ShowHelp: return QStringLiteral("HelpHelp");
        case HelpButton::UnitNavigator: return QStringLiteral("HelpUnits");
        case HelpButton::Translate: return edition.translateHelpPicture;
        case HelpButton::Tools:
            switch (index) {
                case 0: return QStringLiteral("HelpText");
                case 1: return QStringLiteral("HelpMemo");
                case 2: return QStringLiteral("HelpCheck");
                case 3:
                case 4: return QStringLiteral("HelpBox");
                case 5: return QStringLiteral("HelpLine");
                case 6: return QStringLiteral("HelpRecord");
                // An empty name makes mouseMove show nothing, so a tool outside 0 to 6 simply has
                // no help.
                default: return {};
            }
    }
    return {};
}

HoverHelp::HoverHelp(QWidget& window, PageWindowControls& controls, PageContext& context,
                     core::SettingsStores& settings, const core::PathManager& paths, PageDisplay& display)
    : window_(window),
      controls_(controls),
      context_(context),
      settings_(settings),
      paths_(paths),
      display_(display) {
}

// Both kinds of switch end here, so the stored flag and the timer change together.
void HoverHelp::setHelp(bool on) {
    // "ShowHelp" True means the help is off.
    settings_.setProgramFlag(QStringLiteral("ShowHelp"), !on);
    if (on) {
        controls_.timerEffectbutons->start();
    } else {
        controls_.timerEffectbutons->stop();
        display_.showBackBuffer();
    }
}

void HoverHelp::buttonShowHelpClick(int index) {
    // The product-line skins make the switch one toggle: its down state decides. (Deciding by
    // the button rather than by the pack keeps the toggle of editions 22 to 30 working too.)
    const skins::Button* first = controls_.buttonShowHelp.at(0);
    if (first != nullptr && first->buttonStyle() == skins::Button::ToggleStyle) {
        // Other elements do nothing when the first one is a toggle.
        if (index == 0)
            setHelp(first->isButtonDown());
        return;
    }
    // Two option buttons: the one chosen before is released.
    if (index != context_.helpSwitchOption)
        if (skins::Button* before = controls_.buttonShowHelp.at(context_.helpSwitchOption))
            before->setValue(0);
    // Remembered so that the next click knows which option to release. A second click on the same
    // option skips the release and just sets the help again.
    context_.helpSwitchOption = index;
    setHelp(index == 1);
}

// With two options, element 0 means off and element 1 means on. The switch answers true at once,
// so its own picture appears even while the help is off. Unit navigator and translate need element
// 1 chosen; the tools look at element 0 alone, which must be released as an option or down as a
// toggle.
bool HoverHelp::helpOnFor(HelpButton button) const {
    switch (button) {
        case HelpButton::ShowHelp: return true;
        case HelpButton::UnitNavigator:
        case HelpButton::Translate: {
            const skins::Button* on = controls_.buttonShowHelp.at(1);
            return on != nullptr && on->value() == 1;
        }
        case HelpButton::Tools: {
            const skins::Button* off = controls_.buttonShowHelp.at(0);
            if (off == nullptr)
                return false;
            if (off->buttonStyle() == skins::Button::OptionStyle)
                return off->value() == 0;
            return off->buttonStyle() == skins::Button::ToggleStyle && off->isButtonDown();
        }
    }
    return false;
}

bool HoverHelp::mouseMove(HelpButton button, int index) {
    skins::PictureWidget* shown = controls_.picture2;
    // Moves keep arriving while the mouse is over the button. Leaving early while a picture is up
    // avoids loading it again, so true means that this very call showed it.
    if (!shown->isHidden() || !helpOnFor(button))
        return false;
    const QString name = helpPictureName(button, index, core::currentEditionBehaviour());
    if (name.isEmpty())
        return false;
    QImage picture;
    if (button == HelpButton::ShowHelp) {
        // Its own picture comes from "Help.dll" loaded for this one showing.
        const QString path = platform::resolvePath(paths_.filePath(QStringLiteral("Help.dll")));
        if (QFileInfo(path).isFile())
            if (const auto library = platform::ResourceLibrary::open(path))
                picture = skins::loadResourcePicture(library.get(), name);
    } else {
        picture = skins::loadResourcePicture(context_.helpLibraryHandle.get(), name);
    }
    // A missing library or bitmap ends here, with the widget still hidden and unchanged.
    if (picture.isNull())
        return false;
    shown->setPicture(picture);
    // A 300 by 200 picture in an 800 by 600 window lands at (250, 200). One larger than the window
    // gets a negative corner and is cut evenly on both sides.
    shown->setGeometry((window_.width() - picture.width()) / 2, (window_.height() - picture.height()) / 2,
                       picture.width(), picture.height());
    shown->show();
    shown->raise();
    return true;
}

void HoverHelp::mouseMoveOut() {
    // Hiding is what mouseMove checks for; emptying the picture as well drops the image until the
    // next showing.
    controls_.picture2->hide();
    controls_.picture2->setPicture(QImage());
}

}  // namespace player
