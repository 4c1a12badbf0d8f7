/*
 * Feeds a list view from the word file, reading an entry when its row is asked for and passing it
 * through the content filter on the way out. Until setIndexFile has run there is no file, and the
 * list is empty.
 */
#include "dictionary/entrylist/entrylistmodel.h"

#include "dictionary/lookup/contentfilter.h"

namespace dictionary {

EntryListModel::EntryListModel(bool filterContent, QObject* parent)
    : QAbstractListModel(parent), filterContent_(filterContent) {
}

void EntryListModel::setIndexFile(const QString& pathText) {
    beginResetModel();
    file_.emplace(pathText);
    endResetModel();
}

qint32 EntryListModel::entryCount() const {
    return file_ ? file_->entryCount() : 0;
}

QString EntryListModel::shownEntry(qint64 n) const {
    if (!file_)
        return {};
    return displayedEntry(file_->readEntry(n).value_or(QString()), filterContent_);
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : entryCount();
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entryCount() || role != Qt::DisplayRole)
        return {};
    // Rows count from 0 and file entries from 1, so row 0 reads entry 1.
    return shownEntry(index.row() + qint64{1});
}

}  // namespace dictionary
