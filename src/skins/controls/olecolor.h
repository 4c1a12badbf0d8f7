#pragma once
#include <QColor>
#include <QtGlobal>

namespace skins {

// Colours as the picture controls store them: 0x00BBGGRR, or 0x800000nn for the system
// colour nn (button face, window text, ...), which follows the application palette here.
namespace olecolor {
constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 ButtonText = 0x80000012;
constexpr quint32 White = 0x00FFFFFF;
}  // namespace olecolor

QColor colorFromOle(quint32 oleColor);

}  // namespace skins
