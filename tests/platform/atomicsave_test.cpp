#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryFile>
#include <sys/stat.h>

#include "platform/files/atomicsave.h"
#include "support/refusingdisk.h"
#include "support/tempworkspace.h"

using platform::FileAccess;
using platform::saveFileAtomically;

namespace {

mode_t modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Sets the process umask for one test and puts the old one back.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

// Dates the file's last change `seconds` ago.
void age(const QString& path, int seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

}  // namespace

TEST(AtomicSave, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    testsupport::TempWorkspace ws;
    const QString path = ws.writeFile(QStringLiteral("data.bin"), QByteArray(100, 'x'));
    ASSERT_TRUE(saveFileAtomically(path, QByteArray("new\0bytes", 9)));
    EXPECT_EQ(ws.readFile(QStringLiteral("data.bin")), QByteArray("new\0bytes", 9));
    EXPECT_EQ(QDir(ws.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"data.bin"});
}

TEST(AtomicSave, MakesMissingFolders) {
    testsupport::TempWorkspace ws;
    const QString path = ws.filePath(QStringLiteral("a/b/c/file.ini"));
    ASSERT_TRUE(saveFileAtomically(path, "x"));
    EXPECT_EQ(ws.readFile(QStringLiteral("a/b/c/file.ini")), "x");
}

TEST(AtomicSave, EmptyContentGivesAnEmptyFile) {
    testsupport::TempWorkspace ws;
    const QString path = ws.writeFile(QStringLiteral("f"), "old");
    ASSERT_TRUE(saveFileAtomically(path, QByteArray()));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(AtomicSave, OwnerOnlyGivesMode0600ForNewAndExistingFiles) {
    ScopedUmask umask(022);
    testsupport::TempWorkspace ws;
    const QString fresh = ws.filePath(QStringLiteral("fresh"));
    ASSERT_TRUE(saveFileAtomically(fresh, "x", FileAccess::OwnerOnly));
    EXPECT_EQ(modeOf(fresh), 0600u);

    const QString existing = ws.writeFile(QStringLiteral("existing"), "old");
    ASSERT_TRUE(QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(saveFileAtomically(existing, "new", FileAccess::OwnerOnly));
    EXPECT_EQ(modeOf(existing), 0600u);
}

TEST(AtomicSave, SharedFollowsTheUmask) {
    ScopedUmask umask(022);
    testsupport::TempWorkspace ws;
    const QString path = ws.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(saveFileAtomically(path, "x", FileAccess::Shared));
    EXPECT_EQ(modeOf(path), 0644u);
}

TEST(AtomicSave, FailsWithAReasonWhereNoFileCanBe) {
    testsupport::TempWorkspace ws;
    ws.writeFile(QStringLiteral("plain"), "keep");
    ws.makeFolder(QStringLiteral("folder"));
    const QStringList impossible = {
        ws.filePath(QStringLiteral("plain/child")),  // a file where a folder must be
        ws.filePath(QStringLiteral("folder")),       // a folder where the file must be
    };
    for (const QString& path : impossible) {
        QString error;
        EXPECT_FALSE(saveFileAtomically(path, "x", FileAccess::Shared, &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
    EXPECT_EQ(ws.readFile(QStringLiteral("plain")), "keep");
    EXPECT_TRUE(QFileInfo(ws.filePath(QStringLiteral("folder"))).isDir());
}

// On a disk that refuses writes the save reports the failure, the old file stays whole and no
// temporary copy is left. Below the file's write buffer (16 KB) the refusal shows only at the
// flush; above it, at the write itself.
TEST(AtomicSave, ARefusingDiskKeepsTheOldFileWhole) {
    const QByteArray old(5000, 'o');
    const struct {
        const char* name;
        qsizetype newSize;
    } saves[] = {
        {"small.dat", 100},
        {"under-buffer.dat", 15000},
        {"over-buffer.dat", 20000},
        {"larger-than-the-disk.dat", 4 * 1024 * 1024},
    };
    for (const auto way : testsupport::RefusingDisk::Ways) {
        testsupport::RefusingDisk disk;
        for (const auto& save : saves)
            disk.writeFile(QString::fromLatin1(save.name), old);
        if (!disk.refuse(way))
            continue;
        SCOPED_TRACE(disk.how().toStdString());
        for (const auto& save : saves) {
            SCOPED_TRACE(save.name);
            QString error;
            EXPECT_FALSE(saveFileAtomically(disk.filePath(QString::fromLatin1(save.name)),
                                            QByteArray(save.newSize, 'n'), FileAccess::Shared, &error));
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(disk.readFile(QString::fromLatin1(save.name)), old);
        }
        QStringList names;
        for (const auto& save : saves)
            names.append(QString::fromLatin1(save.name));
        names.sort();
        EXPECT_EQ(disk.fileNames(), names);
    }
}

TEST(AtomicSave, ReadForChangeTellsAMissingFileFromAnUnreadableOne) {
    testsupport::TempWorkspace ws;
    ws.writeFile(QStringLiteral("plain"), "data");
    ws.makeFolder(QStringLiteral("folder"));
    EXPECT_EQ(platform::readFileForChange(ws.filePath(QStringLiteral("plain"))), std::optional<QByteArray>("data"));
    EXPECT_EQ(platform::readFileForChange(ws.filePath(QStringLiteral("missing"))), std::optional<QByteArray>(""));
    // Something that exists but reads as no file: a store must not save over it.
    EXPECT_EQ(platform::readFileForChange(ws.filePath(QStringLiteral("folder"))), std::nullopt);
    EXPECT_EQ(platform::readFileForChange(QString()), std::nullopt);
}

// The copies that saves killed before their rename left beside the stores are removed, named as
// the atomic save's fallback names them; anything else in the folder, and a copy a save may
// still be writing, stays.
TEST(AtomicSave, LeftoversOfKilledSavesAreRemoved) {
    testsupport::TempWorkspace ws;
    ws.writeFile(QStringLiteral("registry.ini"), "[keys]");
    // A copy named by Qt's own temporary-file naming, which the save falls back on.
    QTemporaryFile fallback(ws.filePath(QStringLiteral("registry.ini")));
    fallback.setAutoRemove(false);
    ASSERT_TRUE(fallback.open());
    fallback.write("[keys] and a password hash");
    fallback.close();
    const QString fallbackName = QFileInfo(fallback.fileName()).fileName();
    ASSERT_TRUE(fallbackName.startsWith(QStringLiteral("registry.ini.")));
    age(fallback.fileName(), 120);

    const struct {
        const char* name;
        int ageSeconds;
        bool removed;
    } files[] = {
        {"REGISTRY.INI.xYz123", 120, true},  // names match without regard to case
        {"Book.tag.QwErTy", 3600, true},
        {"registry.ini.FrEsH1", 5, false},  // a save may still be writing it
        {"registry.ini.bak", 3600, false},
        {"registry.ini.AbCdEfG", 3600, false},
        {"registry.ini.Ab-dEf", 3600, false},
        {"notes.txt.AbCdEf", 3600, false},  // no store's copy
        {"Book.tag", 3600, false},
    };
    for (const auto& f : files)
        age(ws.writeFile(QString::fromLatin1(f.name), "copy"), f.ageSeconds);
    ws.makeFolder(QStringLiteral("Book.tag.FoLdEr"));

    EXPECT_EQ(platform::removeAtomicSaveLeftovers(ws.path(), {QStringLiteral("registry.ini"), QStringLiteral("*.tag")}),
              3);
    EXPECT_FALSE(QFile::exists(fallback.fileName()));
    for (const auto& f : files)
        EXPECT_EQ(QFile::exists(ws.filePath(QString::fromLatin1(f.name))), !f.removed) << f.name;
    EXPECT_TRUE(QFile::exists(ws.filePath(QStringLiteral("registry.ini"))));
    EXPECT_TRUE(QFileInfo(ws.filePath(QStringLiteral("Book.tag.FoLdEr"))).isDir());
    EXPECT_EQ(platform::removeAtomicSaveLeftovers(ws.filePath(QStringLiteral("missing")), {QStringLiteral("*")}), 0);
}
