#pragma once
#include <QStringList>
#include <vector>

class QWidget;

namespace skins {
class Button;
}

// What the movie subsystem's object dialogs (the film's and the role play's) share.
namespace movies {

// The dialog's icon buttons `ButtonMyIcon`, one option button per name, in a row on a panel
// of their own (each 4 pixels right of the one before): the pictures name, name + "Down" and
// name + "Move" of the edition's resource library, a plain picture with the name where the
// library has none. Answers the panel; the buttons go into `buttons`.
QWidget* createIconButtonRow(QWidget* parent, const QStringList& names, std::vector<skins::Button*>& buttons);

// Presses the icon button `index` and releases the others; false for an index with no button.
bool pressIconButton(const std::vector<skins::Button*>& buttons, int index);

// The files of a course folder (a path text) matching the patterns, letter case aside, by name.
QStringList courseFolderFiles(const QString& folderText, const QStringList& patterns);

}  // namespace movies
