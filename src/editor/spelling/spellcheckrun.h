#pragma once
#include <QString>

namespace core {
class MessageBoxes;
}
namespace contracts {
struct PageEditorHost;
}

namespace editor {

// Where the spell check finds its dictionary (a folder with en_US.aff and en_US.dic) and the
// user's own dictionary file.
struct SpellingFiles {
    QString dictionaryFolder;
    QString userDictionary;
};

// What the author is told when the dictionary cannot be loaded.
QString missingDictionaryMessage();

// "Spell Check": the page's Text and TextBox texts checked in the spell check
// window, and the changed texts written back into their objects when it closes. The page is
// not saved here: the next save writes them. Without a dictionary the author is told so and
// nothing changes.
void spellCheckPage(const contracts::PageEditorHost& host, core::MessageBoxes& messages,
                    const SpellingFiles& files);

}  // namespace editor
