/*
 * Runs the functions that look up and change entries of a progress document, given as DOM nodes
 * plus a path of tags in angle brackets. Two of them go by an entry's full path and differ in
 * whether they reach empty elements. The other two start from a path and look for an entry below
 * it, one by a piece of its text and one by its file name. An action code picks the whole text or
 * one comma-separated field, and reading or writing. Writes change the fixture's document in
 * place, and the tests read them back from there.
 */
#include <gtest/gtest.h>

#include <QDomDocument>

#include "coursedata/progress/progresswalkers.h"
#include "progressfixture.h"

using namespace coursedata;
namespace action = coursedata::progressaction;

namespace {

const QString kRootTag = QStringLiteral("<CorVelleBook1XmlFileVer1.0>");

class ProgressWalkers : public ::testing::Test {
protected:
    // Each test parses its own document, so a write in one test can't reach another. A parse
    // failure here is fatal and keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(document.setContent(sampleBookXml())); }

    // The text of the entry afterwards, read with msXmlAction.
    QString entry(const QString& path) {
        // A failed call gives a marker instead of an empty string, so an entry that wasn't found
        // can't pass for an empty one.
        QString value;
        return msXmlAction(document.childNodes(), kRootTag + path, value, action::GetText) ? value
                                                                                             : QStringLiteral("<missing>");
    }

