/*
 * Runs the dressing procedure of the chosen style and holds the steps that the styles share. Each
 * call builds a fresh dresser and context from the program-wide edition state, lets the style
 * place its controls, and places the flip button last. The shared steps keep no state of their
 * own: they work on the controls passed in and rely on neighbours that already stand in their
 * final places.
 */
#include "player/skins/editionskin.h"

#include <QPushButton>
#include <algorithm>

#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "platform/media/waveoutvolume.h"
#include "platform/winlib/resourcelibrary.h"
#include "player/skins/skinsteps.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/picturewidget.h"

namespace player {

PageWindowEditionSkin::PageWindowEditionSkin(const core::PathManager& paths,
                                             const core::SettingsStores& settings,
                                             const platform::WaveOutVolume* volume)
    : paths_(paths), settings_(settings), volume_(volume) {
}

void PageWindowEditionSkin::dress(Style style, PageWindowControls& controls) {
    const core::EditionSetup& e = core::appState().edition;
    skin::SkinDresser dresser(controls, e.resourceDllHandle.get(), e.largeScreen);
    // Null when the top-level window is not a PictureWidget; dressBackground checks for that.
    auto* window = qobject_cast<skins::PictureWidget*>(controls.pictureBackground->window());
    const skin::SkinContext context{controls,  window, dresser,
                                    settings_, paths_, volume_ != nullptr ? volume_->getWaveOutVolume() : 0};
    switch (style) {
        case Style::Default: skin::setPicturesToControls(context, false); break;
        case Style::PartnerBrand: skin::setPicturesToControls(context, true); break;
        case Style::ProductLine: skin::setPicturesToControlsRelvano(context); break;
    }
    // Must follow the style procedure, because the button's place is computed from the details or
    // print button that the style has just moved.
    skin::placeFlipButton(controls, style == Style::ProductLine);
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
        // Without a picture the control keeps its earlier size instead of collapsing to nothing.
        if (!picture.isNull())
            background->resize(picture.size());
        background->show();
    }
    // Keeps the picture behind its sibling controls, whichever branch ran.
    background->lower();
}

void dressAudioSlider(const SkinContext& s) {
    skins::NewHScrollBar* slider = s.controls.hScrollAudio;
    s.dresser.dressScrollBar(slider, hScrollAudioPictures());
    // Only x is set here. The large layouts move the slider again afterwards, so this step has to
    // come before their move.
    slider->move(585, slider->y());
    slider->setMin(0);
    slider->setMax(40);
    slider->show();
}

// Called at the end of a style's tool row, since that row shows each button and would undo an
// earlier hide.
void hideToolsForFlashButtons(PageWindowControls& controls) {
    if (!core::appState().edition.flashButtons)
        return;
    for (int i = 0; i < controls.buttonTools.count(); ++i)
        if (skins::Button* tool = controls.buttonTools.at(i))
            tool->hide();
    controls.buttonPrint->hide();
}

void placeFlipButton(PageWindowControls& controls, bool toolColumn) {
    constexpr int Gap = 10;
    constexpr int Width = 60;
    constexpr int TallestHeight = 30;
    QPushButton* flip = controls.cmdFlip;
    const skins::Button* details = controls.buttonControl.at(4);
    if (toolColumn && details != nullptr) {
        // Details at (600, 700) and 40 high gives a height of 30, x = 600 - 10 - 60 = 530 and y =
        // 700 + 5 = 705, centred on its row.
        const int height = std::min(details->height(), TallestHeight);
        flip->setGeometry(details->x() - Gap - Width, details->y() + (details->height() - height) / 2, Width,
                          height);
    } else {
        const skins::Button* print = controls.buttonPrint;
        // Also used when the tool column has no details button. The print button's geometry counts
        // even while it is hidden.
        flip->setGeometry(print->x() + print->width() + Gap, print->y(), Width - 10, print->height());
    }
    flip->show();
    flip->raise();
    // The movie game's button, shown in the product-line editions only, stands left of "Flip"
    // in their tool bar rather than over the page.
    if (toolColumn && controls.cmdMovieGame != nullptr) {
        constexpr int MovieGameWidth = 90;
        // With flip at x 530 this button starts at 530 - 10 - 90 = 430. It is placed and raised
        // but not shown here.
        controls.cmdMovieGame->setGeometry(flip->x() - Gap - MovieGameWidth, flip->y(), MovieGameWidth,
                                           flip->height());
        controls.cmdMovieGame->raise();
    }
}

// Layout 0 takes the small place and 1 the large one; with any other value the control stays where
// it is. For the default style's vertical page bar that means x 723 or 945.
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
