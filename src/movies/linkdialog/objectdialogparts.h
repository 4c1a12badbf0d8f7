#pragma once
#include <QStringList>
#include <vector>

class QPushButton;
class QWidget;

namespace skins {
class Button;
}

// What the movie subsystem's dialogs share (the film's and the role play's object dialogs; the
// script dictionary's buttons).
namespace movies {

// The dialog's icon buttons `ButtonMyIcon`, one option button per name, in a row on a panel
// of their own (each 4 pixels right of the one before): the pictures name, name + "Down" and
// name + "Move" of the edition's resource library, a plain picture with the name where the
// library has none. Answers the panel; the buttons go into `buttons`.
QWidget* createIconButtonRow(QWidget* parent, const QStringList& names, std::vector<skins::Button*>& buttons);

// Presses the icon button `index` and releases the others; false for an index with no button.
bool pressIconButton(const std::vector<skins::Button*>& buttons, int index);

// A push button with the caption and object name that Enter does not press (these dialogs
// have no default button).
QPushButton* createDialogButton(QWidget* parent, const QString& caption, const char* objectName);

// The files of a course folder (a path text) matching the patterns, letter case aside, by name.
QStringList courseFolderFiles(const QString& folderText, const QStringList& patterns);

}  // namespace movies
