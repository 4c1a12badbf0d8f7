/*
 * Builds path texts by joining a root, an area below it and a folder chosen from the last three
 * characters of the file name. Each public look-up fetches the context once and passes it to the
 * private "In" methods, so one path is not mixed from two states. Learner files take a longer way:
 * the "Limited" flag chooses their base folder, then the learner's name and the folder itself are
 * checked before a path is given. Apart from the "COX" and "COD" archives, no look-up tests
 * whether the file exists.
 */
#include "core/paths/pathmanager.h"

#include <QFileInfo>
#include <utility>

#include "core/learners/learnerfolderlinks.h"
#include "core/learners/learnername.h"
#include "core/logging.h"
#include "core/settings/settingsstores.h"
#include "platform/files/winpath.h"

namespace core {
namespace {

// Compares exactly, so the names must be in upper case, as filePathIn makes the key.
bool keyIs(const QString& key, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
        if (key == QStringView(name))
            return true;
    }
    return false;
}

}  // namespace

PathManager::PathManager(SettingsStores& settings, PathContextSource context)
    : settings_(settings), context_(std::move(context)) {
}

bool PathManager::isLimited() const {
    return isLimitedIn(context_());
}

// The flag is asked of the settings on each call. The first question for an edition may also copy
// the installer's values into the current user's key, so even a look-up can write settings.
bool PathManager::isLimitedIn(const PathContext& context) const {
    return settings_.getEditionFlag(context.editionId, QStringLiteral("Limited"));
}

// With the folder "C:\Data\", id 2 and suffix "x" this gives "C:\Data\2x\Res\". The folder must
// bring its own separator, as none is added after it.
QString PathManager::perUserBaseIn(const PathContext& context) const {
    return context.appDataFolder + QString::number(context.editionId) + context.packSuffix +
           QStringLiteral("\\Res\\");
}

// A file of the current learner: under the program's "Res" folder, or under the per-user
// base when the program folder cannot be written. A learner name that would lead out of
// these folders gives no path at all, nor does a learner's folder that is, or is reached
// through, a link.
QString PathManager::learnerPath(const PathContext& context, const QString& name) const {
    const QString& user = context.currentUser;
    const QString res = learnerResFolderIn(context);
    if (!isUsableLearnerName(user) || !isPlainLearnerFolder(res, user))
        return {};
    return res + user + u'\\' + name;
}

// The paths are resolved first because the link test looks at real folders, not at path texts. An
// empty answer from it means that no link was found.
bool PathManager::isPlainLearnerFolder(const QString& res, const QString& learnerName) const {
    const QString link = linkOnLearnerPath(platform::resolvePath(res),
                                           learnerName.isEmpty() ? QString()
                                                                 : platform::resolvePath(res + learnerName.trimmed()));
    if (link.isEmpty())
        return true;
    // Only the latest refused link is remembered: repeated look-ups through one link log once, but
    // two links met in turn are logged at each change.
    if (link != lastRefusedLink_) {
        qCWarning(lcCore) << "learner files are not read or written through the link" << link;
        lastRefusedLink_ = link;
    }
    return false;
}

QString PathManager::learnerResFolder() const {
    return learnerResFolderIn(context_());
}

QString PathManager::learnerResFolderIn(const PathContext& context) const {
    if (isLimitedIn(context))
        return perUserBaseIn(context);
    return context.programFolder + QStringLiteral("Res\\");
}

QString PathManager::learnerFolder(const QString& learnerName) const {
    if (!isUsableLearnerName(learnerName))
        return {};
    return learnerResFolder() + learnerName.trimmed() + u'\\';
}

QString PathManager::filePath(const QString& name, FileLookup lookup) const {
    return filePathIn(context_(), name, lookup);
}

