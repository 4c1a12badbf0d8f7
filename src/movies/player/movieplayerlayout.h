#pragma once
#include <QFont>
#include <QImage>
#include <QSize>
#include <vector>

#include "movies/player/movieplayerflavour.h"
#include "movies/player/movieplayerskins.h"

class QWidget;

namespace skins {
class Button;
class NewHScrollBar;
class PictureWidget;
}  // namespace skins

namespace movies {

struct MoviePlayerControls;

inline constexpr int kCaptionHeight = 60;  // the caption label under the film

// The caption labels' bold font of that family, 9 points.
QFont captionFont(const char* family);

// The product line's window, 1024 x 768: over the page window it is opened from, which it was
// made to cover (the page window fills a screen of that size, and stands in the middle of a
// larger one).
void placeProductLineWindow(QWidget& window);

// The look and the places of the movie player's controls: the skin applied by one routine, the
// zoomed layout and leaving it, and showing or hiding the caption.
class MoviePlayerLayout {
public:
    MoviePlayerLayout(skins::PictureWidget& window, MoviePlayerControls& controls,
                      const MoviePlayerSkin& skin, MoviePlayerFlavour flavour);

    // Dresses the window; the band frames 1 to 7 of the default skin are loaded once.
    void applySkin(bool authorMode);
    // The background picture's size, or the skin's plain size without one.
    QSize backgroundSize() const;
    void placeProductLinePlayer(bool large);

    // The zoomed layout of the classic and partner skins, and leaving it (`Command1_Click`).
    void enterZoomedLayout();
    void leaveZoomedLayout();
    bool zoomed() const { return zoomed_; }
    // No band frame is painted on the window: set by zooming and full screen.
    bool bandPaintingOff() const { return bandPaintingOff_; }
    void setBandPaintingOff(bool off) { bandPaintingOff_ = off; }
    const std::vector<QImage>& bandFrames() const { return bandFrames_; }

    // `Cmdhide_Click` and `HideSubtitleRelvano_Click`.
    void cmdHideClick();
    void hideSubtitleRelvanoClick();
    // The classic skins' `CmdHide` reads "Show Subtitle" or, whatever else it read, "Hide Subtitle".
    void normalizeHideCaption();
    bool hideShowsSubtitle() const;

    // A picture button and a picture slider of the edition's skin; without the skin's pictures
    // a plain button with the caption and a plain grey bar. The help movie dresses its bar so too.
    static void dressButton(skins::Button* button, const MovieButtonSkin& skin, const QString& plainCaption);
    static void dressSlider(skins::NewHScrollBar* slider, const MovieSliderSkin& skin);

private:
    skins::PictureWidget& window_;
    MoviePlayerControls& c_;
    const MoviePlayerSkin& skin_;
    MoviePlayerFlavour flavour_;
    std::vector<QImage> bandFrames_;
    bool zoomed_ = false;
    bool bandPaintingOff_ = false;
    int savedHeight_ = 0;
    QString hideMark_;  // the product line's `CmdHide` mark
};

}  // namespace movies
