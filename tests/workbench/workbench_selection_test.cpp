// The file patterns of the workbench's selection buttons.
#include <gtest/gtest.h>

#include "workbench/selectionpatterns.h"

using namespace workbench;

namespace {

struct EditionCase {
    qint32 edition;
    int dresk;
    int farsi;
    qint16 pack;
    std::optional<QString> pattern;
    bool inverted;
};

TEST(SelectionPatterns, EditionButtons) {
    const EditionCase cases[] = {
        {1, -1, -1, 0, "*.wav;*.jpg;I*.can;I*.con;zzz*.*;*.mpg;*.wmv;D*.tit", false},
        {4, -1, -1, 0, "*.wav;*.jpg;h*.can;h*.con;zzz*.*;Z*.*", true},
        {14, -1, -1, 0, "*.jpg;Y*.can;Y*.con;zzz*.*", false},
        {30, -1, -1, 0, "*.wav;*.jpg;LO*.can;LO*.con;zzz*.*;LO*.tit", true},
        // Dresk by its book option: a book, the grammar update, none.
        {7, 2, -1, 0, "*.wav;*.jpg;c3*.can;c3*.con;zzz*.*;*.wmv;*.htm", true},
        {7, 4, -1, 0, "*.htm", true},
        {7, -1, -1, 0, "*.wav;*.jpg;c*.can;c*.con;zzz*.*;*.wmv;*.htm", true},
        // Lunderra by its Persian book option.
        {22, -1, 3, 0, "*.wav;*.jpg;X4*.can;X4*.con;zzz*.*;X4*.tit;*.swf", true},
        {22, -1, -1, 0, "*.wav;*.jpg;X*.can;X*.con;zzz*.*;X*.tit;*.swf", true},
        // Corvelle3 by pack; pack 9 lists its answer files like the other packs.
        {10, -1, -1, 2, "*.wav;*.jpg;D*.htm;D*.can;D*.con;D*.cav;zzz*.*;*.mpg;*.wmv;D*.tit", true},
        {10, -1, -1, 7, "*.wav;*.jpg;D1*.htm;D1*.can;D1*.con;D1*.cav;zzz*.*;*.mpg;*.wmv;D1*.tit", true},
        {10, -1, -1, 9, "*.wav;*.jpg;D3*.htm;D3*.can;D3*.con;D3*.cav;zzz*.*;*.mpg;*.wmv;D3*.tit", true},
        {10, -1, -1, 11, std::nullopt, false},
        // Edition 8 and the list entry without an edition leave the pattern.
        {8, -1, -1, 0, std::nullopt, false},
        {0, -1, -1, 0, std::nullopt, false},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.edition);
        const PatternChoice choice = editionFilePattern(c.edition, c.dresk, c.farsi, c.pack);
        EXPECT_EQ(choice.pattern, c.pattern);
        EXPECT_EQ(choice.setsInvertedArchive, c.inverted);
    }
}

TEST(SelectionPatterns, FixedButtonsAndNames) {
    EXPECT_EQ(fixedFilePattern(FixedPatternButton::All).pattern,
              QStringLiteral("D*.con;D*.can;zzz*.*;D*.tit;F*.can;F*.con;U*.can;U*.con"));
    EXPECT_TRUE(fixedFilePattern(FixedPatternButton::All).setsInvertedArchive);
    EXPECT_FALSE(fixedFilePattern(FixedPatternButton::Sorbenne2).setsInvertedArchive);
    EXPECT_EQ(fixedFilePattern(FixedPatternButton::BookName6).pattern,
              QStringLiteral("*.wav;?????L*.jpg;D1*.con;zzz*.*;*.wmv;D1UAA*.*;?????M*.jpg;zzz?*.jpg"));
    EXPECT_EQ(editionButtonName(26), QStringLiteral("Mirelund"));
    EXPECT_EQ(editionButtonName(8), QString());
}

}  // namespace
