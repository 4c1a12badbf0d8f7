#pragma once
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

namespace skins {

inline constexpr QSize PlainButtonSize(72, 24);

// A plain grey picture with a caption, for a picture button whose picture the resource library
// lacks: without one the button would have no size and could not be pressed. A caption too
// long for the picture is wrapped at its spaces and drawn smaller, so that it shows whole.
QImage plainButtonPicture(const QString& caption, bool pressed, QSize size = PlainButtonSize);

// The font a plain picture of `size` draws its caption in: `font`, made smaller until the
// wrapped caption fits inside the picture's frame (6 points at the least).
QFont plainButtonFont(const QString& caption, QSize size, const QFont& font);

}  // namespace skins
