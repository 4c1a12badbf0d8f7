/*
 * Derives new wave names from old ones as plain text, without touching the disk.
 */
#include "workbench/wavenames.h"

namespace workbench {

QString changeWaveFileName(const QString& name) {
    const qsizetype underscore = name.indexOf(u'_');
    if (underscore < 0)
        return name;
    // "D1U01_a_b.wav" becomes "D1U01.wav": everything from the first underscore on is dropped, the
    // old extension included.
    return name.left(underscore) + QStringLiteral(".wav");
}

QString changeWaveFileNameAdd1toLeft(const QString& name) {
    if (name.left(2).compare(QStringLiteral("TO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1") + name;
    return name;
}

}  // namespace workbench
