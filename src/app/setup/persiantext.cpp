#include "app/setup/persiantext.h"

#include "core/messages/messageboxes.h"

namespace app {

PersianText::PersianText(const core::PathManager& paths) : loader(table, paths), shaper(table) {
}

void PersianText::load(core::MessageBoxes& messages) {
    core::showPlainMessages(messages, loader.loadPersianCharTable().messages);
}

}  // namespace app
