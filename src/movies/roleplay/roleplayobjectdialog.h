#pragma once
#include <QDialog>
#include <vector>

#include "coursedata/pageobjects/pageobject.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace core {
class CommonDialogs;
class MessageBoxes;
}  // namespace core
namespace skins {
class Button;
}

namespace movies {

// `RolePlayObjectDialog` "Role Play": the author's dialog of a Role Play object, over a copy of it:
// the icon (twelve option buttons), the dialogue's sound (typed, or picked from the book's
// ".wav" files), the character names, the personaj number, the kind and the back colour.
// "Ok" writes the copy, "Delete" marks it for deleting (`Lock`), "Cancel" leaves it as it came;
// the page editor takes `currentObject()` back when the dialog was accepted.
// What it opens with and what "Ok" stores are RolePlayObjectFields' (roleplayobjectfields.h); the
// window shows them.
class RolePlayObjectDialog : public QDialog {
    Q_OBJECT
public:
    // `dialogs` (may be null): the common dialogs the back colour is chosen in.
    RolePlayObjectDialog(const coursedata::PageObject& object, core::MessageBoxes& messages,
                         core::CommonDialogs* dialogs, QWidget* parent = nullptr);

    const coursedata::PageObject& currentObject() const { return object_; }
    int currentIcon() const { return currentIcon_; }

    void buttonMyIconClick(int index);
    void fileSoundFileNameClick(const QString& fileName);
    void labelBackColorClick();
    void cmdOkClick();
    void cmdCancelClick();
    void cmdDeleteClick();

    QLineEdit* textSoundFileName = nullptr;
    QLineEdit* textPersonajNumber = nullptr;
    QLineEdit* textNames = nullptr;
    QComboBox* comboRolePlayType = nullptr;
    QListWidget* fileSoundFileName = nullptr;
    QLabel* labelBackColor = nullptr;
    std::vector<skins::Button*> buttonMyIcon;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showColour();

    coursedata::PageObject object_;
    core::MessageBoxes& messages_;
    core::CommonDialogs* dialogs_;
    int currentIcon_ = 0;
    qint32 colour_ = 0;
};

// The book's sounds the dialog lists: the ".wav" files (letter case aside) of ProgramFolder +
// "123.tzh\" + the book code, by name.
QStringList bookSoundFiles(const QString& programFolder, const QString& bookCode);

}  // namespace movies