    // QDom nodes share their data, so the node list handed to a walker refers to this document and
    // a write shows in the next read.
    QDomDocument document;
};

TEST_F(ProgressWalkers, MsXmlActionPaths) {
    struct Row {
        const char* path;  // below the root
        // A plain number, so that a row can also pass a code outside the table, such as 3.
        qint16 action;
        const char* valueIn;
        bool result;
        const char* valueOut;
    };
    const Row rows[] = {
        {"<Unit01><L1><Exercise1>", action::GetText, "", true, "1,2,3"},
        {"<unit01><l1><EXERCISE1>", action::GetText, "", true, "1,2,3"},  // tags in any case
        {"<Unit01><L1><Exercise5>", action::GetText, "", false, ""},  // only the first L1 is looked into
        {"<Unit01><L2><Exercise3>", action::GetText, "", false, ""},  // written empty
        {"<Unit01><L9><Exercise1>", action::GetText, "", false, ""},
        {"<Unit01><L1><Audio1>", action::GetField2, "", true, "False"},
        {"<Unit01><L1><Audio1>", action::GetField4, "", true, "9000"},
        {"<Info><UserName>", action::GetText, "", true, "sara"},
        {"<Unit01><L1><Exercise1>", 3, "keep", false, "keep"},  // a code not in the table
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Seeded from the row: a refused action must leave it as it was ("keep" stays "keep"),
        // while a successful read overwrites it.
        QString value = QString::fromLatin1(row.valueIn);
        EXPECT_EQ(msXmlAction(document.childNodes(), kRootTag + QString::fromLatin1(row.path), value, row.action),
                  row.result);
        EXPECT_EQ(value, QString::fromLatin1(row.valueOut));
    }
}

TEST_F(ProgressWalkers, MsXmlActionWrites) {
    QString value = QStringLiteral("  6,0,1  ");
    ASSERT_TRUE(msXmlAction(document.childNodes(), kRootTag + "<Unit01><L1><Exercise1>", value, action::SetText));
    EXPECT_EQ(entry("<Unit01><L1><Exercise1>"), QStringLiteral("6,0,1"));  // trimmed

    value = QStringLiteral("True");
    ASSERT_TRUE(msXmlAction(document.childNodes(), kRootTag + "<Unit01><L1><Audio1>", value, action::SetField2));
    // Fields count from 1 and end at commas: field 2 goes from False to True, while clip.wav, 0
    // and 9000 stay as they were.
    EXPECT_EQ(entry("<Unit01><L1><Audio1>"), QStringLiteral("clip.wav,True,0,9000"));

    // Exercise3 of L2 is written empty, and this walker refuses to fill it. The last check shows
    // that the earlier write still stands.
    value = QStringLiteral("x");
    EXPECT_FALSE(msXmlAction(document.childNodes(), kRootTag + "<Unit01><L2><Exercise3>", value, action::SetText));
    EXPECT_EQ(entry("<Unit01><L1><Exercise1>"), QStringLiteral("6,0,1"));
}

TEST_F(ProgressWalkers, MsXmlActionNewReachesEmptyEntries) {
    // Starts non-empty, so the empty result must come from the call.
    QString value = QStringLiteral("old");
    ASSERT_TRUE(msXmlActionNew(document.childNodes(), kRootTag + "<Info><Name>", value, action::GetText));
    EXPECT_EQ(value, QString());

    value = QStringLiteral(" Sara ");
    ASSERT_TRUE(msXmlActionNew(document.childNodes(), kRootTag + "<Info><Name>", value, action::SetText));
    EXPECT_EQ(entry("<Info><Name>"), QStringLiteral("Sara"));

    // The entry tag of an empty element matches with its exact case only.
    value = QStringLiteral("x");
    EXPECT_FALSE(msXmlActionNew(document.childNodes(), kRootTag + "<Unit01><L2><exercise3>", value, action::SetText));
    // Writes the "x" that the refused call left in value.
    ASSERT_TRUE(msXmlActionNew(document.childNodes(), kRootTag + "<Unit01><L2><Exercise3>", value, action::SetText));
    EXPECT_EQ(entry("<Unit01><L2><Exercise3>"), QStringLiteral("x"));

    // Entries with text are read as by msXmlAction.
    ASSERT_TRUE(msXmlActionNew(document.childNodes(), kRootTag + "<Info><UserName>", value, action::GetText));
    EXPECT_EQ(value, QStringLiteral("sara"));
}

TEST_F(ProgressWalkers, MsXmlActionWaveSearchesThroughEarlierUnits) {
    struct Row {
        const char* unitPath;
        const char* find;
        qint16 action;
        bool result;
        const char* newValue;
    };
    const Row rows[] = {
        // Under Unit02, the earlier unit's clip.wav entry is found first.
        {"<Unit02>", "clip.wav", action::GetField4, true, "9000"},
        {"<Unit02>", "myclip.wav", action::GetField4, true, "5000"},
        {"<Unit02>", "CLIP.WAV", action::GetField4, false, ""},  // the text search is case-sensitive
        {"<Unit02>", "talk.wav", action::GetField3, true, "1500"},
        {"<Unit02>", "nothing.wav", action::GetField2, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.find);
        QString find = QString::fromLatin1(row.find);
        QString newValue;
        EXPECT_EQ(msXmlActionWave(document.childNodes(), kRootTag + row.unitPath, find, newValue, row.action),
                  row.result);
        EXPECT_EQ(newValue, QString::fromLatin1(row.newValue));
    }

    // Part of an entry's text is enough to find it. The whole text comes back through find, not
    // through newValue.
    QString find = QStringLiteral("myclip");
    QString newValue;
    ASSERT_TRUE(msXmlActionWave(document.childNodes(), kRootTag + "<Unit02>", find, newValue, action::GetText));
    EXPECT_EQ(find, QStringLiteral("myclip.wav,False,0,5000"));  // action 0 gives the whole text

    // Set again because the read above replaced it. The new field keeps its leading space, unlike
    // a whole text set by msXmlAction, which is trimmed.
    find = QStringLiteral("myclip");
    newValue = QStringLiteral(" 4800");
    ASSERT_TRUE(msXmlActionWave(document.childNodes(), kRootTag + "<Unit02>", find, newValue, action::SetField4));
    EXPECT_EQ(entry("<Unit02><L1><Audio1>"), QStringLiteral("myclip.wav,False,0, 4800"));
}

TEST_F(ProgressWalkers, MsXmlActionWaveGoesOnToSecondSibling) {
    QString find = QStringLiteral("5,5,5");
    QString newValue;
    ASSERT_TRUE(
        msXmlActionWave(document.childNodes(), kRootTag + "<Unit01><L1>", find, newValue, action::GetText));
    // The text is the same before and after the call, so it is the true result above that shows it
    // was found.
    EXPECT_EQ(find, QStringLiteral("5,5,5"));
}

TEST_F(ProgressWalkers, ByNameFindsTheUnitsOwnEntry) {
    struct Row {
        const char* unitPath;
        const char* name;
        bool result;
        const char* field4;
    };
    // The name is trimmed and compared without regard to case with the entire file name, within
    // the given unit. So clip.wav under Unit02 gives 7000 here, where the text search gives 9000
    // from Unit01, and "clip" alone finds nothing.
    const Row rows[] = {
        {"<Unit02>", "clip.wav", true, "7000"},  // not myclip.wav, nor Unit01's clip.wav
        {"<Unit02>", " CLIP.WAV ", true, "7000"},
        {"<Unit01>", "clip.wav", true, "9000"},
        {"<Unit01>", "myclip.wav", false, ""},  // in another unit only
        {"<Unit02>", "clip", false, ""},
        {"<Unit02>", "", false, ""},
        {"<Unit09>", "clip.wav", false, ""},
    };
    for (const Row& row : rows) {
        // The std::string on the left is needed to join two C strings with "+".
        SCOPED_TRACE(std::string(row.unitPath) + row.name);
        QString value;
        EXPECT_EQ(msXmlActionByName(document.childNodes(), kRootTag + row.unitPath, QString::fromLatin1(row.name),
                                    value, action::GetField4),
                  row.result);
        EXPECT_EQ(value, QString::fromLatin1(row.field4));
    }
}

}  // namespace
