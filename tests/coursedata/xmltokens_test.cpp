/*
 * Covers the token form of a progress file: text is split into a flat array of tags and values,
 * looked up or changed by a path of opening tags, searched by wave name or element, and written
 * back. White space around a token is kept beside it in lead and trail, which is what lets an
 * unchanged file come back character for character. The later tests work on one shared sample
 * text, and the last one takes it through real files, from template to learner's copy and back
 * through the DOM reader.
 */
#include <QFile>

#include "coursedata/progress/xmltokens.h"
#include "progressfixture.h"

using namespace coursedata;
namespace action = coursedata::progressaction;

namespace {

// The same names recur on purpose: Exercise1 in both units and clip.wav in both L1 and L2, so a
// walk that leaves its element finds a wrong value instead of none. The empty element, the
// comment, the element without text and the blank last line are there to be stepped over and kept.
const QString kFileText = QStringLiteral(
    "<?xml version=\"1.0\"?>\r\n"
    "<Root>\r\n"
    "  <Unit01>\r\n"
    "    <L1><Exercise1>1,2,3</Exercise1><Empty/><Audio1>clip.wav,False,0,9000</Audio1></L1>\r\n"
    "    <!-- a comment -->\r\n"
    "    <L2>\r\n"
    "      <Audio1>talk.wav,True,100,800</Audio1>\r\n"
    "      <Audio2>clip.wav,False,0,500</Audio2>\r\n"
    "      <Name></Name>\r\n"
    "    </L2>\r\n"
    "  </Unit01>\r\n"
    "  <Unit02><L1><Exercise1>4,5,6</Exercise1></L1></Unit02>\r\n"
    "</Root>\r\n"
    "\r\n");

TEST(XmlTokens, LinesSplitIntoTokensAndBack) {
    const XmlTokens tokens = tokenizeXmlText(kFileText);
    // Stops the test before the indexing below, which goes up to tokens[5], could run past the
    // end.
    ASSERT_GE(tokens.size(), 6u);
    EXPECT_EQ(tokens[0].text, QStringLiteral("<?xml version=\"1.0\"?>"));
    EXPECT_EQ(tokens[0].trail, QStringLiteral("\r\n"));
    EXPECT_EQ(tokens[2].text, QStringLiteral("<Unit01>"));
    EXPECT_EQ(tokens[2].lead, QStringLiteral("  "));
    EXPECT_EQ(tokens[3].text, QStringLiteral("<L1>"));
    EXPECT_EQ(tokens[5].text, QStringLiteral("1,2,3"));
    EXPECT_EQ(tokens[5].lead, QString());
    EXPECT_EQ(tokens[5].trail, QString());
    // Rewritten, the text is the same (blank lines and all).
    EXPECT_EQ(xmlTokensText(tokens), kFileText);
}

TEST(XmlTokens, MatchIndexes) {
    const XmlTokens tokens = tokenizeXmlText(QStringLiteral("<?xml?><A><B>t</B><C/></A>"));
    // 0 <?xml?>  1 <A>  2 <B>  3 t  4 </B>  5 <C/>  6 </A>
    ASSERT_EQ(tokens.size(), 7u);
    const int expected[] = {-1, 5, 3, 2, 6, 4, 6};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tokens[i].matchIndex, expected[i]) << i;
}

TEST(XmlTokens, GetAndSetByPath) {
    XmlTokens tokens = tokenizeXmlText(kFileText);
    struct Row {
        // A path is a run of opening tags from the root down, with no closing tags. The second row
        // shows that the case of the names does not matter.
        const char* path;
        bool found;
        const char* value;
    };
    const Row rows[] = {
        {"<Root><Unit01><L1><Exercise1>", true, "1,2,3"},
        {"<root><unit01><l1><exercise1>", true, "1,2,3"},
        {"<Root><Unit01><L1><Audio1>", true, "clip.wav,False,0,9000"},  // past an empty element
        {"<Root><Unit01><L2><Audio2>", true, "clip.wav,False,0,500"},  // past a comment
        {"<Root><Unit02><L1><Exercise1>", true, "4,5,6"},
        {"<Root><Unit01><L2><Exercise9>", false, ""},
        {"<Root><Unit03><L1><Exercise1>", false, ""},
        {"<Root><Unit01><L2><Name>", true, ""},  // no text
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Starts empty for each row, so a failed lookup must also leave it empty to match the
        // expected value.
        QString value;
        EXPECT_EQ(getXmlTokenValue(tokens, QString::fromLatin1(row.path), value), row.found);
        EXPECT_EQ(value, QString::fromLatin1(row.value));
    }

    ASSERT_TRUE(setXmlTokenValue(tokens, QStringLiteral("<Root><Unit02><L1><Exercise1>"), QStringLiteral("0,0,0")));
    // Name is found by a lookup, but it has no text between its tags to replace, so setting it is
    // refused.
    EXPECT_FALSE(setXmlTokenValue(tokens, QStringLiteral("<Root><Unit01><L2><Name>"), QStringLiteral("x")));
    // Values go in and come out as plain text; the escaping to &lt; and &amp; shows only in the
    // written text checked below.
    ASSERT_TRUE(setXmlTokenValue(tokens, QStringLiteral("<Root><Unit01><L1><Exercise1>"), QStringLiteral("a<b&c")));
    QString value;
    ASSERT_TRUE(getXmlTokenValue(tokens, QStringLiteral("<Root><Unit01><L1><Exercise1>"), value));
    EXPECT_EQ(value, QStringLiteral("a<b&c"));
    // Comparing the whole text also proves that the refused change to Name left no trace and that
    // nothing around the two new values moved.
    QString expected = kFileText;
    expected.replace(QStringLiteral("4,5,6"), QStringLiteral("0,0,0"));
    expected.replace(QStringLiteral("<Exercise1>1,2,3"), QStringLiteral("<Exercise1>a&lt;b&amp;c"));
    EXPECT_EQ(xmlTokensText(tokens), expected);
}

