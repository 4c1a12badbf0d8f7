/*
 * Checks the file helpers on real files in a temporary workspace. Paths are handed over as the
 * program writes them, with backslashes and often in another case, and the helpers must find the
 * matching entry on disk. The workspace's own functions then confirm what was created, kept or
 * left alone. Paths with a drive letter have no counterpart in the workspace and stand for places
 * that cannot be reached.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include "core/state/appstate.h"
#include "core/system/drives.h"
#include "core/system/files.h"
#include "support/tempworkspace.h"

using core::appState;

namespace {

class SystemFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The state is shared by the whole test program, so it is reset before and after each
        // test; CreateTempFile, for one, clears the temp folder.
        appState() = core::AppState();
        appState().paths.tempFolder = ws.folderText();
        ws.writeFile(QStringLiteral("Course/Sound.wav"), "data");
        ws.makeFolder(QStringLiteral("Course/Sub"));
    }
    void TearDown() override { appState() = core::AppState(); }

    // A program path text of a workspace entry: "\" separators, names in other case.
    QString windowsText(const QString& relative) const { return ws.path() + u'\\' + relative; }

    testsupport::TempWorkspace ws;
};

TEST_F(SystemFiles, FileExists) {
    // Quotes around the path and a blank behind them are stripped before the look-up, so a pair of
    // quotes with nothing between them counts as an empty path.
    const std::pair<QString, bool> cases[] = {
        {windowsText(QStringLiteral("course\\SOUND.WAV")), true},
        {u'"' + windowsText(QStringLiteral("course\\sound.wav")) + QStringLiteral("\" "), true},
        {windowsText(QStringLiteral("course\\sound.wav\\")), true},  // one trailing separator dropped
        {windowsText(QStringLiteral("course\\Sub\\")), false},  // a folder is no file
        {windowsText(QStringLiteral("course\\Sub")), false},
        {windowsText(QStringLiteral("course\\missing.wav")), false},
        {QString(), false},
        {QStringLiteral("\"\""), false},
        {QStringLiteral("C:\\Windows\\win.ini"), false},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(core::fileExists(path), expected) << path.toStdString();
}

TEST_F(SystemFiles, IsFileWritableKeepsContents) {
    EXPECT_TRUE(core::isFileWritable(windowsText(QStringLiteral("COURSE\\sound.wav"))));
    // The probe must not truncate the file it tries to write to.
    EXPECT_EQ(ws.readFile(QStringLiteral("Course/Sound.wav")), QByteArray("data"));

    // For a name that does not exist yet the probe creates the file and leaves it there, so asking
    // has a lasting effect.
    EXPECT_TRUE(core::isFileWritable(windowsText(QStringLiteral("course\\new.txt"))));
    EXPECT_TRUE(QFileInfo::exists(ws.filePath(QStringLiteral("Course/new.txt"))));

    EXPECT_FALSE(core::isFileWritable(windowsText(QStringLiteral("course\\sub"))));
    EXPECT_FALSE(core::isFileWritable(windowsText(QStringLiteral("nofolder\\new.txt"))));
}

TEST_F(SystemFiles, FolderExistsAndMakeFolderPath) {
    EXPECT_TRUE(core::folderExists(windowsText(QStringLiteral("COURSE\\sub"))));
    EXPECT_TRUE(core::folderExists(windowsText(QStringLiteral("course\\sub\\"))));
    EXPECT_FALSE(core::folderExists(windowsText(QStringLiteral("course\\sound.wav"))));
    EXPECT_FALSE(core::folderExists(windowsText(QStringLiteral("course\\none"))));
    EXPECT_FALSE(core::folderExists(QString()));

    // Existing components keep their case; the new ones are made as written.
    EXPECT_TRUE(core::makeFolderPath(windowsText(QStringLiteral("course\\SUB\\a\\b\\"))));
    EXPECT_TRUE(QFileInfo(ws.filePath(QStringLiteral("Course/Sub/a/b"))).isDir());
    // A path that already exists in full counts as success, whatever its case.
    EXPECT_TRUE(core::makeFolderPath(windowsText(QStringLiteral("course\\sub\\a\\b"))));

    // Sound.wav is a file, so no folder can be made beneath it.
    EXPECT_FALSE(core::makeFolderPath(windowsText(QStringLiteral("course\\sound.wav\\x"))));
    EXPECT_FALSE(core::makeFolderPath(QStringLiteral("C:\\x")));
}

TEST_F(SystemFiles, CreateTempFile) {
    const QString first = core::createTempFile(QStringLiteral("wav"));
    const QString second = core::createTempFile(QStringLiteral("wav"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    const QFileInfo info(first);
    EXPECT_EQ(info.absolutePath(), ws.path());
    // The name is eight digits and the extension that was passed in, without a dot in the
    // argument.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{8}\\.wav$")).match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    // The file is created with this fixed line and is not empty, so a caller has to overwrite it.
    EXPECT_EQ(ws.readFile(info.fileName()), QByteArray("This is a Temp file\r\n"));

    // Without a temp folder the call gives an empty name instead of picking another place.
    appState().paths.tempFolder.clear();
    EXPECT_TRUE(core::createTempFile(QStringLiteral("wav")).isEmpty());
}

TEST_F(SystemFiles, GetTempFileName) {
    QString name;
    // An empty folder argument means the temp folder of the state, and the prefix is cut to three
    // letters: "abcdef" becomes "abc".
    ASSERT_TRUE(core::getTempFileName(QString(), QStringLiteral("abcdef"), 0, name));
    EXPECT_TRUE(name.startsWith(ws.folderText() + QStringLiteral("abc")));
    EXPECT_TRUE(name.endsWith(QStringLiteral(".TMP")));
    EXPECT_TRUE(QFileInfo::exists(name));  // made, so that it is ours

    QString other;
    ASSERT_TRUE(core::getTempFileName(ws.path(), QStringLiteral("abc"), 0, other));
    EXPECT_NE(other, name);

    // A given number only names the file.
    const QString folder = windowsText(QStringLiteral("course"));
    // Just the low 16 bits of the number are used: 0x51A2B leaves 1A2B, giving pr1A2B.TMP. With a
    // number given the file is not created, so the name may already be taken.
    ASSERT_TRUE(core::getTempFileName(folder, QStringLiteral("pr"), 0x51A2B, name));
    EXPECT_EQ(name, folder + QStringLiteral("\\pr1A2B.TMP"));
    EXPECT_FALSE(QFileInfo::exists(ws.filePath(QStringLiteral("Course/pr1A2B.TMP"))));

    EXPECT_FALSE(core::getTempFileName(windowsText(QStringLiteral("none")), QStringLiteral("x"), 0, name));
}

TEST_F(SystemFiles, LongAndShortPath) {
    const QString text = windowsText(QStringLiteral("COURSE\\sound.WAV"));
    const QString real = ws.filePath(QStringLiteral("Course/Sound.wav"));
    EXPECT_EQ(core::getLongPath(text), real);
    // The short form is the same real path as the long one; no shortened name is made up.
    EXPECT_EQ(core::getShortPath(text), real);
    EXPECT_EQ(core::getLongPath(windowsText(QStringLiteral("course"))), ws.filePath(QStringLiteral("Course")));
    EXPECT_EQ(core::getLongPath(windowsText(QStringLiteral("course\\none.wav"))), std::nullopt);
    EXPECT_EQ(core::getShortPath(windowsText(QStringLiteral("course\\none.wav"))), std::nullopt);
}

TEST_F(SystemFiles, IsPcmWaveFile) {
    // Makes a 44-byte header that is zero except for the format tag at offsets 20 and 21, low byte
    // first, where 1 means PCM. The other header fields stay zero, so the result rests on the tag
    // alone.
    const auto header = [](quint8 low, quint8 high) {
        QByteArray bytes(44, '\0');
        bytes[20] = char(low);
        bytes[21] = char(high);
        return bytes;
    };
    // The pair (1, 1) reads as 257, which shows that the high byte counts too. The header cut to
    // 21 bytes ends after offset 20, so half of the tag is missing.
    const std::pair<QByteArray, bool> cases[] = {
        {header(1, 0), true}, {header(3, 0), false}, {header(1, 1), false},
        {header(1, 0).left(21), false}, {QByteArray(), false},
    };
    int i = 0;
    for (const auto& [bytes, expected] : cases) {
        const QString name = QStringLiteral("w%1.wav").arg(i++);
        ws.writeFile(name, bytes);
        EXPECT_EQ(core::isPcmWaveFile(windowsText(name.toUpper())), expected) << name.toStdString();
    }
    EXPECT_FALSE(core::isPcmWaveFile(windowsText(QStringLiteral("none.wav"))));
}

TEST_F(SystemFiles, FreeDiskSpaceOfTheFileSystemHoldingThePath) {
    // Other programs write meanwhile: near enough is the same file system.
    const qint64 expected = QStorageInfo(ws.path()).bytesAvailable() / (1024 * 1024);
    // The helper answers 0 for a place it cannot reach, so an expected value of 0 could not tell
    // success from failure.
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(core::getFreeDiskSpaceMB(windowsText(QStringLiteral("course"))), expected, 256);
    // A folder not made yet: the file system that will hold it.
    EXPECT_NEAR(core::getFreeDiskSpaceMB(windowsText(QStringLiteral("course\\new\\deeper\\"))), expected, 256);
    EXPECT_EQ(core::getFreeDiskSpaceMB(QStringLiteral("C:\\")), 0);
}

}  // namespace
