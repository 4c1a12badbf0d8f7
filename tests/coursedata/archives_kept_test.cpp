// What the extractors keep of an archive from one extraction to the next (its index in memory,
// its data file open) is never used once the archive changed on disk.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <unistd.h>
#include <functional>

#include "archivefixtures.h"
#include "coursedata/archives/extractors.h"
#include "coursedatafixture.h"
#include "platform/filetimes.h"

using namespace coursedata;
using archivefixtures::RawEntry;
using archivefixtures::writeBytes;

namespace {

struct ArchiveFiles {
    QByteArray index;
    QByteArray data;
};

// PAGE and OTHER, both 300 bytes, so that every version below has the same file sizes.
ArchiveFiles archiveOf(const QByteArray& page, qint32 pageSplit, const QByteArray& other) {
    const std::vector<RawEntry> entries = {{QStringLiteral("OTHER"), other, 50},
                                           {QStringLiteral("PAGE"), page, pageSplit}};
    ArchiveFiles files;
    for (const RawEntry& e : entries) {
        files.index.append(encodeIndexRecord(
            {e.name, static_cast<qint32>(files.data.size() + 1), encodeSplitCode(e.split)}, ShortIndexLayout));
        files.data.append(storeEntry(e.file, e.split, false));
    }
    return files;
}

class ArchiveKeptTest : public CoursedataFixture {
protected:
    QString output() const { return workspace.filePath(QStringLiteral("temp/Temp134~2.tmp")); }
    QString extract(const QString& folder) {
        return extractArchiveEntryByPath(QStringLiteral("PAGE"), output(), folder + QStringLiteral("/Index.IDX"),
                                         folder + QStringLiteral("/Joined.DLX"));
    }
};

// Ways another program puts new bytes under the archive's names: each leaves the names and
// the sizes as they were.
using Put = std::function<bool(const QString& path, const QByteArray& bytes)>;
const struct {
    const char* how;
    Put put;
} kPuts[] = {
    {"renamed over the old file",
     [](const QString& path, const QByteArray& bytes) {
         writeBytes(path + QStringLiteral(".new"), bytes);
         return std::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                            QFile::encodeName(path).constData()) == 0;
     }},
    {"old file removed, a new one written (its inode number may come back)",
     [](const QString& path, const QByteArray& bytes) {
         if (!QFile::remove(path))
             return false;
         writeBytes(path, bytes);
         return true;
     }},
    {"rewritten in place, modification time put back",
     [](const QString& path, const QByteArray& bytes) { return filetimes::rewriteInPlace(path, bytes); }},
};

}  // namespace

// The archive was extracted from after its times had settled, so its index is kept in memory
// and its data file open. Whatever then changes, the next extraction takes the entry from the
// files as they are now.
TEST_F(ArchiveKeptTest, AnArchiveChangedSinceTheLastExtractionIsReadAgain) {
    const QByteArray page = pattern(300, 1), other = pattern(300, 2), newPage = pattern(300, 3);
    const ArchiveFiles before = archiveOf(page, 120, other);
    const QByteArray stored = storeEntry(page, 120, false);
    struct Case {
        std::string what;
        std::function<bool(const QString& folder)> change;
        QByteArray extracted;  // empty: nothing is extracted
    };
    std::vector<Case> cases;
    const auto index = [](const QString& folder) { return folder + QStringLiteral("/Index.IDX"); };
    const auto data = [](const QString& folder) { return folder + QStringLiteral("/Joined.DLX"); };
    for (const auto& put : kPuts) {
        const ArchiveFiles both = archiveOf(newPage, 70, other);
        cases.push_back({std::string("both files ") + put.how,
                         [&, both](const QString& f) { return put.put(index(f), both.index) && put.put(data(f), both.data); },
                         newPage});
        // The same data read at another split point.
        const ArchiveFiles indexOnly = archiveOf(page, 60, other);
        cases.push_back({std::string("the index ") + put.how,
                         [&, indexOnly](const QString& f) { return put.put(index(f), indexOnly.index); },
                         stored.mid(60) + stored.left(60)});
        const ArchiveFiles dataOnly = archiveOf(newPage, 120, other);
        cases.push_back({std::string("the data file ") + put.how,
                         [&, dataOnly](const QString& f) { return put.put(data(f), dataOnly.data); }, newPage});
    }
    cases.push_back({"the index removed", [&](const QString& f) { return QFile::remove(index(f)); }, {}});
    cases.push_back({"the data file removed", [&](const QString& f) { return QFile::remove(data(f)); }, {}});

    std::vector<QString> folders;
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString folder = workspace.makeFolder(QStringLiteral("case%1").arg(i));
        writeBytes(index(folder), before.index);
        writeBytes(data(folder), before.data);
        folders.push_back(folder);
    }
    for (const QString& folder : folders) {
        ASSERT_TRUE(filetimes::waitUntilSettled(index(folder)));
        ASSERT_TRUE(filetimes::waitUntilSettled(data(folder)));
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_EQ(extract(folders[i]), output());
        EXPECT_EQ(readAll(output()), page);
        ASSERT_TRUE(c.change(folders[i]));
        EXPECT_EQ(extract(folders[i]), c.extracted.isEmpty() ? QString() : output());
        EXPECT_EQ(readAll(output()), c.extracted);
        EXPECT_EQ(exists(output()), !c.extracted.isEmpty());
    }
}

