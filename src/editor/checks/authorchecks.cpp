/*
 * Runs the authoring panel's checks on the attached page. Each does nothing until a host is
 * attached, since all page access goes through `host_`.
 */
#include "editor/checks/authorchecks.h"

#include <QFont>
#include <QImage>

#include "contracts/pageeditorhost.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "platform/spelling/spellchecker.h"

namespace editor {

AuthorChecks::AuthorChecks(core::MessageBoxes& messages, std::function<SpellingFiles()> spellingFiles)
    : messages_(messages), spellingFiles_(std::move(spellingFiles)) {
}

void AuthorChecks::cmdSpellClick() {
    if (host_ == nullptr)
        return;
    SpellingFiles files;
    if (spellingFiles_)
        files = spellingFiles_();
    // An empty folder, also the case when no source function was given, falls back to the spell
    // checker's default.
    if (files.dictionaryFolder.isEmpty())
        files.dictionaryFolder = platform::SpellChecker::defaultDictionaryFolder();
    spellCheckPage(*host_, messages_, files);
}

void AuthorChecks::linkedScriptCheck(LinkedScriptTiming timing) {
    if (host_ == nullptr)
        return;
    coursedata::PageDocument& document = host_->page.document();
    const LinkedScriptCheck check = checkLinkedScripts(document.objects(), timing);
    // Without repairs the document is not changed at all.
    if (!check.repairs.empty())
        document.changeObjects([&check, timing](coursedata::PageObjectList& objects) {
            applyLinkedScriptRepairs(objects, check.repairs, timing);
        });
    // Repainting follows the repairs and happens even without labels. `check` is local and
    // captured by reference, so the callback must not outlive this call.
    host_->view.repaintWithMarks(
        [&check](QImage& backBuffer) { drawLinkedScriptLabels(backBuffer, check.labels, QFont()); });
}

}  // namespace editor
