/*
 * Builds the progress caption from a file's position and the total.
 */
#include "workbench/toolprogress.h"

namespace workbench {

QString fromCaption(int index, int count) {
    return QString::number(index) + QStringLiteral(" From ") + QString::number(count);
}

}  // namespace workbench
