// The workbench's wave renames and the Hobarth copies: new names, and no file lost to a name
// two files would share.
#include <QDir>
#include <QFileInfo>

#include "coursedata/archives/filelist.h"
#include "coursedata/coursedatafixture.h"
#include "workbench/renametools.h"
#include "workbench/wavenames.h"

using namespace coursedata;
using namespace workbench;

namespace {

TEST(WaveNames, Rules) {
    // The stem is cut at its first underscore, not the last, and the ending comes out in small
    // letters: "a_b_c.WAV" gives "a.wav". A name that starts with the underscore keeps nothing but
    // its ending.
    const std::pair<const char*, const char*> changed[] = {{"D1U01L01_2.wav", "D1U01L01.wav"},
                                                           {"a_b_c.WAV", "a.wav"},
                                                           {"plain.wav", "plain.wav"},
                                                           {"_x.wav", ".wav"}};
    for (const auto& [name, expected] : changed)
        EXPECT_EQ(changeWaveFileName(QString::fromLatin1(name)), QString::fromLatin1(expected)) << name;
    // A "1" goes in front only when the name begins with "to" in any mix of capitals. "AToU01.wav"
    // has the letters further in, and "T" is too short to have them.
    const std::pair<const char*, const char*> added[] = {
        {"ToU01L01.wav", "1ToU01L01.wav"}, {"tOx", "1tOx"}, {"AToU01.wav", "AToU01.wav"}, {"T", "T"}};
    for (const auto& [name, expected] : added)
        EXPECT_EQ(changeWaveFileNameAdd1toLeft(QString::fromLatin1(name)), QString::fromLatin1(expected))
            << name;
}

class RenameToolsTest : public CoursedataFixture {
protected:
    QString folder() const { return workspace.filePath(QStringLiteral("waves")); }
    void put(const QString& name, const QByteArray& bytes = "x") {
        workspace.writeFile(QStringLiteral("waves/") + name, bytes);
    }
    // Sorted by name with capitals before small letters, which is why "c3_2.wav" comes after
    // "Z9.wav" in the expected list below.
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
};

// Names are compared without regard to case, so the outcome is the same on file systems that keep
// "C3.wav" and "c3.wav" apart and on those that do not. When two waves want one name, neither gets
// it, rather than the first listed winning.
TEST_F(RenameToolsTest, ChangeFileNameRenamesEveryWaveAndRefusesSharedNames) {
    put(QStringLiteral("A1_1.wav"), "first");
    put(QStringLiteral("B2_x.WAV"), "second");
    put(QStringLiteral("C3_1.wav"), "c1");
    put(QStringLiteral("c3_2.wav"), "c2");  // would become "c3.wav", the name of C3_1.wav: refused
    put(QStringLiteral("D4_1.wav"), "d new");
    put(QStringLiteral("d4.wav"), "d old");  // already there: D4_1.wav keeps its name
    // Its new name equals its old one, so it counts neither as renamed nor as refused.
    put(QStringLiteral("plain.wav"));
    put(QStringLiteral("Z9_1.wav"), "last");  // the last listed file too

    QStringList captions;
    const RenameReport report = cmdChangeFileName(folder(), listFiles(folder(), QStringLiteral("*.wav")),
                                                  [&captions](const QString& c) { captions.append(c); });
    EXPECT_EQ(report.renamed, (QStringList{"A1.wav", "B2.wav", "Z9.wav"}));
    EXPECT_EQ(report.refused.size(), 2);
    EXPECT_TRUE(report.refused[0].contains(QStringLiteral("C3_1.wav, c3_2.wav")))
        << report.refused[0].toStdString();
    EXPECT_TRUE(report.refused[1].contains(QStringLiteral("D4_1.wav")));
    EXPECT_EQ(files(), (QStringList{"A1.wav", "B2.wav", "C3_1.wav", "D4_1.wav", "Z9.wav", "c3_2.wav",
                                    "d4.wav", "plain.wav"}));
    EXPECT_EQ(workspace.readFile(QStringLiteral("waves/B2.wav")), "second");
    EXPECT_EQ(workspace.readFile(QStringLiteral("waves/d4.wav")), "d old");
    // The total counts the renames carried out, not the files listed: eight files went in, and
    // three were renamed.
    EXPECT_EQ(captions.last(), QStringLiteral("3 From 3"));
}

// The new name is made of the book folder's name, the subfolder's number after "U" and the number
// in the file's name after "L", both padded to two digits. So 1/p5.jpg in K1 becomes K1U01L05.jpg,
// and a sound gets a further "1" in front: 1/s12.wav becomes 1K1U01L12.wav.
TEST_F(RenameToolsTest, RenameHobarthCopiesNumberedFoldersUnderPageCodes) {
    const QString book = workspace.makeFolder(QStringLiteral("K1"));
    workspace.writeFile(QStringLiteral("K1/1/p5.jpg"), "picture 5");
    workspace.writeFile(QStringLiteral("K1/1/s12.wav"), "sound 12");
    workspace.writeFile(QStringLiteral("K1/1/notes.txt"), "not copied");
    workspace.writeFile(QStringLiteral("K1/12/q3.JPG"), "picture 3");
    workspace.writeFile(QStringLiteral("K1/12/r3.jpg"), "also 3");  // the same page code: both refused
    workspace.writeFile(QStringLiteral("K1U01L05.jpg"), "older copy");

    const RenameReport report = renameHobarth(book);
    EXPECT_EQ(report.renamed, (QStringList{"K1U01L05.jpg", "1K1U01L12.wav"}));
    ASSERT_EQ(report.refused.size(), 1);
    // Both pictures in folder 12 carry the number 3 and would become K1U12L03.jpg. The letters
    // before the number do not enter the name, so they cannot tell the two apart.
    EXPECT_TRUE(report.refused[0].contains(QStringLiteral("q3.JPG, r3.jpg")));
    EXPECT_EQ(workspace.readFile(QStringLiteral("K1/K1U01L05.jpg")), "picture 5");
    EXPECT_EQ(workspace.readFile(QStringLiteral("K1/1K1U01L12.wav")), "sound 12");
    EXPECT_TRUE(QFileInfo::exists(workspace.filePath(QStringLiteral("K1/1/p5.jpg"))));  // copied, not moved
}

TEST_F(RenameToolsTest, HobarthLinkSoundWritesAnObjectFilePerPictureButTheFirst) {
    // The first picture's object file is the pattern for the others. It names its own code twice,
    // so that a replacement which stopped after the first hit would show.
    workspace.writeFile(QStringLiteral("program/res/uni/K1U01L01.Con"), "head K1U01L01 mid K1U01L01");
    const LinkSoundReport report = hobarthLinkSound(
        {"K1U01L01.jpg", "notes.txt", "K1U01L02.jpg", "K1U02L07.jpg"}, core::appState().paths.programFolder);
    ASSERT_TRUE(report.ok) << report.error.toStdString();
    // Of the four names, the first is the pattern and notes.txt is no picture, which leaves two
    // files to write. Each copy ends with a CR LF that the pattern does not have.
    EXPECT_EQ(report.written.size(), 2);
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/res/uni/K1U01L02.Con")),
              "head K1U01L02 mid K1U01L02\r\n");
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/res/uni/K1U02L07.Con")),
              "head K1U02L07 mid K1U02L07\r\n");
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/res/uni/K1U01L01.Con")),
              "head K1U01L01 mid K1U01L01");

    // With no pattern to read in that folder, the call reports failure instead of writing object
    // files without content.
    EXPECT_FALSE(
        hobarthLinkSound({"a.jpg", "b.jpg"}, workspace.folderText() + QStringLiteral("nowhere/")).ok);
}

}  // namespace