TEST(XmlTokens, DamagedArrayEndsTheWalk) {
    // A text token where a child element is looked for must not send the walk back.
    XmlTokens tokens = tokenizeXmlText(kFileText);
    QString value;
    // Exercise1 exists but holds the text 1,2,3 and no child, so the walk meets a text token where
    // it wants a tag.
    EXPECT_FALSE(getXmlTokenValue(tokens, QStringLiteral("<Root><Unit01><L1><Exercise1><Deeper>"), value));
    tokens = tokenizeXmlText(QStringLiteral("<A><B>x</B>"));  // never closed
    EXPECT_FALSE(getXmlTokenValue(tokens, QStringLiteral("<A><C>"), value));
}

// GoogleTest builds a new fixture object for each test, so the tokens are split afresh and a
// change made in one test does not reach the next.
class XmlTokenActions : public ProgressFixture {
protected:
    XmlTokens tokens = tokenizeXmlText(kFileText);
};

TEST_F(XmlTokenActions, SearchWaveFields) {
    // SearchWave at the end of a path is no element of the file: it asks for an entry below the
    // preceding element whose wave name matches the text. Case is ignored, and "talk" without its
    // extension finds talk.wav. Fields count from 1, so in clip.wav,False,0,500 field 4 is 500.
    struct Row {
        const char* path;
        const char* text;
        qint16 action;
        const char* valueIn;
        bool result;
        const char* valueOut;
    };
    // The rows share one token array and run in order, so the two that set fields come after those
    // that read the old values. A search from Unit01 meets the clip.wav of L1 first and gives
    // 9000, while one from L2 gives 500.
    const Row rows[] = {
        {"<Root><Unit01><L2><SearchWave>", "CLIP.WAV", action::GetField4, "", true, "500"},
        {"<Root><Unit01><L2><SearchWave>", "talk", action::GetField3, "", true, "100"},
        {"<Root><Unit01><SearchWave>", "clip.wav", action::GetField4, "", true, "9000"},
        {"<Root><Unit02><SearchWave>", "clip.wav", action::GetField4, "", false, ""},  // stops at </Unit02>
        {"<Root><Unit01><L2><SearchWave>", "clip.wav", action::SetField2, "True", true, "True"},
        {"<Root><Unit01><L2><SearchWave>", "clip.wav", action::SetField4, "750", true, "750"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " " + row.text);
        // Carries the value both ways: the new field text for a set, the field read for a get. A
        // failed search leaves it empty here.
        QString value = QString::fromLatin1(row.valueIn);
        const QString path = QString::fromLatin1(row.path);
        const Outcome done = xmlTokenAction(tokens, path, QString::fromLatin1(row.text), value, row.action);
        EXPECT_EQ(done.ok, row.result);
        EXPECT_TRUE(done.messages.isEmpty());
        EXPECT_EQ(value, QString::fromLatin1(row.valueOut));
    }
    QString value;
    ASSERT_TRUE(getXmlTokenValue(tokens, QStringLiteral("<Root><Unit01><L2><Audio2>"), value));
    // Both sets landed in the same entry, and fields 1 and 3 kept their text.
    EXPECT_EQ(value, QStringLiteral("clip.wav,True,0,750"));
}

