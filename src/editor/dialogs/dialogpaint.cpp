/*
 * Small helpers through which dialogs load library pictures and colour their widgets.
 */
#include "editor/dialogs/dialogpaint.h"

#include <QWidget>

#include "skins/controls/olecolor.h"
#include "skins/pictures/resourcepicture.h"

namespace editor {

QImage libraryPicture(const platform::ResourceLibrary* library, const QString& name) {
    return skins::loadResourcePicture(library, name);
}

// Edits a copy of the widget's palette and sets it back, so the other roles keep their colours.
void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void setRecordColor(QWidget* widget, QPalette::ColorRole role, qint32 color) {
    // The cast keeps the bits of system colours, which are negative as signed values.
    setPaletteColor(widget, role, skins::colorFromOle(static_cast<quint32>(color)));
}

}  // namespace editor
