#pragma once

class QTreeWidget;
class QWidget;

// Window services of the program's modules: topmost and modal showing and the file nodes of
// a tree.
namespace desktop {

// A window is loaded once it is constructed. With `onTop` it is also shown without being
// activated and kept above other windows, at its current place and size.
void loadFormTopmost(QWidget* form, bool onTop);

// Shows the window modally and returns when it is hidden or destroyed. While the
// voice-command window is loaded the window is shown without waiting instead, kept above
// other windows, and `owner` (when given) is disabled; enabling it again is left to the
// window when it closes.
void showFormOnTop(QWidget* form, QWidget* owner, bool voiceCommandLoaded);

// The number of the tree's nodes whose key names an existing file or folder. A node's key is
// the path text in its Qt::UserRole data of column 0.
int countExistingFileNodes(const QTreeWidget& tree);

}  // namespace desktop
