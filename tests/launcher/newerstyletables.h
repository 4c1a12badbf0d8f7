#pragma once
#include "startpagetables.h"

// The newer-style start pages of editions 22 to 27, 29 and 30 as their tables give them,
// before any pack or design-mode rule: every element at rest, visible and enabled.
namespace launchertest {

ElementTable newerStyleTable(int edition);
// The common layout of the newer style (elements 0 to 11) with these tool tips.
ElementTable newerStyleCommon(const char* tip0, const char* tip1, const char* tip2, const char* tip3,
                              const char* about = "About");
// The settings button CmdSettings of that edition's page.
ElementRow newerStyleSettingsRow(int edition);
// Edition 24's backgrounds by PackZephiran: "FirstPage_Background" and "_Book1" to "_Book3".
QStringList zephiranBackgrounds();
QSize backgroundSize(const QString& name);

}  // namespace launchertest
