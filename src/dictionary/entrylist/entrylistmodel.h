#pragma once
#include <QAbstractListModel>
#include <optional>

#include "coursedata/dictionaryfiles/wordindexfile.h"

namespace dictionary {

// Every entry of an entry-word file ("AHD4b.ind", "Frdic.ind") as one row, read from the file
// through its offset table when a row is asked for: the file is never loaded whole. With the
// content filter on, an entry the filter lists under another name shows that name.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EntryListModel(bool filterContent, QObject* parent = nullptr);

    // Reads the rows from the word file at `pathText`; a file that cannot be read gives no rows.
    void setIndexFile(const QString& pathText);

    // N: the entries of the file.
    qint32 entryCount() const;
    // Entry n (1..N) as the list shows it; "" when it cannot be read.
    QString shownEntry(qint64 n) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool filterContent_;
    // Reading moves the file's position and counts reads, so it changes under const calls.
    mutable std::optional<coursedata::WordIndexFile> file_;
};

}  // namespace dictionary
