/*
 * Describes the product list window as data and works out, with no state of its own, which buttons
 * it has, which list picture a button shows and which effect draws it. Button indexes tie the
 * functions together: productButtons() numbers the elements, productListNumber() turns an index
 * into a list number, and listPictureName() turns that number into a resource name.
 */
#include "launcher/products/productlist.h"

#include <array>

namespace launcher {
namespace {

// The list number of product buttons 0 to 32.
constexpr std::array<int, kProductCount> kListNumbers{
    1,  1,  4,  2,  1, 19, 10, 7, 8,  18, 18, 18, 12, 12, 14, 3, 11,
    11, 11, 10, 17, 6, 13, 20, 5, 16, 16, 16, 16, 15, 9,  9,  9,
};

constexpr int kFirstLeft = 412;
constexpr int kFirstTop = 107;
constexpr int kAcross = 37;
constexpr int kDown = 56;
constexpr int kPerRow = 5;

}  // namespace

std::vector<startpages::SkinElement> productButtons() {
    std::vector<startpages::SkinElement> buttons;
    const startpages::Suffixes product{QStringLiteral("Up"), QStringLiteral("mOVE"), QStringLiteral("Down"),
                                       std::nullopt};
    // Index 7, for example, becomes "P08" in column 2 of row 1, at (412 + 74, 107 + 56) = (486,
    // 163).
    for (int i = 0; i < kProductCount; ++i)
        buttons.push_back({i,
                           QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                           product,
                           {kFirstLeft + kAcross * (i % kPerRow), kFirstTop + kDown * (i / kPerRow)},
                           {},
                           {}});
    buttons.push_back({kProductExit,
                       QStringLiteral("ProductExit"),
                       {QStringLiteral("Up"), QString(), QStringLiteral("Down"), std::nullopt},
                       {},
                       {},
                       {}});
    return buttons;
}

std::optional<int> productListNumber(int index) {
    // Index 33, the exit, is turned away here too, which keeps the table read below within its 33
    // entries.
    if (index < 0 || index >= kProductCount)
        return std::nullopt;
    return kListNumbers[static_cast<std::size_t>(index)];
}

QString listPictureName(int listNumber) {
    return QStringLiteral("List%1").arg(listNumber, 2, 10, QLatin1Char('0'));
}

int productTransitionEffect(int listNumber, int lastShownList, const skins::RandomSource& random) {
    return listNumber == lastShownList ? kSameListEffect : skins::randomTransitionEffect(random);
}

}  // namespace launcher
