#include "editor/checks/authorchecks.h"

#include <QFont>
#include <QPushButton>

#include "platform/spelling/spellchecker.h"
#include "player/actions/pageeditorlink.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"

namespace editor {

AuthorChecks::AuthorChecks(core::MessageBoxes& messages, std::function<SpellingFiles()> spellingFiles)
    : messages_(messages), spellingFiles_(std::move(spellingFiles)) {
}

void AuthorChecks::attach(player::PageEditorSite* site) {
    if (site_ != nullptr) {
        const player::PageWindowControls& c = site_->controls();
        for (QPushButton* button : {c.cmdSpell, c.cmdCheckLinkedScripts, c.cmdLinkedScriptGoftari})
            disconnect(button, nullptr, this, nullptr);
    }
    site_ = site;
    if (site_ == nullptr)
        return;
    const player::PageWindowControls& c = site_->controls();
    connect(c.cmdSpell, &QPushButton::clicked, this, &AuthorChecks::cmdSpellClick);
    connect(c.cmdCheckLinkedScripts, &QPushButton::clicked, this, &AuthorChecks::cmdCheckLinkedScriptsClick);
    connect(c.cmdLinkedScriptGoftari, &QPushButton::clicked, this,
            &AuthorChecks::cmdLinkedScriptGoftariClick);
}

void AuthorChecks::cmdSpellClick() {
    if (site_ == nullptr)
        return;
    SpellingFiles files;
    if (spellingFiles_)
        files = spellingFiles_();
    if (files.dictionaryFolder.isEmpty())
        files.dictionaryFolder = platform::SpellChecker::defaultDictionaryFolder();
    spellCheckPage(*site_, messages_, files);
}

void AuthorChecks::linkedScriptCheck(LinkedScriptTiming timing) {
    if (site_ == nullptr)
        return;
    coursedata::PageDocument& document = site_->context().document;
    const LinkedScriptCheck check = checkLinkedScripts(document.objects(), timing);
    if (!check.repairs.empty())
        document.changeObjects([&check, timing](coursedata::PageObjectList& objects) {
            applyLinkedScriptRepairs(objects, check.repairs, timing);
        });
    site_->printObjects2PictureBox();
    drawLinkedScriptLabels(site_->pictureTemp(), check.labels, QFont());
    site_->bitbltPicture();
}

}  // namespace editor
