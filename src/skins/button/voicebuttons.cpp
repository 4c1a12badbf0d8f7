#include "skins/button/voicebuttons.h"

#include <QPointer>

#include "skins/button/button.h"

namespace skins {

void bindVoiceButtons(contracts::VoiceCommandBinding& binding, const QString& name,
                      std::function<Button*(int index)> element) {
    binding.actions[QStringLiteral("click ") + name] = [element](int index) {
        if (Button* button = element(index))
            emit button->click();
    };
    binding.actions[QStringLiteral("pick ") + name] = [element](int index) {
        if (Button* button = element(index)) {
            button->setValue(1);
            emit button->click();
            button->update();
        }
    };
    auto setDown = [element](bool down) {
        return [element, down](int index) {
            if (Button* button = element(index)) {
                button->setIsButtonDown(down);
                emit button->click();
                button->update();
            }
        };
    };
    binding.actions[QStringLiteral("down ") + name] = setDown(true);
    binding.actions[QStringLiteral("up ") + name] = setDown(false);
    binding.actions[QStringLiteral("audio ") + name] = [element](int index) {
        if (Button* first = element(0))
            emit first->mouseDown(1, 0, 0, 0);
        if (Button* button = element(index))
            emit button->click();
    };
}

void bindVoiceButton(contracts::VoiceCommandBinding& binding, const QString& name, Button* button) {
    QPointer<Button> guarded(button);
    bindVoiceButtons(binding, name, [guarded](int) { return guarded.data(); });
}

}  // namespace skins
