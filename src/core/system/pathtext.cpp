/*
 * Takes path texts apart and completes them by looking for the last "\" or "/". The functions work
 * on characters alone, apart from getFolderPath, which asks for the current folder when given an
 * empty path.
 */
#include "core/system/pathtext.h"

#include <QDir>

namespace core {
namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool endsWithSeparator(const QString& text) {
    return !text.isEmpty() && isSeparator(text.back());
}

qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

// Leading spaces stay, unlike with trimmed().
QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

}  // namespace

void addTrailingSeparator(QString& path) {
    path = rightTrimmed(path);
    if (!endsWithSeparator(path))
        path += u'\\';
}

void addTrailingSlash(QString& path) {
    path = path.trimmed();
    if (!endsWithSeparator(path))
        path += u'/';
}

QString addBackslash(const QString& path) {
    return endsWithSeparator(path) ? path : path + u'\\';
}

QString getFileName(const QString& path) {
    // Without a separator the index is -1, so the text is taken from 0, the whole path.
    return path.mid(lastSeparator(path) + 1);
}

QString getFolderPath(const QString& path) {
    if (path.isEmpty())
        return QDir::currentPath() + u'/';
    return path.left(lastSeparator(path) + 1);
}

QString getFileExtension(const QString& path) {
    // Cutting off the folders first keeps their dots out: "C:\v1.2\readme" has no extension.
    const QString name = getFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

bool isUncPath(const QString& path) {
    return path.size() > 1 && isSeparator(path[0]) && isSeparator(path[1]);
}

std::optional<QString> getUncShareName(const QString& path) {
    if (!isUncPath(path))
        return std::nullopt;
    // The search starts after the two leading slashes. In "\\server\share\rest" it finds 8, then
    // 14, and the first 14 characters are "\\server\share".
    const qsizetype afterServer = path.indexOf(u'\\', 2);
    if (afterServer < 0)
        return path;
    const qsizetype afterShare = path.indexOf(u'\\', afterServer + 1);
    return afterShare < 0 ? path : path.left(afterShare);
}

bool isPathLengthValid(const QString& path) {
    // On Windows the 260 includes the closing NUL, so 259 characters still fit.
    return path.size() < 260;
}

}  // namespace core
