#pragma once
#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

#include "startpages/startpageskin.h"
#include "support/fixturelibrary.h"

namespace platform {
class ResourceLibrary;
}

// A resource library for the start pages, made from the skin tables themselves: every bitmap
// any skin names is in it, each in a colour of its own name, and all bitmaps of one stem share
// a size of their own stem, so a wrong picture or a wrong size shows.
namespace launchertest {

// One element as a test expects it, for the few checks that name an element's pictures
// themselves (a missing bitmap, the pictures a page takes later). A null suffix: no picture in
// that state.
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
};

// Every start-page skin of every edition family.
std::vector<const startpages::StartPageSkin*> everySkin();

QRgb colourOf(const QString& bitmapName);
QSize sizeOfStem(const QString& stem);
// The picture the library holds under that whole name, of the stem's size.
QImage pictureOf(const QString& stem, const QString& suffix);
// The workbook pictures "FirstPage_Workbook01" to "03".
QImage workbookPicture(int n);
// The size of a background other than "FirstPage_Background": edition 24's backgrounds by
// pack differ in height, so the one shown tells which.
QSize backgroundSize(const QString& name);

// Adds the row's bitmaps (stem and suffix) to the library, in the colour and size of the name.
void addStem(testsupport::FixtureLibrary& library, const ElementRow& row);

// Adds every bitmap the skin names (of every skin where none is given), but
// "FirstPage_Background", which each test sizes; and the hover and pressed pictures edition 2's
// unit page takes when activated, the workbook pictures and the logo strip (frame k filled with
// the colour 0xFF0000 + k). A whole name in `missing` is left out.
void addSkinPictures(testsupport::FixtureLibrary& library, const QStringList& missing = {},
                     const startpages::StartPageSkin* skin = nullptr);

// The library of addSkinPictures with "FirstPage_Background" of that size, written to the path
// and opened. Built once for each background size, missing names and skin in a test program.
std::shared_ptr<platform::ResourceLibrary> startPageLibrary(const QString& nativePath, QSize background,
                                                            const QStringList& missing = {},
                                                            const startpages::StartPageSkin* skin = nullptr);

// Writes a built library to the path and opens it; nullptr when either fails.
std::shared_ptr<platform::ResourceLibrary> openLibrary(const QString& nativePath, const QByteArray& built);

}  // namespace launchertest
