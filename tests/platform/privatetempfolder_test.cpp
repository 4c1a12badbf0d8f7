// The run's private temp folder removed while the run goes on (a cleaner of old temp files, a
// user tidying up): each way of writing into it makes it again, the owner's alone, and writes;
// where it cannot be made again, the write fails and says why.
#include "platform/runtime/privatetempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "platform/files/atomicsave.h"
#include "platform/files/filechanges.h"
#include "platform/files/fileranges.h"
#include "platform/files/filesetsave.h"
#include "platform/files/winpath.h"
#include "platform/media/wavfilewriter.h"
#include "support/forkedchild.h"
#include "support/refusingdisk.h"
#include "support/tempparent.h"
#include "support/tempworkspace.h"

using platform::PrivateTempFolder;

namespace {

// The permissions a learner's session usually gives new folders; the run's own folder must not
// come back with them.
class UsualUmask {
public:
    UsualUmask() : before_(::umask(022)) {}
    ~UsualUmask() { ::umask(before_); }

private:
    mode_t before_;
};

struct Write {
    const char* how;
    QString file;  // where it writes, within the temp folder
    bool saysWhy;  // the way gives a reason when it fails
    // `outside`: a finished file of the same disk, outside the temp folder.
    std::function<bool(const QString& path, const QString& outside, QString* why)> write;
};

bool writeWave(const QString& path, const QString&, QString* why) {
    platform::WavFileWriter writer(path, platform::WavFormat::pcm(22050, 1, 16));
    const bool written = writer.open() == platform::WavFileWriter::Status::Ok &&
                         writer.write(QByteArray(100, '\0')) == platform::WavFileWriter::Status::Ok &&
                         writer.commit() == platform::WavFileWriter::Status::Ok;
    *why = writer.errorText();
    return written;
}

// Every way the program writes into its temp folder.
const std::vector<Write>& writes() {
    static const std::vector<Write> all = {
        {"an atomic save (the imported progress, a help page)", QStringLiteral("importedxmlFile.xml"), true,
         [](const QString& path, const QString&, QString* why) {
             return platform::saveFileAtomically(path, "<x/>", platform::FileAccess::OwnerOnly, why);
         }},
        {"an entry taken out of an archive", QStringLiteral("Temp134~2.wav"), true,
         [](const QString& path, const QString&, QString* why) {
             platform::RawFile file = platform::RawFile::createReplacing(path);
             *why = file.errorString();
             return file.isOpen();
         }},
        {"a converted sound", QStringLiteral("TempWaveFile.wav"), true, writeWave},
        {"an attempt in the learner's attempt folder", QStringLiteral("default/Line_0_1.wav"), true,
         writeWave},
        {"the learner's attempt folder", QStringLiteral("default"), false,
         [](const QString& path, const QString&, QString*) { return platform::makeFolders(path); }},
        {"a recording renamed into place", QStringLiteral("MyVoice.wav"), true,
         [](const QString& path, const QString& outside, QString* why) {
             return platform::renameIntoPlace(outside, path, why);
         }},
        {"files saved together", QStringLiteral("scores.bin"), true,
         [](const QString& path, const QString&, QString* why) {
             return platform::saveFilesTogether(QStringLiteral("scores"), {{path, "12"}}, why);
         }},
    };
    return all;
}

TEST(LostPrivateTempFolder, EveryWriteMakesItAgainOrSaysWhyItCannot) {
    const UsualUmask umask;
    enum class Loss { Removed, FileInItsPlace, ParentReadOnly };
    const struct {
        const char* loss;
        Loss way;
        const char* why;  // what the reason says; none: the write succeeds
    } rows[] = {
        {"removed", Loss::Removed, nullptr},
        {"removed, a file put in its place", Loss::FileInItsPlace,
         "was removed and a file stands in its place"},
        {"removed, its parent read-only", Loss::ParentReadOnly, "was removed and cannot be made again"},
    };
    for (const auto& row : rows) {
        for (const Write& write : writes()) {
            SCOPED_TRACE(testing::Message() << row.loss << ": " << write.how);
            testsupport::RefusingDisk disk;
            const QString outside = disk.writeFile(QStringLiteral("elsewhere/recorded.wav"), "RIFF");
            const testsupport::TempParent parent(disk.path());
            PrivateTempFolder folder;
            ASSERT_TRUE(folder.isValid());
            ASSERT_TRUE(folder.path().startsWith(disk.path() + u'/'));
            ASSERT_TRUE(QDir(folder.path()).removeRecursively());
            if (row.way == Loss::FileInItsPlace)
                disk.writeFile(QFileInfo(folder.path()).fileName(), "left by someone");
            if (row.way == Loss::ParentReadOnly && !disk.refuse(testsupport::RefusingDisk::Way::ReadOnly))
                continue;

            const QString target = folder.path() + u'/' + write.file;
            QString why;
            const bool written = write.write(target, outside, &why);
            struct stat info {};
            const bool folderThere = ::lstat(QFile::encodeName(folder.path()).constData(), &info) == 0;
            if (row.why == nullptr) {
                EXPECT_TRUE(written) << why.toStdString();
                EXPECT_TRUE(QFileInfo::exists(target));
                EXPECT_TRUE(folderThere && S_ISDIR(info.st_mode));
                if (folderThere) {
                    EXPECT_EQ(info.st_mode & 0777, 0700u);
                }
            } else {
                EXPECT_FALSE(written);
                EXPECT_FALSE(QFileInfo::exists(target));
                if (write.saysWhy) {
                    EXPECT_TRUE(why.contains(QString::fromLatin1(row.why))) << why.toStdString();
                    EXPECT_TRUE(why.contains(folder.path())) << why.toStdString();
                }
                if (row.way == Loss::FileInItsPlace) {
                    EXPECT_TRUE(folderThere && S_ISREG(info.st_mode));  // what stands there is left alone
                }
            }
            disk.allowWrites();
        }
    }
}

// The name with the case of each letter turned: "COURSEPLAYER-aBc1De" for "courseplayer-AbC1dE".
QString caseTurned(const QString& name) {
    QString turned;
    for (const QChar c : name)
        turned += c.isUpper() ? c.toLower() : c.toUpper();
    return turned;
}

// Runs `work` in a process of another user (the user "nobody", where this test may become it) and
// waits for it; where it may not, in a process of this user, which shows the same: whoever
// made the entry, it is not the program's folder.
bool asAnotherUser(const std::function<bool()>& work) {
    testsupport::ForkedChild child([&work] {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return false;
        return work();
    });
    return child.waitForEnd();
}

// After the run's temp folder was removed, another user makes a folder, or a link to a folder of
// theirs, whose name differs from the temp folder's only in letter case (a shared temp folder
// lets every user make entries). Every write of the program into its temp folder, named as the
// program names it and resolved as it resolves it, goes into the program's own folder, made
// again as it was made: nothing reaches the other user's folder.
TEST(LostPrivateTempFolder, AFolderWhoseNameDiffersOnlyInCaseNeverReceivesItsWrites) {
    const UsualUmask umask;
    for (const bool link : {false, true}) {
        for (const Write& write : writes()) {
            SCOPED_TRACE(testing::Message() << (link ? "a link to a folder" : "a folder") << ": " << write.how);
            testsupport::TempWorkspace ws;
            // The system's temp folder, open to every user as /tmp is.
            const QString shared = ws.makeFolder(QStringLiteral("tmp"));
            ASSERT_EQ(::chmod(QFile::encodeName(ws.path()).constData(), 0755), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
            const QString outside = ws.writeFile(QStringLiteral("elsewhere/recorded.wav"), "RIFF");
            const testsupport::TempParent parent(shared);
            const auto folder = std::make_unique<PrivateTempFolder>();
            ASSERT_TRUE(folder->isValid());
            ASSERT_TRUE(QDir(folder->path()).removeRecursively());

            const QString variant = shared + u'/' + caseTurned(QFileInfo(folder->path()).fileName());
            const QString theirs = link ? shared + QStringLiteral("/theirs") : variant;
            ASSERT_TRUE(asAnotherUser([&] {
                const QByteArray made = QFile::encodeName(theirs);
                return ::mkdir(made.constData(), 0777) == 0 && ::chmod(made.constData(), 0777) == 0 &&
                       (!link || ::symlink(made.constData(), QFile::encodeName(variant).constData()) == 0);
            }));

            // As the program names its temp files: the folder's text and a name, with "\".
            const QString target = platform::resolvePath(folder->path() + u'\\' + QString(write.file).replace(u'/', u'\\'));
            QString why;
            EXPECT_TRUE(write.write(target, outside, &why)) << why.toStdString();
            EXPECT_TRUE(QFileInfo::exists(folder->path() + u'/' + write.file)) << target.toStdString();
            EXPECT_EQ(QDir(theirs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(folder->path()).constData(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            EXPECT_EQ(info.st_mode & 0777, 0700u);
            EXPECT_EQ(info.st_uid, ::geteuid());
        }
    }
}

}  // namespace
