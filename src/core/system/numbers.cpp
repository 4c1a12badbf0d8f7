#include "core/system/numbers.h"

#include <QLocale>
#include <cmath>

namespace core {

bool isPointInRect(qint32 x, qint32 y, qint32 left, qint32 top, qint32 right, qint32 bottom) {
    return left < x && x < right && top < y && y < bottom;
}

double closedFormulaValue(qint16 n) {
    return std::round((std::pow(2.0, n) - std::pow(-0.5, n)) / std::sqrt(5.0));
}

QString formatSizeKB(qint32 sizeInBytes) {
    qint64 shown = sizeInBytes;
    if (sizeInBytes > 0)
        shown = std::max<qint64>(1, static_cast<qint64>(std::nearbyint(sizeInBytes / 1024.0)));
    // Grouped by thousands with "," whatever the user's locale, as the format demands.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(shown) + QStringLiteral("KB");
}

}  // namespace core
