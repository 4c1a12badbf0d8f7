#pragma once
#include <QtGlobal>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QTreeWidget;
class QWidget;

// Window services of the program's modules: topmost and modal showing, the process of a
// window, text selection and the file nodes of a tree.
namespace desktop {

// A window is loaded once it is constructed. With `onTop` it is also shown without being
// activated and kept above other windows, at its current place and size.
void loadFormTopmost(QWidget* form, bool onTop);

// Shows the window modally and returns when it is hidden or destroyed. While the
// voice-command window is loaded the window is shown without waiting instead, kept above
// other windows, and `owner` (when given) is disabled; enabling it again is left to the
// window when it closes.
void showFormOnTop(QWidget* form, QWidget* owner, bool voiceCommandLoaded);

// The id of the process that owns the window: this process for any window of ours, 0 for
// none.
qint64 getWindowProcessId(const QWidget* window);

// The first top-level window without a parent that the process owns; only this process's
// windows can be found, so nullptr for any other id.
QWidget* findProcessWindow(qint64 processId);

// Selects the box's whole text.
void selectAllText(QLineEdit* box);
void selectAllText(QTextEdit* box);
void selectAllText(QPlainTextEdit* box);

// The number of the tree's nodes whose key names an existing file or folder. A node's key is
// the path text in its Qt::UserRole data of column 0.
int countExistingFileNodes(const QTreeWidget& tree);

}  // namespace desktop
