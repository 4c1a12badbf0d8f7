#pragma once
#include "startpagetables.h"

// The start pages of editions 2, 3, 7, 15 and 21 as they must stand after the skin, by pack
// code and design mode. Edition 2's element 0 picture ("00_button_Up") is 40 pixels high in
// the fixture library, so its unit columns step by 47.
namespace launchertest {

// Edition 2: PackSorbenne 100 the unit page, 200 the book page; any other: no element.
ElementTable sorbenneTable(int pack, bool design);
ElementTable quillonTable();
// Edition 7 by PackDresk.
ElementTable dreskTable(int pack, bool design);
ElementRow dreskSettingsRow();
// Edition 15 by PackNimbrel.
ElementTable nimbrelTable(int pack, bool design);
// Edition 21 by PackSablewick; `createdAt` is where a new element stands before it is moved.
ElementTable sablewickTable(int pack, bool design, QPoint createdAt);

// The backgrounds and every bitmap of these tables.
void addSingleEditionBitmaps(testsupport::FixtureLibrary& library);

}  // namespace launchertest
