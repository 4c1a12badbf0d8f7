#pragma once
#include <QImage>
#include <QPalette>
#include <QString>

class QWidget;

namespace platform {
class ResourceLibrary;
}

namespace editor {

// The picture `name` of a resource library (a null image when it has none, or without one).
QImage libraryPicture(const platform::ResourceLibrary* library, const QString& name);

// One colour of a widget's palette replaced.
void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// The same for a colour as a page record stores it (0x00BBGGRR or a system colour).
void setRecordColor(QWidget* widget, QPalette::ColorRole role, qint32 color);

}  // namespace editor