QString PathManager::filePathIn(const PathContext& context, const QString& name, FileLookup lookup) const {
    const bool fromCourseData = lookup.courseData;
    const qint16 mode = lookup.mode;
    // root and area are chosen together here, yet some kinds of file below take only one of them
    // from the lookup and fix the other.
    const QString root = fromCourseData ? context.dataRoot : context.programFolder;
    const QString area = fromCourseData ? QStringLiteral("123.tzh\\") : QStringLiteral("Res\\");
    const QString base = root + area;
    const QString& book = context.bookCode;
    // No dot is looked for: "intro.mp3" gives "MP3". A name under three characters gives an empty
    // key, matches no kind and ends directly in the area folder.
    const QString key = name.size() >= 3 ? name.right(3).toUpper() : QString();

    if (keyIs(key, {u"WAV", u"MP3"})) {
        // A sound needs its mode spelled out. The default of FileLookup is 0, which is BookMovies
        // and here yields an empty path.
        switch (mode) {
        case SharedSounds: return base + QStringLiteral("Wav\\") + name;
        case BookSounds: return base + book + u'\\' + name;
        case LearnerSounds: {
            const QString& user = context.currentUser;
            // Under "Limited" the per-user base replaces base whatever the lookup says; otherwise
            // recordings follow the lookup, into the course data too.
            const QString res = isLimitedIn(context) ? perUserBaseIn(context) : base;
            if (!isUsableLearnerName(user) || !isPlainLearnerFolder(res, user))
                return {};
            return res + user + u'\\' + name;
        }
        default: return {};
        }
    }
    if (key == u"JPG") {
        // With book "AB", unit "03" and a length of 4, "ab03p1.jpg" begins with "AB03" and goes to
        // the book's folder, while "logo.jpg" goes to "BMP". The length has to equal that of both
        // codes together, or no name matches.
        const bool pageOfUnit =
            name.left(context.unitNameLength).toUpper() == (book + context.unitCode).toUpper();
        return base + (pageOfUnit ? book + u'\\' : QStringLiteral("BMP\\")) + name;
    }
    if (keyIs(key, {u"SWF", u"TXT"}))
        return base + book + u'\\' + name;
    if (keyIs(key, {u"TIT", u"CON", u"CAN"}))
        return base + QStringLiteral("UNI\\") + name;
    if (key == u"BMP")
        return base + QStringLiteral("BMP\\") + name;
    if (keyIs(key, {u"VAR", u"CAV", u"DEF"}))
        return learnerPath(context, name);
    if (keyIs(key, {u"COX", u"COD"})) {
        const QString& dll = context.resourceDllName;
        // For a library "abc.dll" the own folder is "UNI\abc". The archive there goes before the
        // common one in "UNI", but only if it is really a file on disk. The test needs the
        // resolved path; the caller still gets the path text.
        const QString own = base + QStringLiteral("UNI\\") + dll.left(dll.size() - 4) + u'\\' + name;
        if (QFileInfo(platform::resolvePath(own)).isFile())
            return own;
        return base + QStringLiteral("UNI\\") + name;
    }
    // A fixed place that neither the context nor the lookup changes.
    if (key == u"DAT")
        return QStringLiteral("G:\\MPEGAV\\") + name;
    if (keyIs(key, {u"MPG", u"WMV"})) {
        switch (mode) {
        case BookMovies: return base + QStringLiteral("MPG\\") + book + u'\\' + name;
        case CommonMovies: return base + QStringLiteral("MPG\\") + name;
        default: return {};
        }
    }
    if (key == u"DLL")
        return base + QStringLiteral("dll\\") + name;
    if (key == u"MDB")
        return base + QStringLiteral("mdb\\") + name;
    if (key == u"CUR")
        return base + QStringLiteral("CUR\\") + name;
    // The root is the data root either way; the lookup only chooses the area below it.
    if (keyIs(key, {u"IDX", u"DLX"}))
        return context.dataRoot + area + book + u'\\' + name;
    // The other way round: the area is fixed and the lookup chooses the root.
    if (keyIs(key, {u"DXU", u"LXU"}))
        return root + QStringLiteral("123.tzh\\") + book + u'\\' + name;
    // The learner list lies beside the learners' folders, so the lookup is ignored and only "Res"
    // itself is tested for a link.
    if (key == u"INF") {
        const QString res = learnerResFolderIn(context);
        return isPlainLearnerFolder(res, QString()) ? res + name : QString();
    }
    if (key == u"FAR")
        return base + QStringLiteral("Far\\") + name;
    if (keyIs(key, {u"FON", u"TTF"}))
        return base + QStringLiteral("Fon\\") + name;
    if (key == u"BIN")
        return base + QStringLiteral("bin\\") + name;
    if (key == u"EXE")
        return base + QStringLiteral("ID\\") + name;
    if (key == u"SG3")
        return base + QStringLiteral("SG3\\") + name;
    if (key == u"INI")
        return base + QStringLiteral("INI\\") + name;
    if (key == u"SYS")
        return context.dataRoot + area + name;
    if (key == u"IND")
        return base + QStringLiteral("DATA\\Index\\v\\") + name;
    if (key == u"HTM")
        return base + QStringLiteral("htm\\") + name;
    // The lookup chooses between two unlike places: a shared folder under the program folder, not
    // the data root, or the current learner's own folder.
    if (key == u"XML") {
        if (fromCourseData)
            return context.programFolder + QStringLiteral("123.tzh\\XmL\\") + name;
        return learnerPath(context, name);
    }
    if (key == u"AVI")
        return base + QStringLiteral("AVI\\") + name;
    if (key == u"TAG") {
        const QString& user = context.currentUser;
        if (!isUsableLearnerName(user) || !isPlainLearnerFolder(base, user))
            return {};
        return base + user + u'\\' + name;
    }
    return base + name;
}

}  // namespace core
