#pragma once
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "skins/transitions/transitionrandom.h"
#include "startpages/startpageskin.h"

// The product list window `FormProducts` as data: its 33 product buttons and the exit in the
// start-page skin format, the list picture each product shows, and the effect of the list's
// transition.
namespace launcher {

inline constexpr int kProductCount = 33;
inline constexpr int kProductExit = 33;                // the exit button's index
inline constexpr int kProductsWindowWidth = 800;       // the exit sits in this width's top right corner
inline constexpr QSize kProductsDesignSize{800, 600};  // the window's size while it has no background
inline constexpr QSize kProductPictureSize{333, 456};  // `PictureShowProduct` and `PictureTemp`
inline constexpr int kProductTransitionDelayMs = 20;
// The effect of a list drawn again.
inline constexpr int kSameListEffect = 10;

// `SetPicturesToControlsRelvano` of the window: "P01" to "P33" with "Up", "mOVE" and "Down", five
// to a row from (412, 107), 37 pixels across and 56 down; then "ProductExit" with "Up", no hover
// picture and "Down" (placed at the window's width less its own once its picture is set).
std::vector<startpages::SkinElement> productButtons();

// `ProductListNumber`: the list picture number of a product button, 1 to 20; none for the exit
// and for an index outside the buttons.
std::optional<int> productListNumber(int index);

// "List" and the number in two digits: "List01" to "List20".
QString listPictureName(int listNumber);

// The effect of drawing a list: effect 10 when it is the list drawn last, else one drawn from
// the random source, 1 to 28.
int productTransitionEffect(int listNumber, int lastShownList, const skins::RandomSource& random);

}  // namespace launcher
