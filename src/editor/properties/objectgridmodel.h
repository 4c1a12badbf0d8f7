#pragma once
#include <QAbstractTableModel>
#include <QStringList>

#include "coursedata/pageobjects/pageobjectfiles.h"

namespace editor {

// The object grid's 25 columns: the row number, then the record's fields.
inline constexpr int ObjectGridColumns = 25;

// Row 0 of the grid: column 0 empty, then "File Type", "Type", "Left" ... "PopupMenu".
QStringList objectGridHeadings();

// The grid row of the object with index `index`: its row number (index + 1, with "*" after it
// when the object is at most 1 pixel wide or high) and its fields as text; flags "True" or
// "False", text fields as the file stores them (padded with blanks to their width).
QStringList objectGridRow(const coursedata::PageObject& object, int index);

// The rows of `FormControlProps`' grid over a snapshot of the page's objects: the headings, one
// row per object and one empty row after the last. It does not follow later changes of the page.
class ObjectGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setObjects(const coursedata::PageObjectList& objects);
    const coursedata::PageObjectList& objects() const { return objects_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The cell's text ("" outside the grid).
    QString cell(int row, int column) const;

private:
    coursedata::PageObjectList objects_;
    std::vector<QStringList> rows_;
};

}  // namespace editor
