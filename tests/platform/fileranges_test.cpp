#include "platform/files/fileranges.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>

#include "support/forkedchild.h"
#include "support/tempworkspace.h"

using platform::RangeCopy;
using platform::RawFile;

namespace {

QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

void invert(char* bytes, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(~bytes[i]);
}

QByteArray inverted(QByteArray bytes) {
    invert(bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

// Ranges land where they are sent in the output, whatever the order they are copied in, by
// the kernel or through the buffer with a transform, across the buffer's 64 KiB chunks; a
// source that ends early says so, and nothing is invented for the missing part.
TEST(FileRanges, CopiesRangesBackToBack) {
    testsupport::TempWorkspace ws;
    const QByteArray source = pattern(300 * 1024 + 17);
    const QString sourcePath = ws.writeFile(QStringLiteral("source.bin"), source);
    struct Range {
        qint64 position;
        qint64 length;
        qint64 toPosition;
    };
    const struct {
        const char* why;
        std::vector<Range> ranges;
        bool transform;
        RangeCopy result;
        QByteArray expected;
    } rows[] = {
        {"two parts swapped, the second sent first",
         {{3, 997, 200000}, {1000, 200000, 0}},
         false,
         RangeCopy::Copied,
         source.mid(1000, 200000) + source.mid(3, 997)},
        {"two parts swapped and transformed",
         {{3, 997, 200000}, {1000, 200000, 0}},
         true,
         RangeCopy::Copied,
         inverted(source.mid(1000, 200000) + source.mid(3, 997))},
        {"two parts in order", {{7, 30, 0}, {500, 70000, 30}}, false, RangeCopy::Copied,
         source.mid(7, 30) + source.mid(500, 70000)},
        {"a range of exactly one chunk", {{0, 65536, 0}}, true, RangeCopy::Copied, inverted(source.left(65536))},
        {"nothing at all", {{5, 0, 0}}, false, RangeCopy::Copied, QByteArray()},
        {"past the end", {{source.size() - 10, 11, 0}}, false, RangeCopy::SourceEnded, QByteArray()},
        {"past the end, transformed",
         {{source.size() - 70000, 70001, 0}},
         true,
         RangeCopy::SourceEnded,
         QByteArray()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        const RawFile from = RawFile::openForReading(sourcePath);
        ASSERT_TRUE(from.isOpen());
        EXPECT_EQ(from.size(), source.size());
        const QString outPath = ws.filePath(QStringLiteral("out.bin"));
        RawFile to = RawFile::createForWriting(outPath);
        ASSERT_TRUE(to.isOpen());
        RangeCopy result = RangeCopy::Copied;
        for (const Range& range : row.ranges) {
            if (result == RangeCopy::Copied)
                result = platform::copyFileRange(from, range.position, range.length, to, range.toPosition,
                                                 row.transform ? &invert : nullptr);
        }
        to.close();
        EXPECT_EQ(result, row.result);
        if (row.result == RangeCopy::Copied) {
            EXPECT_TRUE(ws.readFile(QStringLiteral("out.bin")) == row.expected);
        }
    }
}

// A probe reads exactly the bytes asked for, or nothing; through a descriptor or a QFile.
TEST(FileRanges, ReadsExactRangesOrNothing) {
    testsupport::TempWorkspace ws;
    const QByteArray source = pattern(100);
    const QString path = ws.writeFile(QStringLiteral("index.bin"), source);
    const RawFile raw = RawFile::openForReading(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const struct {
        qint64 position;
        qint64 count;
        std::optional<QByteArray> expected;
    } rows[] = {
        {0, 20, source.left(20)}, {80, 20, source.mid(80)}, {40, 0, QByteArray()},
        {81, 20, std::nullopt},   {-1, 5, std::nullopt},    {200, 1, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.position << " " << row.count);
        EXPECT_EQ(platform::readFileRange(raw, row.position, row.count), row.expected);
        EXPECT_EQ(platform::readFileRange(file, row.position, row.count), row.expected);
    }
}

// A missing file and a folder are not open for reading, and say why.
TEST(FileRanges, MissingFilesAndFoldersDoNotOpen) {
    testsupport::TempWorkspace ws;
    for (const QString& path : {ws.filePath(QStringLiteral("missing.bin")), ws.path()}) {
        SCOPED_TRACE(path.toStdString());
        const RawFile file = RawFile::openForReading(path);
        EXPECT_FALSE(file.isOpen());
        EXPECT_FALSE(file.errorString().isEmpty());
        EXPECT_FALSE(platform::readFileRange(file, 0, 1));
    }
    EXPECT_FALSE(RawFile::createForWriting(ws.filePath(QStringLiteral("no/such/folder/out.bin"))).isOpen());
}

// A file created in place of an old one is a new file: a reader that still has the old one open
// keeps its bytes, a link's target is left alone, and a read-only old file is replaced too (its
// folder is writable). Without an old file it is simply created.
TEST(FileRanges, CreatingInPlaceOfAnOldFileLeavesTheOldOneToItsReaders) {
    testsupport::TempWorkspace ws;
    const QByteArray old("old bytes");
    const QString target = ws.writeFile(QStringLiteral("target.bin"), old);
    const struct {
        const char* what;
        std::function<bool(const QString& path)> make;
    } rows[] = {
        {"no old file", [](const QString&) { return true; }},
        {"an old file", [&](const QString& path) { return QFile::copy(target, path); }},
        {"a read-only old file",
         [&](const QString& path) { return QFile::copy(target, path) && QFile::setPermissions(path, QFile::ReadOwner); }},
        {"a link to another file", [&](const QString& path) { return QFile::link(target, path); }},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = ws.filePath(QStringLiteral("out%1.bin").arg(n++));
        ASSERT_TRUE(row.make(path));
        const RawFile reader = RawFile::openForReading(path);
        RawFile out = RawFile::createReplacing(path);
        ASSERT_TRUE(out.isOpen());
        ASSERT_EQ(platform::copyFileRange(RawFile::openForReading(ws.writeFile(QStringLiteral("new.bin"), "new")), 0,
                                          3, out, 0),
                  RangeCopy::Copied);
        out.close();
        EXPECT_EQ(QFileInfo(path).isSymLink(), false);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), QByteArray("new"));
        if (reader.isOpen()) {
            EXPECT_EQ(platform::readFileRange(reader, 0, old.size()), old);
        }
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
    }
}

// Another process keeps putting a link to a file of the learner's at the name of the file an
// extraction writes again and again (the fixed temp file name): no extraction ever writes
// through the link, however it falls between the deletion of the old file and the make of the
// new one.
TEST(RawFileReplacing, NeverWritesThroughALinkPutAtItsName) {
    testsupport::TempWorkspace ws;
    const QString victim = ws.writeFile(QStringLiteral("learner/progress.xml"), "the learner's progress");
    const QString target = ws.filePath(QStringLiteral("Temp134~2.wav"));
    const QByteArray linkName = QFile::encodeName(ws.filePath(QStringLiteral("swap")));
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray victimName = QFile::encodeName(victim);
    // Two of them, each with a link of its own, so that one is there more often.
    const auto swapIn = [&](const QByteArray& linkName) {
        return [&targetName, &victimName, linkName]() -> bool {
            testsupport::ForkedChild::reportStep();
            for (;;) {
                ::unlink(linkName.constData());
                if (::symlink(victimName.constData(), linkName.constData()) == 0)
                    std::rename(linkName.constData(), targetName.constData());
            }
        };
    };
    testsupport::ForkedChild swapper(swapIn(linkName));
    testsupport::ForkedChild secondSwapper(swapIn(linkName + '2'));
    ASSERT_TRUE(swapper.waitForSteps(1));
    ASSERT_TRUE(secondSwapper.waitForSteps(1));
    constexpr int Extractions = 5000;
    int written = 0;
    for (int i = 0; i < Extractions; ++i) {
        RawFile out = RawFile::createReplacing(target);
        if (out.isOpen() && ::write(out.handle(), "extracted", 9) == 9)
            ++written;
    }
    swapper.kill();
    secondSwapper.kill();
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the learner's progress"));
    EXPECT_GT(written, 0);
}
