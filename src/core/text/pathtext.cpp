/*
 * Completes folder texts and picks out file names by their last separator, "\" or "/".
 */
#include "core/text/pathtext.h"

#include <algorithm>

namespace core {
namespace {

bool isPathSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool endsWithSeparator(const QString& text) {
    return !text.isEmpty() && isPathSeparator(text.back());
}

qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

}  // namespace

void addTrailingSeparator(QString& path) {
    // Trimming comes first, or a space after the final separator would hide it and a second one
    // would be added.
    path = rightTrimmed(path);
    if (!endsWithSeparator(path))
        path += u'\\';
}

QString addBackslash(const QString& path) {
    // Nothing is trimmed here: a path ending in a space gets its "\" after that space.
    return endsWithSeparator(path) ? path : path + u'\\';
}

QString getFileName(const QString& path) {
    return path.mid(lastSeparator(path) + 1);
}

}  // namespace core
