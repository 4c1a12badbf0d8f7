#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "platform/files/atomicsave.h"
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
