#include "platform/files/winpath.h"

#include <QDir>
#include <QStringList>

#include "platform/files/filestamp.h"
#include "platform/files/folderlistings.h"
#include "platform/runtime/privatetempfolder.h"

namespace platform {
namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool isDotComponent(const QString& component) {
    return component == u"." || component == u"..";
}

QStringList componentsOf(const QString& pathText) {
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
    return components;
}

// The base and the first `count` components, joined as written.
QString joined(const QString& base, const QStringList& components, qsizetype count) {
    QString path = base;
    for (qsizetype i = 0; i < count; ++i)
        path += u'/' + components[i];
    return path;
}

QString folderOf(const QString& path) {
    return path.isEmpty() ? QStringLiteral("/") : path;
}

// The components matched one by one below `base`: a component that exists as written is
// taken as it is (an exact match wins), else the entry of its folder whose name matches it by
// the name rule (findMatchingEntry); "." and ".." are kept. From the first component that
// matches nothing on, the rest is kept as written.
//
// The walk starts at the end, so that the common cases cost few calls: a path that exists as
// written costs one stat, a missing file in a folder written as it exists two. Going back up
// finds the longest part that exists as written; from there each further component is
// matched in the listing of its folder, which the folder listings keep while the folder is
// unchanged. A file the program has just removed from its unchanged folder needs no listing.
QString matchComponents(const QString& base, const QStringList& components) {
    const qsizetype count = components.size();
    qsizetype exact = count;
    std::optional<FileStamp> stamp;
    for (; exact > 0; --exact) {
        stamp = stampOf(joined(base, components, exact));
        if (stamp)
            break;
    }
    QString resolved = joined(base, components, exact);
    if (exact == count)
        return resolved;
    if (exact == 0)
        stamp = stampOf(folderOf(base));

    for (qsizetype i = exact; i < count; ++i) {
        const QString& component = components[i];
        if (isDotComponent(component)) {
            resolved += u'/' + component;
            stamp.reset();
            continue;
        }
        // Below the part found as written, an exact match is still looked for first (the
        // first component there is known to be missing as written).
        if (i > exact) {
            if (const auto asWritten = stampOf(resolved + u'/' + component)) {
                resolved += u'/' + component;
                stamp = asWritten;
                continue;
            }
        }
        if (!stamp)
            stamp = stampOf(folderOf(resolved));
        // A file the program removed itself from the unchanged folder: nothing to match.
        if (i == count - 1 && stamp && isRemovedFile(folderOf(resolved), *stamp, component))
            return resolved + u'/' + component;
        const QString found =
            stamp && stamp->isFolder() ? findMatchingEntry(folderOf(resolved), *stamp, component) : QString();
        if (found.isEmpty())
            return joined(resolved, components.mid(i), count - i);
        resolved += u'/' + found;
        stamp.reset();
    }
    return resolved;
}

// The temp file an extraction writes again and again, written as a clean path of this machine
// (the temp folder's text and a fixed name), that the program removed itself from a folder
// unchanged since: one stat of the folder tells the name is free, without taking the path apart.
bool isRemovedFileAsWritten(const QString& pathText) {
    if (!pathText.startsWith(u'/') || pathText.contains(u'\\') || pathText.contains(u"//") ||
        pathText.contains(u"/./") || pathText.contains(u"/../"))
        return false;
    const qsizetype slash = pathText.lastIndexOf(u'/');
    const QString name = pathText.mid(slash + 1);
    if (name.isEmpty() || isDotComponent(name))
        return false;
    const QString folder = slash == 0 ? QStringLiteral("/") : pathText.left(slash);
    const auto noted = stampAfterRemoving(folder, name);
    return noted && stampOf(folder) == noted;
}

}  // namespace

bool startsWithDriveLetter(const QString& pathText) {
    return pathText.size() >= 2 && pathText[0].isLetter() && pathText[0].unicode() < 128 &&
           pathText[1] == u':';
}

QString resolvePath(const QString& pathText) {
    if (pathText.isEmpty() || startsWithDriveLetter(pathText))
        return {};
    if (isRemovedFileAsWritten(pathText))
        return pathText;

    const bool absolute = isSeparator(pathText[0]);
    const bool trailingSeparator = isSeparator(pathText.back());
    // The run's own temp folder is taken as the program named it: where it was removed, a
    // folder of someone else's whose name differs only in case must not receive what the
    // program writes into it (the write makes the folder again: PrivateTempFolder::keepFor).
    QString belowOwnFolder;
    const QString ownFolder = PrivateTempFolder::liveFolderOf(pathText, &belowOwnFolder);
    const QString resolved =
        ownFolder.isEmpty()
            ? matchComponents(absolute ? QString() : QDir::currentPath(), componentsOf(pathText))
            : matchComponents(ownFolder, componentsOf(belowOwnFolder));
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
