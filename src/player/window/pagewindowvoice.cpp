/*
 * Builds the table that ties spoken words to the controls of one page window. Plain button words
 * go through the shared voice helpers of the skins, while tool words, the translate switch, the
 * dictionary and dictation get actions of their own. The actions hold references to the window and
 * its controls, so the binding must not be used after the window is gone.
 */
#include "player/window/pagewindowvoice.h"

#include <QPlainTextEdit>

#include "contracts/neighbours.h"
#include "contracts/pageeditor.h"
#include "player/actions/pagepointer.h"
#include "player/formmain.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/button/voicebuttons.h"

namespace player {

namespace {

// The count and the buttons are asked from the live array at each call, so the array must outlive
// the row.
contracts::VoiceCommandTabRow tabRow(const ControlArray<skins::Button>& row) {
    return skins::voiceTabRow([&row] { return row.count(); }, [&row](int index) { return row.at(index); });
}

void bindArray(contracts::VoiceCommandBinding& binding, const char* name,
               const ControlArray<skins::Button>& row) {
    skins::bindVoiceButtons(binding, QString::fromLatin1(name), [&row](int index) { return row.at(index); });
}

}  // namespace

contracts::VoiceCommandBinding pageWindowVoiceBinding(FormMain& window) {
    PageWindowControls& c = window.controls();
    contracts::VoiceCommandBinding binding;
    binding.window = &window;
    // A spoken tool word presses the tool as its button would and places its object at once.
    binding.actions[QStringLiteral("click ButtonTools")] = [&window](int index) {
        // The pointer modes are read when the word is spoken, not when the binding is built.
        window.neighbours().editor.placeToolByVoice(index, editorModesOf(pointerModesFromAppState()));
    };
    bindArray(binding, "ButtonControl", c.buttonControl);
    bindArray(binding, "ButtonUnitnavigator", c.buttonUnitnavigator);
    bindArray(binding, "ButtonNavigate", c.buttonNavigate);
    bindArray(binding, "ButtonAudio", c.buttonAudio);
    skins::bindVoiceButton(binding, QStringLiteral("ButtonPrint"), c.buttonPrint);
    skins::bindVoiceButton(binding, QStringLiteral("CheckCorrectAnswer"), c.checkCorrectAnswer);
    // The check-answer toggle's tool tip says what the next press does.
    for (const bool down : {true, false}) {
        const QString key = QString::fromLatin1(down ? "down CheckCorrectAnswer" : "up CheckCorrectAnswer");
        // Takes the action stored under this key so far and wraps it, so the loop has to come
        // after the button itself is bound.
        auto press = binding.actions[key];
        binding.actions[key] = [&c, press, down](int index) {
            // Without the control the tip is skipped, but the stored action still runs.
            if (c.checkCorrectAnswer != nullptr)
                c.checkCorrectAnswer->setToolTip(
                    QString::fromLatin1(down ? "Check Answer Inactive" : "Check Answer"));
            press(index);
        };
        // The translate switch is set without a click.
        binding.actions[QString::fromLatin1(down ? "down ButtonTranslate" : "up ButtonTranslate")] =
            [&c, down](int) {
                if (c.buttonTranslate == nullptr)
                    return;
                c.buttonTranslate->setToolTip(QString::fromLatin1(down ? "Translate Inactive" : "Translate"));
                // Stores the state and signals the property change; no click is emitted.
                c.buttonTranslate->setIsButtonDown(down);
                c.buttonTranslate->update();
            };
    }
    binding.actions[QStringLiteral("show FormVelmoraDic")] = [&window](int) {
        window.neighbours().dictionary.showDictionary(QString());
    };
    binding.tabRows[QStringLiteral("CmdTab")] = tabRow(c.cmdTab);
    binding.tabRows[QStringLiteral("CmdPageNumber")] = tabRow(c.cmdPageNumber);
    binding.dictation = [&c](const QString& phrase) {
        // Replaces the whole answer, and clears the edit box's undo history with it.
        if (c.textBox != nullptr)
            c.textBox->setPlainText(phrase);
    };
    return binding;
}

}  // namespace player
