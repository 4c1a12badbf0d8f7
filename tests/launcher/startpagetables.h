#pragma once
#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

#include "support/fixturelibrary.h"

namespace platform {
class ResourceLibrary;
}

// The dressed start pages the tests expect, and a resource library that holds every
// bitmap they name: each bitmap has a colour of its own, and all bitmaps of one stem share
// a size of their own, so a wrong picture or a wrong size shows.
namespace launchertest {

// One element as it must stand after the skin. A null suffix: no picture in that state.
struct ElementRow {
    int index;
    const char* stem;  // "": no pictures (the element keeps 2 by 2 pixels)
    const char* up;
    const char* move;
    const char* down;
    const char* disable;
    QPoint position;
    const char* toolTip;  // "WWW": the maker's web site address
    bool visible = true;
    bool enabled = true;
    const char* moveName = nullptr;  // the hover picture's whole name, in place of stem + move
};

using ElementTable = std::vector<ElementRow>;

// Rows by their suffix sets: books "_Up", "_Move", "_Down"; commands "_up", "_Move", "_Down";
// header buttons "_Up", no hover picture, "_Down".
inline ElementRow bookRow(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_Up", "_Move", "_Down", nullptr, at, tip};
}
inline ElementRow commandRow(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_up", "_Move", "_Down", nullptr, at, tip};
}
inline ElementRow headerRow(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_Up", nullptr, "_Down", nullptr, at, tip};
}

// Edition 1.
ElementTable corvelleTable();
// Edition 10's plain packs, with the pack rules of that pack applied.
ElementTable corvelle3Table(int pack);
// Edition 10's product-line packs 6 to 9.
ElementTable corvelle3RelvanoTable();
// The product-line page's settings button.
ElementRow relvanoSettingsRow();

QRgb colourOf(const QString& bitmapName);
QSize sizeOfStem(const QString& stem);
// The workbook pictures "FirstPage_Workbook01" to "03".
QImage workbookPicture(int n);

// Adds the row's bitmaps (stem and suffix) to the library, in the colour and size of the name.
void addStem(testsupport::FixtureLibrary& library, const ElementRow& row);

// A library with the background (of that size), every bitmap of the three tables, the
// workbook pictures and the logo strip (frame k filled with the colour 0xFF0000 + k).
std::shared_ptr<platform::ResourceLibrary> startPageLibrary(const QString& nativePath, QSize background);

}  // namespace launchertest
