#pragma once
#include "lessonparts.h"
#include "startpagetables.h"

// Edition 10's all-packs page (pack 11, and edition 28) and the partner pages of packs 4
// (Kelvaro) and 10 (Pannix) as their tables give them.
namespace launchertest {

ElementTable allPacksTable();
ElementRow allPacksSettingsRow();
ElementTable kelvaroTable();
ElementTable pannixTable();

// Edition 10's table D: the first `rows` of its twelve rows, the rest up to 14 not written.
PartTable tableD(size_t rows);

}  // namespace launchertest
