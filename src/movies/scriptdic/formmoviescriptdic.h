#pragma once
#include <QDialog>
#include <functional>
#include <memory>

#include "movies/scriptdic/moviescriptdictionary.h"

class QDataWidgetMapper;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlTableModel;
class QTableView;

namespace core {
class MessageBoxes;
class PathManager;
}  // namespace core

namespace movies {

// `FormMovieScriptDic` "Movie Script Dic": the author's editor of the movie script dictionary.
// The two boxes show the current record through a mapper over a table model of the file; the
// grid beside them shows the same model. "New" adds an empty record, "Save" writes it,
// "Cancel" drops what was not saved, "Delete" removes the current record after a question, and
// "Search" makes the first record whose `Word1` is the searched word current. Changes typed
// into a record are written when another record becomes current. Without a dictionary file the
// window says so and its buttons do nothing.
// The file's table and fields are moviescriptdicfile.h's and Qt's table model holds the records;
// the rules of the buttons above are the window's own.
class FormMovieScriptDic : public QDialog {
    Q_OBJECT
public:
    FormMovieScriptDic(const QString& dictionaryPath, core::MessageBoxes& messages,
                       QWidget* parent = nullptr);
    ~FormMovieScriptDic() override;

    void cmdNewClick();
    void cmdSaveClick();
    void cmdCancelClick();
    void cmdDeleteClick();
    void cmdFindClick();
    // The record the boxes show (a row of the model); -1 none.
    int currentRow() const;
    void setCurrentRow(int row);

    const MovieScriptDictionary& dictionary() const { return dictionary_; }
    QSqlTableModel* model() const { return model_; }

    // The controls, by their names in the old window.
    QLineEdit* textWord1 = nullptr;
    QLineEdit* textWord2 = nullptr;
    QLineEdit* textSearch = nullptr;
    QTableView* dataGrid1 = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdFind = nullptr;
    QLabel* labelMissing = nullptr;  // the line shown without a dictionary file

private:
    void buildControls();
    // Writes what was typed into the current record (as the data control did on leaving it).
    bool writeCurrent();
    void showNoRecord();
    void revertEdits();
    // Shows record `row` in the boxes and the grid (after a write the model reads the file anew).
    void showRow(int row);

    MovieScriptDictionary dictionary_;
    core::MessageBoxes& messages_;
    QSqlTableModel* model_ = nullptr;
    QDataWidgetMapper* mapper_ = nullptr;
    int row_ = -1;
};

// Shows the editor modally over the program's dictionary file; `shown` (when set) gets it as
// soon as it is shown.
void showMovieScriptDictionary(const core::PathManager& paths, core::MessageBoxes& messages, QWidget* parent,
                               const std::function<void(QWidget&)>& shown);

}  // namespace movies
