#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace movies {

// The movie player's three looks.
enum class MovieSkinKind {
    Default,      // `SetPicturesToControls`
    Partner,      // `setPicturesToControlsQZ`: the partner brand's version (pack 5)
    ProductLine,  // `SetPicturesToControlsRelvano`: the product-line window style
};

// The partner brand's version gets the partner skin, else the product-line style its own, else the
// default.
MovieSkinKind movieSkinKind(bool partnerBrandPack, qint16 skinStyle);

// A picture button of the skin: its place and its up, down and hover pictures (names in the
// edition resource library) and tool tip.
struct MovieButtonSkin {
    QPoint place;
    QString up;
    QString down;
    QString move;
    QString toolTip;
    bool toggle = false;
};

// A picture scroll bar of the skin.
struct MovieSliderSkin {
    QPoint place;
    QString background;
    QString thumb;
};

// Everything a skin sets, as data; one routine of the window applies it.
struct MoviePlayerSkin {
    MovieSkinKind kind = MovieSkinKind::Default;
    QString background;
    QRect player;
    std::vector<MovieButtonSkin> audioButtons;  // play, pause, stop
    std::vector<MovieButtonSkin> toolButtons;   // previous, zoom, next, close, (mute)
    bool closeAtRightEdge = false;  // the close button's left: the background's width less its own
    MovieSliderSkin positionSlider;
    MovieSliderSkin volumeSlider;
    bool bandShown = false;
    QPoint band;  // `pictureBandEffect`
    // The product line's further controls.
    MovieButtonSkin englishToggle;  // `CmdEnglishRelvano`, in the caption panel
    MovieButtonSkin hideButton;     // `CmdHide`
    MovieButtonSkin panelClose;     // `HideSubtitleRelvano`, in the caption panel
    QRect titleLabel;               // `LabeMovieTitle`
    QPoint timeLabel;               // `LabelTimer`
};

// The skin of the kind; `textOf` gives the program's numbered texts (tool tips).
MoviePlayerSkin moviePlayerSkin(MovieSkinKind kind, const std::function<QString(int)>& textOf);

// Places of the product-line layout and of the zoomed layouts.
namespace moviegeometry {
inline constexpr QRect LargeRectangle{162, 71, 699, 491};
inline constexpr QRect ProductLineSmall{350, 165, 320, 235};
inline constexpr QSize ProductLineWindow{1024, 768};
inline constexpr QRect CaptionPanel{516, 637, 424, 118};  // `PictureSubTitle`
inline constexpr QRect PanelCaption{15, 7, 395, 72};      // `TextBoxTranslateRelvano`
inline constexpr QRect ZoomedPlayer{0, 0, 689, 517};
inline constexpr int ZoomedWidth = 689;
inline constexpr int ZoomedHeightWithCaption = 600;
inline constexpr int ZoomedHeightWithoutCaption = 531;
inline constexpr QPoint BandOnWindow{288, 340};
}  // namespace moviegeometry

}  // namespace movies