TEST_F(XmlTokenActions, SearchSetsTheMatchingEntry) {
    // The search text is put before the value with a comma, so "clip" and "True,1,500" are stored
    // as clip,True,1,500. With an empty text, as further down, the value is stored alone, without
    // a leading comma.
    QString value = QStringLiteral("True,1,500");
    const QString clipEntry = QStringLiteral("<Root><Unit01><L2><Search><Audio2>");
    ASSERT_TRUE(xmlTokenAction(tokens, clipEntry, QStringLiteral("clip"), value, 0).ok);
    QString read;
    ASSERT_TRUE(getXmlTokenValue(tokens, QStringLiteral("<Root><Unit01><L2><Audio2>"), read));
    EXPECT_EQ(read, QStringLiteral("clip,True,1,500"));

    // The first child of the element counts too.
    value = QStringLiteral("9,9,9");
    const QString firstChild = QStringLiteral("<Root><Unit01><L1><Search><Exercise1>");
    ASSERT_TRUE(xmlTokenAction(tokens, firstChild, QString(), value, 0).ok);
    ASSERT_TRUE(getXmlTokenValue(tokens, QStringLiteral("<Root><Unit01><L1><Exercise1>"), read));
    EXPECT_EQ(read, QStringLiteral("9,9,9"));

    // Not beyond the element: Unit02's Exercise1 is not Unit01's L2.
    const QString otherUnit = QStringLiteral("<Root><Unit01><L2><Search><Exercise1>");
    // Exercise1 does exist in L1 and in Unit02, so a search that ran on past the end of L2 would
    // succeed.
    EXPECT_FALSE(xmlTokenAction(tokens, otherUnit, QString(), value, 0).ok);
}

// With action 0 and no search the outcome is not ok even when the element is found. A caller has
// to read the messages: the element's value, or "Not Found".
TEST_F(XmlTokenActions, MessagesOfThePlainWalk) {
    struct Row {
        const char* path;
        QStringList messages;
    };
    const Row rows[] = {
        {"<Root><Unit02><L1><Exercise1>", {"4,5,6"}},
        {"<Root><Unit01><L2><Exercise9>", {"Not Found"}},
        {"<Root><Unit01><L2><AllSubkey><Audio1>", {"talk.wav,True,100,800"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        QString value;
        const Outcome done = xmlTokenAction(tokens, QString::fromLatin1(row.path), QString(), value, 0);
        EXPECT_FALSE(done.ok);
        EXPECT_EQ(done.messages, row.messages);
    }
}

TEST_F(XmlTokenActions, LoadCopiesTheTemplateAndWriteKeepsTheFile) {
    // The template has to be in place before the load, because the learner's file is made from it.
    workspace.writeFile(QStringLiteral("Res/Xml/Book1.xml"), kFileText.toUtf8());
    const QString learnerFile = workspace.filePath(kFile);
    XmlTokens loaded;
    ASSERT_TRUE(loadXmlTokens(learnerFile, loaded));
    // The load alone creates the learner's file, with the same bytes as the template.
    EXPECT_EQ(workspace.readFile(kFile), kFileText.toUtf8());
    ASSERT_TRUE(setXmlTokenValue(loaded, QStringLiteral("<Root><Unit02><L1><Exercise1>"), QStringLiteral("1,1,1")));
    ASSERT_TRUE(writeXmlTokens(learnerFile, loaded));
    QString expected = kFileText;
    expected.replace(QStringLiteral("4,5,6"), QStringLiteral("1,1,1"));
    EXPECT_EQ(workspace.readFile(kFile), expected.toUtf8());

    EXPECT_FALSE(writeXmlTokens(learnerFile, {}));  // nothing loaded, nothing written
    EXPECT_EQ(workspace.readFile(kFile), expected.toUtf8());

    // A value loses the characters XML cannot hold and keeps its markup as text: the file loads.
    const QString entry = QStringLiteral("<Root><Unit02><L1><Exercise1>");
    // The literal is split after \x1f because a hex escape takes in all hex digits that follow,
    // and the 3 would become part of it. U+0001, U+001F and U+FFFE are dropped on the way to the
    // file, leaving 1<2>&3.
    ASSERT_TRUE(setXmlTokenValue(loaded, entry, QStringLiteral("1\x01<2>&\x1f" "3\uFFFE")));
    ASSERT_TRUE(writeXmlTokens(learnerFile, loaded));
    // The file is read back through the DOM and not the tokens, so this shows that it is
    // well-formed XML.
    QDomDocument document;
    ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml")));
    QString read;
    ASSERT_TRUE(msXmlAction(document.childNodes(), entry, read, action::GetText));
    EXPECT_EQ(read, QStringLiteral("1<2>&3"));
    // Tokens whose text would not load (an element left open) are not written.
    const QByteArray before = workspace.readFile(kFile);
    EXPECT_FALSE(writeXmlTokens(learnerFile, tokenizeXmlText(QStringLiteral("<Root><Unit01>"))));
    EXPECT_EQ(workspace.readFile(kFile), before);
    QFile::remove(workspace.filePath(QStringLiteral("Res/Xml/Book1.xml")));
    EXPECT_FALSE(loadXmlTokens(workspace.filePath(QStringLiteral("Res/default/Other.xml")), loaded));
}

}  // namespace
