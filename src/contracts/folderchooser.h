#pragma once
#include <QString>

namespace contracts {

// The folder chooser `FormChooseDir`, shown modally.
class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // `ChosenFolder`: the folder chosen, "" on Cancel.
    virtual QString chooseDir(const QString& caption) = 0;
};

}  // namespace contracts
