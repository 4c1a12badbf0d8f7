#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "contracts/voicecommandhub.h"

namespace skins {

class Button;

// Binds the picture-button actions of the voice-command table for the control array `name`
// (`element(k)` is X(k), nullptr where there is none): "click X" runs X(k)'s click handling,
// "pick X" presses it as an option button, "down X" and "up X" set its pressed state, click it
// and repaint it, "audio X" sends X(0) a left-button press at (0, 0) before the click.
void bindVoiceButtons(contracts::VoiceCommandBinding& binding, const QString& name,
                      std::function<Button*(int index)> element);

// The same for a window's array of buttons, read when a word comes (the window outlives it:
// the binding's window is the array's owner).
void bindVoiceButtons(contracts::VoiceCommandBinding& binding, const QString& name,
                      const std::vector<Button*>& elements);

// The same for one button (index 0).
void bindVoiceButton(contracts::VoiceCommandBinding& binding, const QString& name, Button* button);

// A row of `count()` buttons that spoken words pick by caption (`element(k)`, nullptr where
// there is none): the first pressed one is released, the chosen one clicked, set down and
// repainted.
contracts::VoiceCommandTabRow voiceTabRow(std::function<int()> count,
                                          std::function<Button*(int index)> element);

}  // namespace skins
