/*
 * Edits a two-word dictionary table through one current row shared by the boxes, the grid and the
 * buttons. Typed text goes from the boxes through the mapper into the table model, and from there
 * to the database only when the model is submitted. Moving to another row, adding and searching
 * first write the current record and stop if that fails. Cancel and delete instead reread the
 * table, which drops pending changes, and then pick a row that still exists.
 */
#include "movies/scriptdic/formmoviescriptdic.h"

#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlTableModel>
#include <QTableView>

#include "core/messages/messageboxes.h"
#include "coursedata/moviescript/moviescriptdicfile.h"
#include "desktop/windows/execmodal.h"
#include "movies/linkdialog/objectdialogparts.h"
#include "movies/logging.h"

namespace movies {
namespace {

namespace dic = coursedata::moviescriptdic;

const QString kNotFound =
    QStringLiteral("The movie script dictionary was not found. Convert it with the workbench.");

}  // namespace

FormMovieScriptDic::FormMovieScriptDic(const QString& dictionaryPath, core::MessageBoxes& messages,
                                       QWidget* parent)
    : QDialog(parent), dictionary_(dictionaryPath), messages_(messages) {
    setObjectName(QStringLiteral("FormMovieScriptDic"));
    setWindowTitle(QStringLiteral("Movie Script Dic"));
    // The controls must exist before the check below, which already shows the label and disables
    // buttons.
    buildControls();
    if (!dictionary_.isOpen()) {
        labelMissing->show();
        for (QPushButton* button : {cmdNew, cmdSave, cmdCancel, cmdDelete, cmdFind})
            button->setEnabled(false);
        // Leaves model_ and mapper_ null and row_ at -1; the click methods and setCurrentRow()
        // test for this because they are public and can be called without the buttons.
        return;
    }
    model_ = new QSqlTableModel(this, dictionary_.database());
    model_->setTable(dic::Table);
    // Manual submit in both the model and the mapper keeps typed text out of the database until
    // writeCurrent() sends it.
    model_->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (!model_->select())
        qCWarning(lcMovies) << "Cannot read the movie script dictionary:" << model_->lastError().text();
    mapper_ = new QDataWidgetMapper(this);
    mapper_->setModel(model_);
    mapper_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    // fieldIndex() looks the name up in the table's record, so setTable() has to come before the
    // mappings.
    mapper_->addMapping(textWord1, model_->fieldIndex(dic::Word1));
    mapper_->addMapping(textWord2, model_->fieldIndex(dic::Word2));
    dataGrid1->setModel(model_);
    // The view gets its selection model from setModel(), so the connection has to follow that
    // call.
    connect(dataGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != currentRow())
                    setCurrentRow(current.row());
            });
    // An empty table leaves row_ at -1 and the boxes blank.
    if (model_->rowCount() > 0)
        setCurrentRow(0);
}

// As children of the window both would be deleted only by the base destructor, after the member
// dictionary_ is gone. Without a dictionary they are null, and delete does nothing.
FormMovieScriptDic::~FormMovieScriptDic() {
    // The model and the mapper go before the connection they read.
    delete mapper_;
    delete model_;
}

void FormMovieScriptDic::buildControls() {
    auto* grid = new QGridLayout(this);
    textWord1 = new QLineEdit(this);
    textWord1->setObjectName(QStringLiteral("TextWord1"));
    textWord2 = new QLineEdit(this);
    textWord2->setObjectName(QStringLiteral("TextWord2"));
    textSearch = new QLineEdit(this);
    textSearch->setObjectName(QStringLiteral("TextSearch"));
    cmdNew = createDialogButton(this, QStringLiteral("New"), "CmdNew");
    cmdSave = createDialogButton(this, QStringLiteral("Save"), "CmdSave");
    cmdCancel = createDialogButton(this, QStringLiteral("Cancel"), "CmdCancel");
    cmdDelete = createDialogButton(this, QStringLiteral("Delete"), "CmdDelete");
    cmdFind = createDialogButton(this, QStringLiteral("Search"), "CmdFind");
    dataGrid1 = new QTableView(this);
    dataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    dataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    dataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    dataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataGrid1->horizontalHeader()->setStretchLastSection(true);
    labelMissing = new QLabel(kNotFound, this);
    labelMissing->setObjectName(QStringLiteral("LabelMissing"));
    labelMissing->setWordWrap(true);
    labelMissing->hide();

    grid->addWidget(new QLabel(QStringLiteral("Word1:"), this), 0, 0);
    grid->addWidget(textWord1, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Word2:"), this), 1, 0);
    grid->addWidget(textWord2, 1, 1, 1, 3);
    grid->addWidget(cmdNew, 2, 0);
    grid->addWidget(cmdSave, 2, 1);
    grid->addWidget(cmdCancel, 2, 2);
    grid->addWidget(cmdDelete, 2, 3);
    grid->addWidget(textSearch, 3, 0, 1, 3);
    grid->addWidget(cmdFind, 3, 3);
    grid->addWidget(labelMissing, 4, 0, 1, 4);
    grid->addWidget(dataGrid1, 0, 4, 5, 1);
    resize(620, 300);

    connect(cmdNew, &QPushButton::clicked, this, &FormMovieScriptDic::cmdNewClick);
    connect(cmdSave, &QPushButton::clicked, this, &FormMovieScriptDic::cmdSaveClick);
    connect(cmdCancel, &QPushButton::clicked, this, &FormMovieScriptDic::cmdCancelClick);
    connect(cmdDelete, &QPushButton::clicked, this, &FormMovieScriptDic::cmdDeleteClick);
    connect(cmdFind, &QPushButton::clicked, this, &FormMovieScriptDic::cmdFindClick);
}

int FormMovieScriptDic::currentRow() const {
    return row_;
}

void FormMovieScriptDic::setCurrentRow(int row) {
    if (model_ == nullptr)
        return;
    // A failed write keeps the old record current, so the typed text is not lost. Asking for the
    // row already current skips the write and only shows it again.
    if (row != row_ && !writeCurrent())
        return;
    showRow(row);
}

void FormMovieScriptDic::showRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        showNoRecord();
        return;
    }
    // Set before selectRow(), whose currentRowChanged signal comes back to the constructor's
    // lambda; there the row already equals currentRow() and nothing more happens.
    row_ = row;
    mapper_->setCurrentIndex(row);
    dataGrid1->selectRow(row);
}

