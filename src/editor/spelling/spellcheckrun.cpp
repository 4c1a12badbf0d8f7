#include "editor/spelling/spellcheckrun.h"

#include "core/messages/messageboxes.h"
#include "editor/spelling/formspellit.h"
#include "editor/spelling/spellworklist.h"
#include "platform/spelling/spellchecker.h"
#include "player/actions/pageeditorlink.h"
#include "player/pagecontext.h"

namespace editor {

QString missingDictionaryMessage() {
    return QStringLiteral(
        "The spell checker requires the Hunspell English dictionary (package hunspell-en-us).");
}

void spellCheckPage(player::PageEditorSite& site, core::MessageBoxes& messages, const SpellingFiles& files) {
    player::PageContext& context = site.context();
    // The engine is loaded for the window and goes with it.
    platform::SpellChecker checker(files.dictionaryFolder, files.userDictionary);
    if (!checker.isLoaded()) {
        messages.msgBox(missingDictionaryMessage(), core::msgbox::Information);
        return;
    }
    FormSpellIt window(spellWorkList(context.document.objects()), checker, messages);
    site.runDialog(window);
    writeBackSpellEntries(context.document, window.scan().entries());
}

}  // namespace editor
