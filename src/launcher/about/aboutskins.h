#pragma once
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

#include "core/editions/editionbehaviour.h"
#include "startpages/startpageskin.h"

// The about window `FormAbout` as data: which look an edition gets, and the team members of the
// two member skins in the start-page skin format, with the information picture each member
// shows while the pointer is on it.
namespace launcher {

// FlashArea, Relvano (`SetPicturesToControlsRelvano`), Mirelund (`SetPicturesToControlsMirelund`)
// or Plain (`SetPicturesToControls`).
using core::AboutLook;

// The look of `Form_Load`: the Flash area for the partner brand's pack of any edition, else the
// edition's own.
AboutLook aboutLook(bool partnerBrandPack, const core::EditionBehaviour& edition);

struct AboutSkin {
    QString background;  // the window's picture; the window takes its size
    QPoint infoPlace;    // `PictureInfo`, 549 x 215
    // `MyButtons` in index order; the member skins load the elements after 0.
    std::vector<startpages::SkinElement> members;
    // The information picture of each element, by index.
    std::vector<QString> infoPictures;
};

inline constexpr QSize kInfoSize{549, 215};
// The Flash area of pack 5 and the window's size while it has no background picture.
inline constexpr QSize kAboutDesignSize{800, 600};

// The skin of a look; the Flash area has none (an empty background).
AboutSkin aboutSkin(AboutLook look);

// `MyButtons_Click`: outside the product-line packs of edition 10, elements 0 and 1 close the
// window; nothing else does.
bool memberClickCloses(int index, bool relvanoEdition);

}  // namespace launcher
