#include "core/checks/versioncompare.h"

#include <QStringList>

namespace core {
namespace {

// The number a version part starts with. Parts are 16-bit in the version texts; a longer
// number is kept whole so that a larger part still compares as larger.
qint64 partValue(const QString& part) {
    qint64 value = 0;
    for (const QChar c : part.trimmed()) {
        if (!c.isDigit() || value > 1'000'000'000)
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

}  // namespace

int fileVersionCompare(QString& first, QString& second) {
    if (!first.endsWith(u'.'))
        first += u'.';
    if (!second.endsWith(u'.'))
        second += u'.';
    QStringList a = first.split(u'.');
    QStringList b = second.split(u'.');
    a.removeLast();  // the empty text after the closing dot
    b.removeLast();
    const qsizetype parts = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < parts; ++i) {
        const qint64 x = i < a.size() ? partValue(a[i]) : 0;
        const qint64 y = i < b.size() ? partValue(b[i]) : 0;
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

}  // namespace core
