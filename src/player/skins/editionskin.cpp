#include "player/skins/editionskin.h"

#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "coursedata/text/waveoutvolume.h"
#include "platform/files/winpath.h"
#include "platform/winlib/resourcelibrary.h"
#include "player/skins/skinsteps.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/windows/picturewidget.h"

namespace player {

PageWindowEditionSkin::PageWindowEditionSkin(const core::PathManager& paths,
                                             const core::SettingsStores& settings,
                                             const coursedata::WaveOutVolume* volume)
    : paths_(paths), settings_(settings), volume_(volume) {
}

void PageWindowEditionSkin::dress(Style style, PageWindowControls& controls) {
    const core::EditionSetup& e = core::appState().edition;
    skin::SkinDresser dresser(controls, e.resourceDllHandle.get(), e.largeScreen);
    auto* window = qobject_cast<skins::PictureWidget*>(controls.pictureBackground->window());
    const skin::SkinContext context{controls,  window, dresser,
                                    settings_, paths_, volume_ != nullptr ? volume_->getWaveOutVolume() : 0};
    switch (style) {
        case Style::Default: skin::setPicturesToControls(context, false); break;
        case Style::PartnerBrand: skin::setPicturesToControls(context, true); break;
        case Style::ProductLine: skin::setPicturesToControlsRelvano(context); break;
    }
}

namespace skin {

void dressBackground(const SkinContext& s) {
    const QImage picture =
        s.dresser.picture(Source::Edition, s.dresser.large() ? BackgroundLarge : BackgroundSmall);
    skins::PictureWidget* background = s.controls.pictureBackground;
    if (s.settings.getProgramFlag(QStringLiteral("OptionBlackBack"))) {
        if (s.window != nullptr)
            s.window->setPicture(picture);
        // An empty image control shows nothing: the window's picture shows through.
        background->setPicture(QImage());
        background->hide();
    } else {
        background->setPicture(picture);
        if (!picture.isNull())
            background->resize(picture.size());
        background->show();
    }
    background->lower();
}

std::shared_ptr<platform::ResourceLibrary> openHelpLibrary(const core::PathManager& paths) {
    const QString path = platform::resolvePath(paths.pathmanager(QStringLiteral("Help.dll"), false));
    return QFileInfo(path).isFile() ? platform::ResourceLibrary::open(path) : nullptr;
}

void moveForLayout(QWidget* control, int largeScreen, QPoint small, QPoint large) {
    if (control == nullptr)
        return;
    if (largeScreen == 0)
        control->move(small);
    else if (largeScreen == 1)
        control->move(large);
}

}  // namespace skin
}  // namespace player
