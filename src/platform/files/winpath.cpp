#include "platform/files/winpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {
namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

// The entry of `folder` whose name equals `name` without regard to case; empty when none.
QString findEntry(const QString& folder, const QString& name) {
    const QString exact = folder + u'/' + name;
    if (QFileInfo::exists(exact))
        return name;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

}  // namespace

bool startsWithDriveLetter(const QString& pathText) {
    return pathText.size() >= 2 && pathText[0].isLetter() && pathText[0].unicode() < 128 &&
           pathText[1] == u':';
}

QString resolvePath(const QString& pathText) {
    if (pathText.isEmpty() || startsWithDriveLetter(pathText))
        return {};

    const bool absolute = isSeparator(pathText[0]);
    QStringList components;
    QString current;
    for (QChar c : pathText) {
        if (isSeparator(c)) {
            if (!current.isEmpty())
                components << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        components << current;
    const bool trailingSeparator = isSeparator(pathText.back());

    QString resolved = absolute ? QString() : QDir::currentPath();
    bool matching = true;
    for (const QString& component : components) {
        QString name = component;
        if (matching && component != u"." && component != u"..") {
            const QString found = findEntry(resolved.isEmpty() ? QStringLiteral("/") : resolved, component);
            if (found.isEmpty())
                matching = false;
            else
                name = found;
        }
        resolved += u'/' + name;
    }
    QString result = QDir::cleanPath(resolved.isEmpty() ? QStringLiteral("/") : resolved);
    if (trailingSeparator && !result.endsWith(u'/'))
        result += u'/';
    return result;
}

QString folderText(const QString& nativeFolder) {
    QString text = QDir::cleanPath(nativeFolder);
    if (!text.endsWith(u'/'))
        text += u'/';
    return text;
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'\\') && !name.contains(u'/') && !name.contains(u':') &&
           !name.contains(QStringLiteral(".."));
}

}  // namespace platform
