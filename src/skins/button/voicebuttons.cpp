/*
 * Fills a voice-command binding with actions that look their button up by index when they run,
 * then emit its signals as a press would. The vector and single-button overloads only wrap their
 * buttons in an `element` function and hand over to the first overload. The tab row uses the same
 * kind of lookup, but also moves the pressed state from one button to another.
 */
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
            // The value is already 1 when the click handlers run.
            button->setValue(1);
            emit button->click();
            button->update();
        }
    };
    // Fixes `down` now and leaves the index to the returned action, so both words share one body.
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
            emit first->mouseDown(Qt::LeftButton, Qt::NoModifier, 0, 0);
        // Clicks even where X(0) is missing; for index 0 one button gets both signals.
        if (Button* button = element(index))
            emit button->click();
    };
}

void bindVoiceButtons(contracts::VoiceCommandBinding& binding, const QString& name,
                      const std::vector<Button*>& elements) {
    bindVoiceButtons(binding, name, [&elements](int index) -> Button* {
        // An index of -1 or of size() gives nullptr, which the actions skip.
        return index >= 0 && index < int(elements.size()) ? elements[std::size_t(index)] : nullptr;
    });
}

contracts::VoiceCommandTabRow voiceTabRow(std::function<int()> count,
                                          std::function<Button*(int index)> element) {
    contracts::VoiceCommandTabRow row;
    row.captions = [count, element] {
        QStringList captions;
        // A missing button adds an empty caption, so list positions stay equal to button indexes.
        for (int i = 0; i < count(); ++i)
            captions.append(element(i) != nullptr ? element(i)->caption() : QString());
        return captions;
    };
    row.press = [count, element](int index) {
        // Releasing comes first: if the chosen button was the one down, it is set down again
        // below.
        for (int i = 0; i < count(); ++i) {
            if (Button* pressed = element(i); pressed != nullptr && pressed->isButtonDown()) {
                pressed->setIsButtonDown(false);
                pressed->update();
                break;
            }
        }
        if (Button* chosen = element(index)) {
            emit chosen->click();
            chosen->setIsButtonDown(true);
            chosen->update();
        }
    };
    return row;
}

void bindVoiceButton(contracts::VoiceCommandBinding& binding, const QString& name, Button* button) {
    // Turns null when the button is destroyed, so later words do nothing; the index is ignored.
    QPointer<Button> guarded(button);
    bindVoiceButtons(binding, name, [guarded](int) { return guarded.data(); });
}

}  // namespace skins
