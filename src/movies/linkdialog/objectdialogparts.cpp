/*
 * Builds and drives the widgets that the object dialogs have in common, and lists a course
 * folder's files. The icon row and the press function work on the same vector: creation appends to
 * it in the order of the names, so a button's place there equals its array index as long as the
 * vector came in empty. The widgets belong to their Qt parents, and callers keep plain pointers.
 */
#include "movies/linkdialog/objectdialogparts.h"

#include <QDir>
#include <QPushButton>
#include <QWidget>

#include "core/state/appstate.h"
#include "platform/files/winpath.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/pictures/resourcepicture.h"

namespace movies {

QWidget* createIconButtonRow(QWidget* parent, const QStringList& names,
                             std::vector<skins::Button*>& buttons) {
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    auto* row = new QWidget(parent);
    int left = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        auto* icon = new skins::Button(row);
        icon->setObjectName(QStringLiteral("ButtonMyIcon"));
        icon->setArrayIndex(i);
        icon->setButtonStyle(skins::Button::OptionStyle);
        icon->setToolTip(name);
        QImage up = skins::loadResourcePicture(library, name);
        QImage down = skins::loadResourcePicture(library, name + QStringLiteral("Down"));
        // A missing "up" picture replaces both states, so that the pair matches even if the
        // library has a "Down" picture for the name.
        if (up.isNull()) {
            up = skins::plainButtonPicture(name, false, QSize(64, 24));
            down = skins::plainButtonPicture(name, true, QSize(64, 24));
        }
        icon->setPicture(up);
        icon->setPictureDown(down);
        icon->setPictureMove(skins::loadResourcePicture(library, name + QStringLiteral("Move")));
        icon->move(left, 0);
        icon->show();
        left += icon->width() + 4;
        buttons.push_back(icon);
    }
    // The row has no layout to size it, so its minimum is set by hand. `left` includes the gap
    // after the last button: three buttons 64 wide give 204.
    row->setMinimumSize(left, buttons.empty() ? 0 : buttons.front()->height());
    return row;
}

bool pressIconButton(const std::vector<skins::Button*>& buttons, int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size()))
        return false;
    // The range was checked first, so a wrong index leaves the pressed button as it was.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        buttons[static_cast<std::size_t>(i)]->setValue(i == index ? 1 : 0);
    return true;
}

QPushButton* createDialogButton(QWidget* parent, const QString& caption, const char* objectName) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then click
    // it.
    button->setAutoDefault(false);
    return button;
}

QStringList courseFolderFiles(const QString& folderText, const QStringList& patterns) {
    const QString folder = platform::resolvePath(folderText);
    // An empty path would make QDir list the program's current directory.
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

}  // namespace movies
