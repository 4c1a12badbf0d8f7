#pragma once
#include <functional>

#include "editor/checks/linkedscripts.h"
#include "editor/spelling/spellcheckrun.h"

namespace core {
class MessageBoxes;
}
namespace contracts {
struct PageEditorHost;
}

namespace editor {

// The checks of the authoring panel: "Spell Check" and the two linked-script checks,
// "Licked Scripts" and "Command5".
class AuthorChecks {
public:
    // `spellingFiles`: where the spell check's dictionaries are, asked at each check.
    AuthorChecks(core::MessageBoxes& messages, std::function<SpellingFiles()> spellingFiles);

    // The page window the checks work in; nullptr when it goes.
    void attach(const contracts::PageEditorHost* host) { host_ = host; }

    void cmdSpellClick();
    void cmdCheckLinkedScriptsClick() { linkedScriptCheck(LinkedScriptTiming::First); }
    void cmdLinkedScriptGoftariClick() { linkedScriptCheck(LinkedScriptTiming::SecondSound); }

private:
    // One run of a linked-script check: the repairs go into the page's lines, and the labels
    // are drawn into the freshly painted back buffer and shown until the next repaint.
    void linkedScriptCheck(LinkedScriptTiming timing);

    core::MessageBoxes& messages_;
    std::function<SpellingFiles()> spellingFiles_;
    const contracts::PageEditorHost* host_ = nullptr;
};

}  // namespace editor
