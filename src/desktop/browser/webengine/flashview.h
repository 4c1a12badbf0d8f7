#pragma once
#include "desktop/browser/engineview.h"

// The Flash film view of the browser engine module (flashview.cpp).
namespace webengine {

// Makes the film page's scheme known to the engine. Once, before the engine's first profile
// or page exists.
void registerFlashFilmScheme();

desktop::FlashView* createFlashView(QWidget* parent, desktop::FlashViewHooks hooks);

}  // namespace webengine
