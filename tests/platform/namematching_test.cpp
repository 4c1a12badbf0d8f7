#include "platform/text/namematching.h"

#include <gtest/gtest.h>

#include <QString>

#include "platform/text/codepages.h"

namespace {

// The letters by name: Arabic yeh U+064A, Persian yeh U+06CC, Arabic kaf U+0643, Persian kaf
// (keheh) U+06A9; the alef maksura U+0649 looks like a yeh without dots but is another letter,
// as the lam U+0644 is another letter than either kaf.

// The two forms of yeh and of kaf are one letter in a name, letter case does not count, and
// nothing else is taken as the same: two names match exactly when their keys are equal.
TEST(NameMatching, TheTwoFormsOfYehAndKafAreOneLetter) {
    const struct {
        QString a;
        QString b;
        bool match;
    } rows[] = {
        {QStringLiteral("\u064A"), QStringLiteral("\u06CC"), true},
        {QStringLiteral("\u0643"), QStringLiteral("\u06A9"), true},
        {QStringLiteral("\u06A9-\u064A.TXT"), QStringLiteral("\u0643-\u06CC.txt"), true},
        {QStringLiteral("\u064A\u064A"), QStringLiteral("\u06CC\u064A"), true},
        {QStringLiteral("\u064A"), QStringLiteral("\u0649"), false},
        {QStringLiteral("\u06CC"), QStringLiteral("\u0649"), false},
        {QStringLiteral("\u064A"), QStringLiteral("\u0643"), false},
        {QStringLiteral("\u06A9"), QStringLiteral("\u0644"), false},
        {QStringLiteral("\u064A"), QStringLiteral("\u064A\u064A"), false},
        {QStringLiteral("Page.DAT"), QStringLiteral("page.dat"), true},
        {QStringLiteral("École"), QStringLiteral("ÉCOLE"), true},
        {QStringLiteral("Page"), QStringLiteral("Pages"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(row.a, row.b).toStdString());
        EXPECT_EQ(platform::namesMatch(row.a, row.b), row.match);
        EXPECT_EQ(platform::namesMatch(row.b, row.a), row.match);
        EXPECT_EQ(platform::nameMatchKey(row.a) == platform::nameMatchKey(row.b), row.match);
        // Names equal but for letter case always match.
        if (row.a.compare(row.b, Qt::CaseInsensitive) == 0) {
            EXPECT_TRUE(row.match);
        }
    }
}

// A name read from a Windows-1256 field (byte 0xED as the Persian yeh, 0x98 the Persian kaf)
// matches the same name as Windows turns it into a file name (0xED the Arabic yeh) and as it
// is typed on Linux with the Arabic letters.
TEST(NameMatching, AWindows1256NameMatchesTheFileNamesOfEitherSystem) {
    const QString read = platform::decodeText("\x98\xED\xC7\xC8.txt", platform::CodePage::Windows1256);
    ASSERT_EQ(read, QStringLiteral("\u06A9\u06CC\u0627\u0628.txt"));
    EXPECT_TRUE(platform::namesMatch(read, QStringLiteral("\u06A9\u064A\u0627\u0628.txt")));
    EXPECT_TRUE(platform::namesMatch(read, QStringLiteral("\u0643\u064A\u0627\u0628.TXT")));
}

TEST(NameMatching, WhichNamesHoldALetterOfTwoForms) {
    const struct {
        QString name;
        bool holds;
    } rows[] = {
        {QStringLiteral("AA1U01L01.Con"), false}, {QString(), false},
        {QStringLiteral("\u0644\u0649"), false},  {QStringLiteral("a\u064A"), true},
        {QStringLiteral("\u06CC"), true},         {QStringLiteral("\u0643b"), true},
        {QStringLiteral("\u0644\u06A9"), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(platform::holdsTwoFormLetter(row.name), row.holds);
    }
}

}  // namespace