bool FormMovieScriptDic::writeCurrent() {
    if (model_ == nullptr || row_ < 0)
        return true;
    // Moves the box texts into the model's cache; only then can isDirty() tell whether there is
    // something to write.
    mapper_->submit();
    if (!model_->isDirty())
        return true;
    if (model_->submitAll()) {
        // A successful submitAll() rereads the table and the views lose their selection, so the
        // row is shown again.
        showRow(row_);
        return true;
    }
    qCWarning(lcMovies) << "Cannot write the movie script dictionary:" << model_->lastError().text();
    messages_.msgBox(model_->lastError().text());
    return false;
}

// After a search that found nothing the boxes show no record.
void FormMovieScriptDic::showNoRecord() {
    // With -1 writeCurrent() returns at once, so the blanked boxes are not written over the record
    // shown before.
    row_ = -1;
    textWord1->clear();
    textWord2->clear();
    dataGrid1->clearSelection();
}

// Drops every change not written by reading the file anew (an added row goes away). Qt 6.4's
// reverting of an added row breaks the model's cache, so it is not used.
void FormMovieScriptDic::revertEdits() {
    if (!model_->select())
        qCWarning(lcMovies) << "Cannot read the movie script dictionary:" << model_->lastError().text();
}

void FormMovieScriptDic::cmdNewClick() {
    if (model_ == nullptr || !writeCurrent())
        return;
    const int row = model_->rowCount();
    model_->insertRow(row);
    // showRow() and not setCurrentRow(): the inserted row already makes the model dirty, so the
    // write in setCurrentRow() would try to submit it while still empty.
    showRow(row);
    cmdSave->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    textWord1->setFocus();
}

void FormMovieScriptDic::cmdSaveClick() {
    if (model_ == nullptr)
        return;
    // After a failed write the buttons stay as they are, so the user can correct the text or
    // cancel.
    if (!writeCurrent())
        return;
    cmdNew->setEnabled(true);
    cmdDelete->setEnabled(true);
    cmdCancel->setEnabled(false);
}

void FormMovieScriptDic::cmdCancelClick() {
    if (model_ == nullptr)
        return;
    const int row = row_;
    revertEdits();
    // With three records a new one sits at row 3; after the reread the count is 3 again, so
    // qMin(3, 2) shows row 2, the last record. An empty table gives -1 and blank boxes.
    showRow(qMin(row, model_->rowCount() - 1));
    cmdNew->setEnabled(true);
    cmdDelete->setEnabled(true);
    cmdCancel->setEnabled(false);
    cmdSave->setEnabled(false);
}

void FormMovieScriptDic::cmdDeleteClick() {
    const int row = row_;
    if (model_ == nullptr || row < 0)
        return;
    if (messages_.msgBox(QStringLiteral("Delete the record \"%1\"?").arg(textWord1->text()),
                         core::msgbox::YesNo | core::msgbox::Question) != core::msgbox::Yes)
        return;
    // submitAll() sends every pending change, so edits left in the model by a failed write are
    // dropped first and only the deletion goes out.
    revertEdits();
    model_->removeRow(row);
    if (!model_->submitAll()) {
        qCWarning(lcMovies) << "Cannot delete from the movie script dictionary:"
                            << model_->lastError().text();
        messages_.msgBox(model_->lastError().text());
        // removeRow() only marks the row under manual submit; rereading takes the mark away when
        // the database refused.
        revertEdits();
    }
    // Deleting row 1 of four shows the record that moved up into row 1; deleting row 3 gives
    // qMin(3, 2), the new last one.
    showRow(qMin(row, model_->rowCount() - 1));
}

// The first record, in the model's order, whose `Word1` is the searched text.
void FormMovieScriptDic::cmdFindClick() {
    if (model_ == nullptr || !writeCurrent())
        return;
    const int column = model_->fieldIndex(dic::Word1);
    for (int row = 0; row < model_->rowCount(); ++row) {
        // The whole text must match, case included. The search starts at row 0 each time, so
        // repeating it finds the same record and not the next one.
        if (model_->data(model_->index(row, column)).toString() == textSearch->text()) {
            setCurrentRow(row);
            return;
        }
    }
    showNoRecord();
}

void showMovieScriptDictionary(const core::PathManager& paths, core::MessageBoxes& messages, QWidget* parent,
                               const std::function<void(QWidget&)>& shown) {
    // The window is local, so it is gone once the modal run returns.
    FormMovieScriptDic window(movieScriptDictionaryPath(paths), messages, parent);
    desktop::execModal(window, shown);
}

}  // namespace movies
