#pragma once
#include <QImage>
#include <QPalette>
#include <QString>

class QWidget;

namespace editor {

// The picture `name` of the edition's resource library (a null image when it has none).
QImage libraryPicture(const QString& name);

// One colour of a widget's palette replaced.
void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// The same for a colour as a page record stores it (0x00BBGGRR or a system colour).
void setRecordColor(QWidget* widget, QPalette::ColorRole role, qint32 color);

}  // namespace editor
