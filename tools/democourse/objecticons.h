#pragma once
#include <QSize>
#include <QString>

// The pictures of the page objects the demo pages hold: the objects name them, the skin
// library holds them (each with its hover and pressed picture and a mask of each).
namespace democourse::objecticons {

inline constexpr const char* Sound = "DemoSound";
inline constexpr const char* Message = "DemoMessage";
inline constexpr const char* Film = "DemoFilm";
inline constexpr const char* RolePlay = "DemoRolePlay";
inline constexpr QSize Size(32, 32);

// The names the objects give: the picture, "Move", "Down" and the mask ("Mask").
inline QString moveName(const char* icon) {
    return QString::fromLatin1(icon) + QStringLiteral("Move");
}
inline QString downName(const char* icon) {
    return QString::fromLatin1(icon) + QStringLiteral("Down");
}
inline QString maskName(const QString& picture) {
    return picture + QStringLiteral("Mask");
}

}  // namespace democourse::objecticons
