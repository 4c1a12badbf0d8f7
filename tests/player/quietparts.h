#pragma once
#include <memory>

#include "player/actions/pageobjectactions.h"
#include "player/audio/pageaudio.h"
#include "player/formmain.h"
#include "player/skins/pagewindowskin.h"

// The page window's own parts that a test does not exercise, built doing nothing: no skin
// dresses the window, no sound plays, no object acts on the pointer.
namespace quietparts {

inline void skin(player::FormMainServices& services) {
    services.makeSkin = [](player::FormMain&) { return std::make_unique<player::PageWindowSkin>(); };
}

inline void audio(player::FormMainServices& services) {
    services.makeAudio = [](player::FormMain&) { return std::make_unique<player::PageAudio>(); };
}

inline void objectActions(player::FormMainServices& services) {
    services.makeObjectActions = [](player::FormMain&) {
        return std::make_unique<player::PageObjectActions>();
    };
}

}  // namespace quietparts
