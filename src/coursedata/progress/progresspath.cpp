/*
 * Cuts element paths into tags, builds unit tags, and reads or replaces the comma fields of an
 * entry's text.
 */
#include "coursedata/progress/progresspath.h"

namespace coursedata {

QStringList splitProgressPath(const QString& path) {
    QStringList tags;
    qsizetype start = 0;
    for (qsizetype end = path.indexOf(u'>'); end >= 0; end = path.indexOf(u'>', start)) {
        // In "<Root><Unit01>" the first ">" is at 5, so six characters from 0 give "<Root>" and
        // the next tag starts at 6.
        tags.append(path.mid(start, end - start + 1));
        start = end + 1;
    }
    return tags;
}

QString progressUnitTag(const QString& unitCode) {
    return QStringLiteral("<Unit") + unitCode.mid(1) + u'>';
}

namespace {

// The position just after the (n-1)th comma; -1 when the text has fewer commas.
qsizetype fieldStart(const QString& text, int n) {
    // For "a,b,c" and n = 3, `start` goes from 0 to 2 to 4. For "a," and n = 2 it equals the
    // text's length, which means an empty field, not a missing one.
    qsizetype start = 0;
    for (int comma = 1; comma < n; ++comma) {
        const qsizetype at = text.indexOf(u',', start);
        if (at < 0)
            return -1;
        start = at + 1;
    }
    return start;
}

}  // namespace

QString entryField(const QString& text, int n) {
    if (n < 1)
        return {};
    const qsizetype start = fieldStart(text, n);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(u',', start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString withEntryField(const QString& text, int n, const QString& value) {
    if (n < 1)
        return text;
    QString padded = text;
    qsizetype start = fieldStart(padded, n);
    // Each pass adds one comma, so the loop ends: "a" with n = 3 becomes "a,,".
    while (start < 0) {
        padded += u',';
        start = fieldStart(padded, n);
    }
    const qsizetype end = padded.indexOf(u',', start);
    const QString after = end < 0 ? QString() : padded.mid(end + 1);
    QString result = padded.left(start) + value + u',' + after;
    // An empty last field loses its comma too: "a,b," with field 2 set to "x" becomes "a,x".
    // Reading field 3 still gives "".
    if (result.endsWith(u','))
        result.chop(1);
    return result;
}

}  // namespace coursedata
