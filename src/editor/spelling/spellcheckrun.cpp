/*
 * Runs one spell check of a page: the page's texts are copied into a work list, the window's scan
 * edits that copy, and the changed entries go back into the document after the dialog returns.
 */
#include "editor/spelling/spellcheckrun.h"

#include "contracts/pageeditorhost.h"
#include "core/messages/messageboxes.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "editor/spelling/formspellit.h"
#include "editor/spelling/spellworklist.h"
#include "platform/spelling/spellchecker.h"

namespace editor {

QString missingDictionaryMessage() {
    return QStringLiteral(
        "The spell checker requires the Hunspell English dictionary (package hunspell-en-us).");
}

void spellCheckPage(const contracts::PageEditorHost& host, core::MessageBoxes& messages,
                    const SpellingFiles& files) {
    // The engine is loaded for the window and goes with it.
    platform::SpellChecker checker(files.dictionaryFolder, files.userDictionary);
    if (!checker.isLoaded()) {
        messages.msgBox(missingDictionaryMessage(), core::msgbox::Information);
        return;
    }
    FormSpellIt window(spellWorkList(host.page.document().objects()), checker, messages);
    host.view.runDialog(window);
    // Reads the entries from the scan inside `window`, so it has to run before that object goes
    // out of scope.
    writeBackSpellEntries(host.page.document(), window.scan().entries());
}

}  // namespace editor
