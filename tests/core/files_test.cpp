/*
 * Checks the file, folder, wave format and free space queries of core against real entries in a
 * temporary workspace. The fixture creates Course/Sound.wav and Course/Sub, then the tests ask for
 * them by backslash paths in other letter case, so each positive result depends on the path being
 * resolved to the entry on disk. The shared application state is replaced before and after each
 * test, so none inherits another's settings.
 */
#include <gtest/gtest.h>

#include <QStorageInfo>

#include "core/files/drives.h"
#include "core/files/files.h"
#include "core/state/appstate.h"
#include "support/tempworkspace.h"

using core::appState;

namespace {

class SystemFiles : public ::testing::Test {
protected:
    void SetUp() override {
        appState() = core::AppState();
        ws.writeFile(QStringLiteral("Course/Sound.wav"), "data");
        ws.makeFolder(QStringLiteral("Course/Sub"));
    }
    void TearDown() override { appState() = core::AppState(); }

    // A program path text of a workspace entry: "\" separators, names in other case.
    QString windowsText(const QString& relative) const { return ws.path() + u'\\' + relative; }

    // Built before SetUp and destroyed after TearDown, so its folder outlasts both state resets.
    testsupport::TempWorkspace ws;
};

TEST_F(SystemFiles, FileExists) {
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

TEST_F(SystemFiles, FolderExists) {
    EXPECT_TRUE(core::folderExists(windowsText(QStringLiteral("COURSE\\sub"))));
    EXPECT_TRUE(core::folderExists(windowsText(QStringLiteral("course\\sub\\"))));
    EXPECT_FALSE(core::folderExists(windowsText(QStringLiteral("course\\sound.wav"))));
    EXPECT_FALSE(core::folderExists(windowsText(QStringLiteral("course\\none"))));
    EXPECT_FALSE(core::folderExists(QString()));
}

TEST_F(SystemFiles, IsPcmWaveFile) {
    // Bytes 20 and 21 hold the WAV format tag, low byte first, and PCM is 1. All other bytes stay
    // zero, so only the tag can decide the result.
    const auto header = [](quint8 low, quint8 high) {
        QByteArray bytes(44, '\0');
        bytes[20] = char(low);
        bytes[21] = char(high);
        return bytes;
    };
    // header(1, 1) reads as 257, which catches a check of the low byte alone; left(21) cuts the
    // tag in half.
    const std::pair<QByteArray, bool> cases[] = {
        {header(1, 0), true}, {header(3, 0), false}, {header(1, 1), false},
        {header(1, 0).left(21), false}, {QByteArray(), false},
    };
    int i = 0;
    for (const auto& [bytes, expected] : cases) {
        // A separate file per case, written as w0.wav and queried as W0.WAV.
        const QString name = QStringLiteral("w%1.wav").arg(i++);
        ws.writeFile(name, bytes);
        EXPECT_EQ(core::isPcmWaveFile(windowsText(name.toUpper())), expected) << name.toStdString();
    }
    EXPECT_FALSE(core::isPcmWaveFile(windowsText(QStringLiteral("none.wav"))));
}

TEST_F(SystemFiles, FreeDiskSpaceOfTheFileSystemHoldingThePath) {
    // Other programs write meanwhile: near enough is the same file system.
    const qint64 expected = QStorageInfo(ws.path()).bytesAvailable() / (1024 * 1024);
    // Zero is also the result for the C: path below, so a real amount is required first.
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(core::getFreeDiskSpaceMB(windowsText(QStringLiteral("course"))), expected, 256);
    // A folder not made yet: the file system that will hold it.
    EXPECT_NEAR(core::getFreeDiskSpaceMB(windowsText(QStringLiteral("course\\new\\deeper\\"))), expected, 256);
    EXPECT_EQ(core::getFreeDiskSpaceMB(QStringLiteral("C:\\")), 0);
}

}  // namespace
