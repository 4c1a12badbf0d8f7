#pragma once
#include <QDialog>
#include <vector>

#include "coursedata/pageobjects/pageobject.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace core {
class MessageBoxes;
}
namespace skins {
class Button;
}

namespace movies {

// `FormMovie` "Movie Link": the author's dialog of a film object, over a copy of it. It chooses
// the movie file (typed, or picked from the book's films in "123.tzh\mpg\" + the book code),
// the subtitle file name, one of eight icons and the two visibility flags. "Ok" writes the
// copy, "Delete" marks it for deleting (`Lock`), "Cancel" leaves it as it came. The page editor
// takes `currentObject()` back when the dialog was accepted.
// What it opens with and what "Ok" stores are MovieLinkFields' (movielinkfields.h); the window
// shows them.
class FormMovie : public QDialog {
    Q_OBJECT
public:
    // `openingMark`: "OLD" shows the object's fields, "NEW" starts with empty boxes.
    FormMovie(const coursedata::PageObject& object, const QString& openingMark, core::MessageBoxes& messages,
              QWidget* parent = nullptr);

    // `CurrentObject`: the object as the dialog leaves it.
    const coursedata::PageObject& currentObject() const { return object_; }
    int currentIcon() const { return currentIcon_; }

    void buttonMyIconClick(int index);
    void fileMovieFileNameClick(const QString& fileName);
    void cmdOkClick();
    void cmdCancelClick();
    void cmdDeleteClick();

    // The controls, by their names in the old window.
    QLineEdit* textMovieFileName = nullptr;
    QLineEdit* textSubtitleFileName = nullptr;
    std::vector<skins::Button*> buttonMyIcon;
    QListWidget* fileMovieFileName = nullptr;
    QCheckBox* checkinVisible = nullptr;
    QCheckBox* checkInvisibleErhsad = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;

private:
    void buildControls();
    void fillFileList();

    coursedata::PageObject object_;
    core::MessageBoxes& messages_;
    int currentIcon_ = 0;
};

// The book's films the dialog lists: the files "*.mpg" and "*.wmv" (letter case aside) of
// ProgramFolder + "123.tzh\mpg\" + the book code, by name.
QStringList bookMovieFiles(const QString& programFolder, const QString& bookCode);

}  // namespace movies