// A change within the same tick of the file system's clock as the extraction before it leaves
// every time as it was; what was read then is not kept.
TEST_F(ArchiveKeptTest, AnArchiveRewrittenRightAfterAnExtractionIsReadAgain) {
    const QByteArray page = pattern(300, 1), other = pattern(300, 2), newPage = pattern(300, 3);
    const QString folder = workspace.makeFolder(QStringLiteral("a"));
    const ArchiveFiles before = archiveOf(page, 120, other);
    const ArchiveFiles after = archiveOf(newPage, 70, other);
    writeBytes(folder + QStringLiteral("/Index.IDX"), before.index);
    writeBytes(folder + QStringLiteral("/Joined.DLX"), before.data);
    ASSERT_EQ(extract(folder), output());
    EXPECT_EQ(readAll(output()), page);
    ASSERT_TRUE(filetimes::rewriteInPlace(folder + QStringLiteral("/Index.IDX"), after.index));
    ASSERT_TRUE(filetimes::rewriteInPlace(folder + QStringLiteral("/Joined.DLX"), after.data));
    ASSERT_EQ(extract(folder), output());
    EXPECT_EQ(readAll(output()), newPage);
}

// A settled index is read whole and searched in memory from then on: every look-up finds what
// a search of its records finds, the last record's entry running to the end of the data, and
// a last record that only closes the index is never found. (The benchmark counts the reads.)
TEST_F(ArchiveKeptTest, ASettledIndexSearchedInMemoryFindsWhatItsRecordsHold) {
    const QString folder = workspace.makeFolder(QStringLiteral("a"));
    const QString indexPath = folder + QStringLiteral("/Index.IDX");
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(encodeIndexRecord({QStringLiteral("N%1").arg(i * 2, 4, 10, QChar(u'0')), i * 10 + 1, 0},
                                       ShortIndexLayout));
    bytes.append("N9", 2);  // a trailing partial record, never read as one
    writeBytes(indexPath, bytes);
    const auto records = readIndexRecords(indexPath, ShortIndexLayout);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 300u);
    const qint64 dataLength = 3000 + 7;
    ASSERT_TRUE(filetimes::waitUntilSettled(indexPath));
    for (int i = 0; i < 600; i += 7) {
        const QString name = QStringLiteral("n%1").arg(i, 4, 10, QChar(u'0'));
        SCOPED_TRACE(name.toStdString());
        const auto found = searchIndex(indexPath, name, ShortIndexLayout, dataLength);
        const auto expected = searchRecords(*records, name, dataLength);
        ASSERT_EQ(found.has_value(), expected.has_value());
        if (found) {
            EXPECT_EQ(found->recordNumber, expected->recordNumber);
            EXPECT_EQ(found->offset, expected->offset);
            EXPECT_EQ(found->entryLength, expected->entryLength);
        }
    }
    const auto last = searchIndex(indexPath, QStringLiteral("N0598"), ShortIndexLayout, dataLength);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->entryLength, dataLength + 1 - 2991);
    EXPECT_FALSE(searchIndex(indexPath, QStringLiteral("N0598"), ShortIndexLayout, dataLength,
                             LastIndexRecord::ClosesIndex));
}

namespace {

// Runs a program to its end; its exit code, or -1 when it could not run.
int run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// Why a disc image cannot be mounted through FUSE here; empty when it can be tried.
// The tools that make and mount a disc image, which scripts/setup installs: a missing one fails
// the test.
QString missingFuseTool() {
    for (const char* tool : {"mksquashfs", "squashfuse", "fusermount3"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/setup installs it)").arg(QLatin1String(tool));
    }
    return {};
}

}  // namespace

// A course on a volume the learner may take out (a disc, or a memory stick in NTFS or exFAT,
// which many systems mount through FUSE) is never held open between extractions: the volume
// can be unmounted straight after one. The disc here is an image mounted through FUSE.
TEST_F(ArchiveKeptTest, AVolumeTheLearnerMayTakeOutIsNotHeldBusy) {
    const QString missing = missingFuseTool();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    // A machine (a container) may not let any process mount through FUSE: no setup can change that.
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "/dev/fuse cannot be used here";
    const QByteArray page = pattern(300, 1);
    const ArchiveFiles files = archiveOf(page, 120, pattern(300, 2));
    const QString content = workspace.makeFolder(QStringLiteral("disc-content"));
    writeBytes(content + QStringLiteral("/Index.IDX"), files.index);
    writeBytes(content + QStringLiteral("/Joined.DLX"), files.data);
    const QString image = workspace.filePath(QStringLiteral("disc.img"));
    ASSERT_EQ(run(QStringLiteral("mksquashfs"), {content, image, QStringLiteral("-quiet"), QStringLiteral("-noappend")}),
              0);
    const QString disc = workspace.makeFolder(QStringLiteral("disc"));
    if (run(QStringLiteral("squashfuse"), {image, disc}) != 0)
        GTEST_SKIP() << "FUSE mounts are not allowed here";

    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(extract(disc), output());
        EXPECT_EQ(readAll(output()), page);
    }
    const int unmounted = run(QStringLiteral("fusermount3"), {QStringLiteral("-u"), disc});
    if (unmounted != 0)
        run(QStringLiteral("fusermount3"), {QStringLiteral("-u"), QStringLiteral("-z"), disc});
    EXPECT_EQ(unmounted, 0) << "the disc was held busy";
}
