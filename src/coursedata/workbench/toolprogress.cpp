/*
 * Builds captions such as "3 From 10", with both numbers written exactly as passed.
 */
#include "coursedata/workbench/toolprogress.h"

namespace coursedata {

QString fromCaption(int index, int count) {
    return QString::number(index) + QStringLiteral(" From ") + QString::number(count);
}

}  // namespace coursedata
