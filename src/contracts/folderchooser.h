#pragma once
#include <QString>

namespace contracts {

// The folder chooser `FormChooseDir`, shown modally.
class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // Shows the chooser with the caption, starting at the folder of the hand-over
    // `core::appState().chosenFolder` (the folder chosen last, unless the caller put another
    // there), and returns what it leaves there: the chosen folder, without a trailing separator
    // except for the root, or "" on Cancel.
    virtual QString chooseDir(const QString& caption) = 0;
};

}  // namespace contracts
