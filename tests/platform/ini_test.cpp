/*
 * Exercises INI handling at two levels, first on text in memory, then through a file on disk.
 * IniDocument parses text, answers lookups, takes edits and gives the text back through serialize,
 * so its tests compare whole texts as well as return values. IniFile adds a path, a code page,
 * access rights, and quote removal and defaults on reading; its writes and deletions reach the
 * disk within the call, with no separate save. Its tests therefore compare raw bytes in a
 * temporary workspace. At both levels names match in any case, and a refused edit returns false
 * and changes nothing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "platform/ini/inidocument.h"
#include "platform/ini/inifile.h"
#include "support/tempworkspace.h"

using platform::CodePage;
using platform::IniDocument;
using platform::IniFile;

namespace {

// Lines joined with CR LF, as the files are written.
QByteArray crlf(std::initializer_list<const char*> lines) {
    // The last line gets its CR LF too, so crlf({"[S]", "k=v"}) is "[S]\r\nk=v\r\n". Expected
    // bytes built here thus also check how the saved text ends.
    QByteArray out;
    for (const char* line : lines)
        out += QByteArray(line) + "\r\n";
    return out;
}

// Holds one oddity per line for the lookups below: a trailing blank, a second "=", quotes, an
// empty value, repeated keys and sections, tabs, and lines that are no entry at all. It is plain
// ASCII, so passing it through fromLatin1 and toLatin1 changes no byte.
const QByteArray kSample = crlf({
    "; written by hand",
    "[Settings]",
    "Name = Alice ",
    "Path=C:\\x=y",
    "Quoted=\"  padded  \"",
    "Empty=",
    "dup=first",
    "DUP=second",
    "\t Indented\t=\tyes",
    "no equals sign here",
    "=no key",
    "[settings]",
    "Name=second section",
    "Other=only in the second section",
    "[ Spaced ]",
    "Key=v",
});

}  // namespace

TEST(IniDocument, LooksUpAsTheProfileFunctionsDo) {
    const IniDocument doc = IniDocument::parse(QString::fromLatin1(kSample));
    struct Case {
        const char* section;
        const char* key;
        // nullopt means the key was not found, while an empty string means it was found with
        // nothing after the "=". The "Empty" and "Missing" cases keep the two apart.
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"Settings", "Name", QStringLiteral("Alice")},  // blanks around name and value go
        {"SETTINGS", "nAmE", QStringLiteral("Alice")},  // no regard to case
        {"Settings", "Path", QStringLiteral("C:\\x=y")},  // the value starts after the first "="
        {"Settings", "Quoted", QStringLiteral("\"  padded  \"")},  // quotes are the reader's job
        {"Settings", "Empty", QString()},
        {"Settings", "dup", QStringLiteral("first")},  // the first key wins
        {"Settings", "indented", QStringLiteral("yes")},
        {"Settings", "Other", std::nullopt},  // the first section wins
        {"Spaced", "key", QStringLiteral("v")},
        {"Settings", "no equals sign here", std::nullopt},
        {"Settings", "", std::nullopt},
        {"Missing", "Name", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        EXPECT_EQ(doc.value(QString::fromLatin1(c.section), QString::fromLatin1(c.key)), c.expected);
    }
    EXPECT_TRUE(doc.hasSection(QStringLiteral("SPACED")));
    // Listing differs from lookup: both spellings of the repeated section are named, though a
    // lookup reaches only the first.
    EXPECT_EQ(doc.sectionNames(), (QStringList{"Settings", "settings", "Spaced"}));
    // Only the first section's keys are listed, so "Other" is absent. "dup" and "DUP" both appear,
    // though a value is read from the first alone. The line without "=" and the one with an empty
    // key give no name.
    EXPECT_EQ(doc.keyNames(QStringLiteral("settings")),
              (QStringList{"Name", "Path", "Quoted", "Empty", "dup", "DUP", "Indented"}));
}

TEST(IniDocument, KeepsUnknownLinesAndEndsLinesInCrLf) {
    // Either kind of line end must parse to the same lines and come out as CR LF. Comparing with
    // the sample itself also shows that comments, non-entries, repeated keys and the blanks inside
    // "Name = Alice " survive a round trip.
    const QString lfText = QString::fromLatin1(kSample).replace(QStringLiteral("\r\n"), "\n");
    EXPECT_EQ(IniDocument::parse(lfText).serialize().toLatin1(), kSample);
    EXPECT_EQ(IniDocument::parse(QString::fromLatin1(kSample)).serialize().toLatin1(), kSample);
}

TEST(IniDocument, NewKeyGoesAfterTheSectionsLastEntry) {
    IniDocument doc = IniDocument::parse(QString::fromLatin1(crlf({
        "[A]",
        "k1=1",
        "; about A",
        "",
        "[B]",
        "x=1",
    })));
    // The new key lands after k1 and above the comment and blank line that close the section, so
    // it is not cut off from the other entries.
    ASSERT_TRUE(doc.setValue(QStringLiteral("a"), QStringLiteral("k2"), QStringLiteral("2")));
    ASSERT_TRUE(doc.setValue(QStringLiteral("A"), QStringLiteral("K1"), QStringLiteral("one")));
    // A section that does not exist is made at the end of the text, with a blank line put before
    // its header.
    ASSERT_TRUE(doc.setValue(QStringLiteral("C"), QStringLiteral("y"), QStringLiteral("3")));
    EXPECT_EQ(doc.serialize().toLatin1(), crlf({
                                              "[A]",
                                              "k1=one",  // an existing key keeps its place and spelling
                                              "k2=2",
                                              "; about A",
                                              "",
                                              "[B]",
                                              "x=1",
                                              "",
                                              "[C]",
                                              "y=3",
                                          }));
}

TEST(IniDocument, KeyOfAnEmptySectionFollowsItsHeader) {
    // With no entry to follow, the key goes directly below the header. The blank line stays
    // between it and [B] instead of ending up above the key.
    IniDocument doc = IniDocument::parse(QStringLiteral("[A]\n\n[B]\n"));
    ASSERT_TRUE(doc.setValue(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(doc.serialize(), QStringLiteral("[A]\r\nk=v\r\n\r\n[B]\r\n"));
}

TEST(IniDocument, RefusesWhatALineCannotHold) {
    struct Case {
        const char* why;
        QString section, key, value;
    };
    // These texts would not read back as what was set. Key "a=b" with value "v" would give the
    // line "a=b=v", read as key "a" with value "b=v", and a line feed in the value would split it
    // into "k=a" and a stray "b". Blanks around a name are dropped on reading, so " k" would come
    // back as "k".
    const std::vector<Case> cases = {
        {"line feed in value", "S", "k", "a\nb"},
        {"carriage return in value", "S", "k", "a\rb"},
        {"empty key", "S", "", "v"},
        {"equals in key", "S", "a=b", "v"},
        {"key read as a section", "S", "[k", "v"},
        {"key read as a comment", "S", ";k", "v"},
        {"blanks around key", "S", " k", "v"},
        {"trailing blank of key", "S", "k\t", "v"},
        {"line break in key", "S", "k\nj", "v"},
        {"line break in section", "S\nT", "k", "v"},
        {"blanks around section", " S ", "k", "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh document for each case keeps one wrongly accepted edit from upsetting the cases
        // after it. The expected text differs from this one only in its line ends.
        IniDocument doc = IniDocument::parse(QStringLiteral("[S]\nk=old\n"));
        EXPECT_FALSE(doc.setValue(c.section, c.key, c.value));
        EXPECT_EQ(doc.serialize(), QStringLiteral("[S]\r\nk=old\r\n"));
    }
}

TEST(IniDocument, RemovesKeysAndSections) {
    IniDocument doc = IniDocument::parse(QStringLiteral("[A]\na=1\nb=2\n[B]\nc=3\n[C]\n"));
    // The section comes first, then the key, and either may be in another case. Repeating the
    // removal returns false because nothing is left to remove.
    EXPECT_TRUE(doc.removeKey(QStringLiteral("a"), QStringLiteral("A")));
    EXPECT_FALSE(doc.removeKey(QStringLiteral("A"), QStringLiteral("a")));
    EXPECT_FALSE(doc.removeKey(QStringLiteral("Z"), QStringLiteral("b")));
    // Removing a section takes its entries along with the header: "c=3" goes with [B], while the
    // empty [C] after it stays.
    EXPECT_TRUE(doc.removeSection(QStringLiteral("b")));
    EXPECT_FALSE(doc.removeSection(QStringLiteral("B")));
    EXPECT_EQ(doc.serialize(), QStringLiteral("[A]\r\nb=2\r\n[C]\r\n"));
}

class IniFileTest : public ::testing::Test {
protected:
    // Only names the path. The file does not exist until a test writes it, which the tests of a
    // missing file and of a first write rely on. GoogleTest builds a new fixture for each test, so
    // no file carries over.
    QString iniPath() const { return ws.filePath(QStringLiteral("Settings.ini")); }
    testsupport::TempWorkspace ws;
};

TEST_F(IniFileTest, ReadStringRemovesOnePairOfEnclosingQuotes) {
    struct Case {
        const char* stored;
        QString expected;
    };
    // Blanks outside the quotes go first and those inside stay. The opening and closing quotes
    // must be of the same kind and be two separate characters, so a lone quote is returned as it
    // is.
    const Case cases[] = {
        {"\"abc\"", "abc"},
        {"'abc'", "abc"},
        {"  \"a b\"  ", "a b"},
        {"\"\"", ""},
        {"\"\"abc\"\"", "\"abc\""},  // one pair only
        {"\"abc'", "\"abc'"},        // quotes that do not pair stay
        {"\"", "\""},
        {"a\"b\"", "a\"b\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case replaces the file and reads it through a new IniFile, so the result does not
        // depend on whether an existing object notices the change.
        ws.writeFile(QStringLiteral("Settings.ini"), QByteArray("[S]\r\nk=") + c.stored + "\r\n");
        EXPECT_EQ(IniFile(iniPath()).readString(QStringLiteral("S"), QStringLiteral("k")), c.expected);
    }
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    const IniFile missingFile(iniPath());
    EXPECT_EQ(missingFile.readString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_TRUE(missingFile.sectionNames().isEmpty());

    ws.writeFile(QStringLiteral("Settings.ini"), crlf({"[S]", "k=", "j=1"}));
    const IniFile file(iniPath());
    EXPECT_EQ(file.readString(QStringLiteral("T"), QStringLiteral("k"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(file.readString(QStringLiteral("S"), QStringLiteral("x"), QStringLiteral("d")),
              QStringLiteral("d"));
    // A key that is present but empty is not missing.
    EXPECT_EQ(file.readString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), QString());
}

TEST_F(IniFileTest, LongValuesAreKeptWhole) {
    IniFile file(iniPath());
    // The value is 303 characters long, and the "end" at its tail would be lost first if it were
    // cut.
    const QString longValue = QString(300, u'x') + QStringLiteral("end");
    ASSERT_TRUE(file.writeString(QStringLiteral("S"), QStringLiteral("k"), longValue));
    EXPECT_EQ(file.readString(QStringLiteral("S"), QStringLiteral("k")), longValue);
}

TEST_F(IniFileTest, WritesWindows1252WithCrLfAndKeepsComments) {
    // The file starts with bare line feeds, and saving one key turns the line ends of the whole
    // file into CR LF.
    ws.writeFile(QStringLiteral("Settings.ini"), "; keep me\n[S]\nold=1\n");
    IniFile file(iniPath());
    ASSERT_TRUE(file.writeString(QStringLiteral("s"), QStringLiteral("Word"),
                                 QStringLiteral("caf\u00E9 \u20AC5")));
    // In Windows-1252 the accented e is the byte E9 and the euro sign is 80. The literal is split
    // before the 5 because a hex escape takes all the hex digits that follow it, and would
    // otherwise read \x805.
    EXPECT_EQ(ws.readFile(QStringLiteral("Settings.ini")),
              crlf({"; keep me", "[S]", "old=1", "Word=caf\xE9 \x80" "5"}));
    EXPECT_EQ(file.readString(QStringLiteral("S"), QStringLiteral("word")),
              QStringLiteral("caf\u00E9 \u20AC5"));
}

TEST_F(IniFileTest, ReadsAndWritesInTheCodePageItIsGiven) {
    IniFile file(iniPath(), CodePage::Windows1256);
    ASSERT_TRUE(file.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("\u0627\u067E")));
    // In Windows-1256 U+0627 is the byte C7 and U+067E is 81. The default code page could not hold
    // these letters.
    EXPECT_EQ(ws.readFile(QStringLiteral("Settings.ini")), crlf({"[S]", "k=\xC7\x81"}));
    EXPECT_EQ(file.readString(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("\u0627\u067E"));
}

TEST_F(IniFileTest, ProgramPathTextsFindTheFileInAnyCase) {
    ws.writeFile(QStringLiteral("Data/Settings.ini"), crlf({"[S]", "k=v"}));
    // Both the folder and the file name are in the wrong case, and the separators become
    // backslashes throughout, including those of the workspace's own path.
    QString text = ws.path() + QStringLiteral("/DATA/SETTINGS.INI");
    text.replace(u'/', u'\\');
    IniFile file(text);
    EXPECT_EQ(file.readString(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("v"));
    ASSERT_TRUE(file.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("w")));
    EXPECT_EQ(ws.readFile(QStringLiteral("Data/Settings.ini")), crlf({"[S]", "k=w"}));
    // Hidden files are listed too, so a leftover file whose name starts with a dot would also fail
    // this.
    EXPECT_EQ(QDir(ws.filePath(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Settings.ini"});  // saved in place, no second file beside it
}

TEST_F(IniFileTest, WriteMakesTheFileAndItsFolders) {
    IniFile file(ws.filePath(QStringLiteral("new/folder/x.ini")));
    ASSERT_TRUE(file.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(ws.readFile(QStringLiteral("new/folder/x.ini")), crlf({"[S]", "k=v"}));
}

TEST_F(IniFileTest, OwnerOnlyFilesAreSavedWithMode0600) {
    IniFile file(iniPath(), CodePage::Windows1252, platform::FileAccess::OwnerOnly);
    ASSERT_TRUE(file.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    struct stat info {};
    // Must succeed before the mode is looked at, since info would otherwise still hold its zeros.
    ASSERT_EQ(::stat(QFile::encodeName(iniPath()).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving just the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(IniFileTest, RefusedWritesLeaveTheFileAlone) {
    const QByteArray before = crlf({"[S]", "k=v"});
    ws.writeFile(QStringLiteral("Settings.ini"), before);
    IniFile file(iniPath());
    EXPECT_FALSE(file.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("two\r\nlines")));
    EXPECT_FALSE(file.writeString(QStringLiteral("S"), QStringLiteral("a=b"), QStringLiteral("v")));
    EXPECT_FALSE(file.writeString(QStringLiteral(" S "), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(ws.readFile(QStringLiteral("Settings.ini")), before);

    // A drive path that leads to no usable file here: the write returns false and the read falls
    // back to its default.
    IniFile nowhere(QStringLiteral("C:\\Windows\\win.ini"));
    EXPECT_FALSE(nowhere.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(nowhere.readString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST_F(IniFileTest, DeletesKeysAndSections) {
    ws.writeFile(QStringLiteral("Settings.ini"), crlf({"[A]", "a=1", "b=2", "[B]", "c=3"}));
    IniFile file(iniPath());
    EXPECT_TRUE(file.deleteKey(QStringLiteral("A"), QStringLiteral("A")));
    EXPECT_FALSE(file.deleteKey(QStringLiteral("A"), QStringLiteral("a")));
    EXPECT_TRUE(file.deleteSection(QStringLiteral("b")));
    EXPECT_FALSE(file.deleteSection(QStringLiteral("b")));
    // The same object must see its own deletions, and the byte comparison below shows that they
    // were saved as well.
    EXPECT_EQ(file.sectionNames(), QStringList{"A"});
    EXPECT_EQ(file.keyNames(QStringLiteral("a")), QStringList{"b"});
    EXPECT_EQ(ws.readFile(QStringLiteral("Settings.ini")), crlf({"[A]", "b=2"}));
}
