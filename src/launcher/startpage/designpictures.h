#pragma once
#include <QImage>
#include <QSize>
#include <QString>

namespace launcher {

// The pictures of the start page's own small buttons (the media path and settings
// buttons), which belong to the window's design rather than to a resource library.
QImage designButtonPicture(QSize size, const QString& caption, bool pressed);

}  // namespace launcher
