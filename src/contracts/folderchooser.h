#pragma once
#include <QString>
#include <optional>

namespace contracts {

// The folder chooser `FormChooseDir`, shown modally.
class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // Shows the chooser with the caption, starting at `startFolder`, or without one at the folder
    // chosen at its last opening (none when that was cancelled). Returns the
    // chosen folder, without a trailing separator except for the root; nothing on Cancel.
    virtual std::optional<QString> chooseDir(const QString& caption,
                                             const std::optional<QString>& startFolder) = 0;
};

}  // namespace contracts
