// The workbench's page object rewrites: every listed file changes in place, the last one too.
#include <QFile>
#include <QFileInfo>

#include "coursedata/coursedatafixture.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "workbench/pageobjectrewrites.h"
#include "workbench/workbenchfixtures.h"

using namespace coursedata;
using namespace workbench;
using namespace workbenchfixtures;

namespace {

// Each test writes page object files, runs one rewrite over a list of names and reads the files
// back with the real reader. The permissions are part of the result: two of the rewrites leave
// their files read-only and the scaling leaves them writable, whatever they were before.
class RewriteTest : public CoursedataFixture {
protected:
    QString folder() const { return workspace.filePath(QStringLiteral("uni")); }
    QString write(const QString& name, const PageObjectList& objects) {
        const QString path = workspace.filePath(QStringLiteral("uni/") + name);
        workspace.makeFolder(QStringLiteral("uni"));
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a path.
        EXPECT_TRUE(writePageObjectFile(path, objects, 1));
        return path;
    }
    // An unreadable file comes back as an empty list, so check the size before indexing into the
    // result.
    static PageObjectList read(const QString& path) {
        return readPageObjectFile(path).value_or(PageObjectList());
    }
    static bool writable(const QString& path) {
        return QFileInfo(path).permissions() & QFileDevice::WriteOwner;
    }
};

TEST_F(RewriteTest, ChangeWaveFileNamePutsOneBeforeToSoundsAndEndsReadOnly) {
    PageObject untouched = soundObject(QStringLiteral("To.wav"));
    // The whole width is filled with null characters. Reading and writing back must keep them and
    // not turn them into an empty or space-filled text.
    untouched.text = QString(PageObjectTextWidth, QChar(0));  // a field never set
    // The prefix is matched without regard to case, in the text of a sound object and in the picID
    // of a script line. "To", "to" and, in the second file, "TO" make three changes; the D1 name
    // stays.
    const QString first =
        write(QStringLiteral("ToU01L01.Con"),
              {soundObject(QStringLiteral("ToU01L01.wav")), soundObject(QStringLiteral("D1U01.wav")),
               scriptLine(QStringLiteral("toU01S01.wav"), "0", "900", "Hello"), untouched});
    const QString last = write(QStringLiteral("ToU02L01.Con"), {soundObject(QStringLiteral("TOU02L01.wav"))});
    // The last file starts read-only and must be rewritten all the same.
    setReadOnlyAttribute(last, true);

    const RewriteReport report = cmdChangeWaveFileName(folder(), {"ToU01L01.Con", "ToU02L01.Con"});
    EXPECT_EQ(report.filesWritten, 2);
    EXPECT_EQ(report.objectsChanged, 3);
    const PageObjectList objects = read(first);
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0].text, QStringLiteral("1ToU01L01.wav"));
    EXPECT_EQ(objects[1].text, QStringLiteral("D1U01.wav"));
    EXPECT_EQ(objects[2].picID, QStringLiteral("1toU01S01.wav"));
    EXPECT_EQ(objects[3].text, untouched.text);
    EXPECT_EQ(read(last).at(0).text, QStringLiteral("1TOU02L01.wav"));
    EXPECT_FALSE(writable(first));
    EXPECT_FALSE(writable(last));
}

TEST_F(RewriteTest, ChangePropertiesHidesScriptLinesOfEveryFile) {
    const QString first = write(QStringLiteral("a.Con"), {scriptLine("s.wav", "0", "10", "one"),
                                                          scriptLine("s.wav", "10", "20", "not a line", 0),
                                                          soundObject(QStringLiteral("s.wav"))});
    const QString last = write(QStringLiteral("b.Con"), {scriptLine("t.wav", "0", "10", "two")});
    const RewriteReport report = cmdChangeProperties(folder(), {"a.Con", "b.Con"});
    // One script line in each file. The object marked 0 and the plain sound object stay visible.
    EXPECT_EQ(report.objectsChanged, 2);
    const PageObjectList objects = read(first);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_TRUE(objects[0].invisible);
    EXPECT_FALSE(objects[1].invisible);
    EXPECT_FALSE(objects[2].invisible);
    EXPECT_TRUE(read(last).at(0).invisible);
    EXPECT_FALSE(writable(last));
}

TEST_F(RewriteTest, Change680To908ScalesRectanglesAndFontsAndKeepsOtherBytes) {
    // The arguments are left, top, right, bottom and font size.
    const QString path = write(QStringLiteral("p1U01L01.Con"),
                               {boxObject(680, 200, 1000, 2, 10), boxObject(-680, 0, 300, 6, 0)});
    // A partial record at the end stays as it was.
    {
        // The inner block closes the file, so "tail" is on disk before the rewrite reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("tail");
    }
    setReadOnlyAttribute(path, true);
    const RewriteReport report = cmdChangeProperties680To908(folder(), {"p1U01L01.Con"});
    EXPECT_EQ(report.filesWritten, 1);
    const PageObjectList objects = read(path);
    ASSERT_EQ(objects.size(), 2u);
    // The factor is 1.335: 680 * 1.335 = 907.8, and rounding to the nearest gives 908. Negative
    // values mirror this, -907.8 becoming -908, and a font size of 0 stays 0.
    EXPECT_EQ(objects[0].left, 908);  // 907.8
    EXPECT_EQ(objects[0].top, 267);   // 267.0
    EXPECT_EQ(objects[0].right, 1335);
    EXPECT_EQ(objects[0].bottom, 3);          // 2.67
    EXPECT_EQ(objects[0].font.fontSize, 13);  // 13.35
    EXPECT_EQ(objects[1].left, -908);
    EXPECT_EQ(objects[1].right, 400);  // 400.5: halves go to the even neighbour
    EXPECT_EQ(objects[1].bottom, 8);   // 8.01
    EXPECT_EQ(objects[1].font.fontSize, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("tail"));
    EXPECT_TRUE(writable(path));
}

TEST_F(RewriteTest, FilesWithoutAWholeRecordAreLeftAndMissingOnesReported) {
    workspace.writeFile(QStringLiteral("uni/short.Con"), "not a record");
    const RewriteReport report = cmdChangeProperties(folder(), {"short.Con", "gone.Con"});
    // A file shorter than one record counts neither as written nor as failed; a file that is not
    // there is named in the failed list.
    EXPECT_EQ(report.filesWritten, 0);
    EXPECT_EQ(report.failed, QStringList{"gone.Con"});
    EXPECT_EQ(workspace.readFile(QStringLiteral("uni/short.Con")), "not a record");
}

}  // namespace
