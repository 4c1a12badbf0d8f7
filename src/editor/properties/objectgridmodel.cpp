/*
 * Turns a page's objects into the text cells of a read-only table. setObjects copies the list and
 * builds all rows as strings at once; rowCount, data and cell then read only those stored rows, so
 * painting does not go back to the objects. The headings and the object rows are two lists matched
 * by position: a column added or moved in one must be added or moved in the other, and
 * ObjectGridColumns must agree with both.
 */
#include "editor/properties/objectgridmodel.h"

#include <cstdlib>

namespace editor {
namespace {

using coursedata::PageObject;

QString flag(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A text field as the record stores it: its text, blanks up to the field's width.
QString stored(const QString& field, int width) {
    // leftJustified pads but does not cut here, so a text already longer than the width stays
    // whole.
    return coursedata::fieldText(field).leftJustified(width, u' ');
}

}  // namespace

QStringList objectGridHeadings() {
    return {QString(),
            QStringLiteral("File Type"),
            QStringLiteral("Type"),
            QStringLiteral("Left"),
            QStringLiteral("Top"),
            QStringLiteral("Right"),
            QStringLiteral("bottom"),
            QStringLiteral("Text"),
            QStringLiteral("PicID"),
            QStringLiteral("PicMove"),
            QStringLiteral("PicDown"),
            QStringLiteral("Picmask"),
            QStringLiteral("FontName"),
            QStringLiteral("FontSize"),
            QStringLiteral("FontBold"),
            QStringLiteral("FontUnderline"),
            QStringLiteral("Lock"),
            QStringLiteral("Color"),
            QStringLiteral("BackColor"),
            QStringLiteral("Point.X"),
            QStringLiteral("Point.Y"),
            QStringLiteral("Solid"),
            QStringLiteral("Associate"),
            QStringLiteral("Personaj ID"),
            QStringLiteral("PopupMenu")};
}

QStringList objectGridRow(const PageObject& o, int index) {
    using coursedata::PageObjectPictureNameWidth;
    // The absolute difference lets an object whose right lies left of its left count by its real
    // extent. With left 10 and right 11 the object at index 4 is numbered "5*"; with right 12 and
    // a tall enough box it is plain "5".
    const bool thin = std::abs(o.left - o.right) <= 1 || std::abs(o.top - o.bottom) <= 1;
    return {QString::number(index + 1) + (thin ? QStringLiteral("*") : QString()),
            QString::number(o.fileType),
            coursedata::getObjectTypeDisplayName(o.type),
            QString::number(o.left),
            QString::number(o.top),
            QString::number(o.right),
            QString::number(o.bottom),
            stored(o.text, coursedata::PageObjectTextWidth),
            stored(o.picID, PageObjectPictureNameWidth),
            stored(o.picMove, PageObjectPictureNameWidth),
            stored(o.picDown, PageObjectPictureNameWidth),
            stored(o.picmask, PageObjectPictureNameWidth),
            stored(o.font.fontName, coursedata::PageObjectFontNameWidth),
            QString::number(o.font.fontSize),
            flag(o.font.fontBold),
            flag(o.font.fontUnderline),
            flag(o.lock),
            QString::number(o.color),
            QString::number(o.backColor),
            QString::number(o.pointX),
            QString::number(o.pointY),
            flag(o.solid != 0),
            QString::number(o.associate),
            QString::number(o.personajID),
            QString::number(o.popupMenu)};
}

void ObjectGridModel::setObjects(const coursedata::PageObjectList& objects) {
    // Rows may change only between the begin and end of the reset, because attached views drop
    // their old indexes there.
    beginResetModel();
    objects_ = objects;
    rows_.clear();
    rows_.push_back(objectGridHeadings());
    for (int i = 0; i < static_cast<int>(objects_.size()); ++i)
        rows_.push_back(objectGridRow(objects_[static_cast<size_t>(i)], i));
    // The closing row holds no strings at all; cell turns each of its columns into an empty text.
    rows_.push_back(QStringList());
    endResetModel();
}

int ObjectGridModel::rowCount(const QModelIndex& parent) const {
    // Headings and closing row are counted, so three objects give 5 rows. A valid parent has no
    // children, as a flat table requires.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ObjectGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ObjectGridColumns;
}

QVariant ObjectGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return cell(index.row(), index.column());
}

QString ObjectGridModel::cell(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return QString();
    // value() returns an empty string for a column outside the row's list, so only the row needs a
    // check of its own.
    return rows_[static_cast<size_t>(row)].value(column);
}

}  // namespace editor
