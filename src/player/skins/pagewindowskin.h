#pragma once

namespace player {

struct PageWindowControls;

// The page window's skins: one procedure dresses the window's controls for the edition.
class PageWindowSkin {
public:
    enum class Style {
        Default,       // `FormMain.SetPicturesToControls`
        PartnerBrand,  // `FormMain.setPicturesToControlsQZ`
        ProductLine,   // `FormMain.SetPicturesToControlsRelvano`
    };
    virtual ~PageWindowSkin() = default;
    virtual void dress(Style /*style*/, PageWindowControls& /*controls*/) {}
};

}  // namespace player
