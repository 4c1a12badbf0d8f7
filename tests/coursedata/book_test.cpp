// Page codes and the lesson-part table of a book.
#include <gtest/gtest.h>

#include "core/state/appstate.h"
#include "coursedata/book/lessonparts.h"
#include "coursedata/book/pagecode.h"
#include "support/bookstate.h"

using namespace coursedata;

namespace {

// Books "D0" to "D3" of the multi-pack edition.
const PageCodeLayout D0Layout{2, 1, 2, 1, 2};

// Row order matters: the lock test reaches Grammar as parts[8]. The second field is the letter a
// look-up matches, and the third is the caption it returns, so "p" gives "P. Check" and not
// "ProgressCheck".
LessonParts d0Parts() {
    return {{"Start", "q", "Start"},
            {"Lesson", "L", "Lesson"},
            {"Activities", "A", "Activities"},
            {"SelfStudy", "S", "Self Study"},
            {"Video", "F", "Video"},
            {"Work Book", "W", "Work Book"},
            {"ProgressCheck", "P", "P. Check"},
            {"Expressions", "E", "Expressions"},
            {"Grammar", "G", "Grammar", false, 1},
            {"Teacher", "T", "Teacher"},
            {"Quiz", "Z", "Quiz"}};
}

TEST(PageCode, FieldsAtTheBooksWidths) {
    // With widths 2, 1, 2, 1, 2 the code splits as D0 | U | 01 | L | 12. The unit code keeps its
    // leading U, and the page field ends at its width, which leaves ".jpg" out.
    EXPECT_EQ(unitCodeOfPage("D0U01L12.jpg", D0Layout), QStringLiteral("U01"));
    EXPECT_EQ(lessonLetterOfPage("D0U01L12.jpg", D0Layout), QStringLiteral("L"));
    EXPECT_EQ(pageFieldOfPage("D0U01L12.jpg", D0Layout), QStringLiteral("12"));
    // Here the split is AA1 | U | 001 | LS | 7, so the lesson letter may be wider than one
    // character, and a code without an extension reads the same way.
    const PageCodeLayout wide{3, 1, 3, 2, 1};
    EXPECT_EQ(unitCodeOfPage("AA1U001LS7", wide), QStringLiteral("U001"));
    EXPECT_EQ(lessonLetterOfPage("AA1U001LS7", wide), QStringLiteral("LS"));
    EXPECT_EQ(pageFieldOfPage("AA1U001LS7", wide), QStringLiteral("7"));
}

TEST(PageCode, UnitPageAndCaptions) {
    // The letter is repeated to the width of the unit number, and an empty letter counts as A.
    EXPECT_EQ(unitPageCode("A", 2), QStringLiteral("UAA"));
    EXPECT_EQ(unitPageCode("", 3), QStringLiteral("UAAA"));
    EXPECT_EQ(unitPageCode("C", 2), QStringLiteral("UCC"));
    struct Row {
        const char* field;
        int digits;
        const char* caption;
    };
    // Only one letter repeated over the full width is captioned as a unit page: "AA" is one at
    // width 2 but an ordinary unit at width 3, and the mixed "AB" is never one.
    const Row rows[] = {{"AA", 2, "Unit Page"}, {"DD", 2, "Unit Page"}, {"BBB", 3, "Unit Page"},
                        {"07", 2, "Unit 07"},   {"AB", 2, "Unit AB"},   {"AA", 3, "Unit AA"}};
    for (const Row& row : rows)
        EXPECT_EQ(unitCaption(QString::fromLatin1(row.field), row.digits), QString::fromLatin1(row.caption))
            << row.field;
    EXPECT_EQ(currentUnitField("U07"), QStringLiteral("07"));
}

TEST(PageCode, TheLayoutComesFromTheBooksWidths) {
    core::BookLayout book;
    testsupport::setPageCodeLayout(book, 3);
    const PageCodeLayout layout = PageCodeLayout::of(book);
    // The letter starts where the fields before it end: 6 here, against 2 + 1 + 2 = 5 in D0Layout.
    EXPECT_EQ(layout.letterStart(), 6);
    EXPECT_EQ(layout.pageStart(), 7);
}

TEST(LessonParts, LookupsIgnoreTheLettersCase) {
    LessonParts parts = d0Parts();
    EXPECT_EQ(getCaption(parts, "l"), QStringLiteral("Lesson"));
    EXPECT_EQ(getCaption(parts, "p"), QStringLiteral("P. Check"));
    EXPECT_EQ(getCaption(parts, "X"), QString());

    // Every part starts locked, so a letter that matches no row must leave the whole table equal
    // to its copy.
    for (auto& part : parts)
        part.locked = true;
    const LessonParts before = parts;
    openLock(parts, "X");
    EXPECT_EQ(parts, before);
    openLock(parts, "g");
    EXPECT_FALSE(parts[8].locked);
}

TEST(LessonParts, AUnitGetsTabsForThePartsItHasPagesOf) {
    LessonParts parts = d0Parts();
    // For unit U01 the lower-case "s" page counts, while the pages of U02 and of book D1 open
    // nothing.
    const QStringList pages{"D0UAAq01.jpg", "D0U01L01.jpg", "D0U01L02.jpg", "d0u01s01.jpg",
                            "D0U01G01.jpg", "D0U02A01.jpg", "D1U01W01.jpg"};
    openLessonPartsOfUnit(parts, pages, "D0U01L01", D0Layout);
    std::vector<QString> tags;
    for (const LessonPartTab& tab : lessonPartTabs(parts))
        tags.push_back(tab.tag + u'=' + tab.caption);
    EXPECT_EQ(tags, (std::vector<QString>{"L=Lesson", "S=Self Study", "G=Grammar"}));

    // The table still has the three tabs of U01 open. A single tab now shows that parts without
    // pages in the new unit are closed again, and that design mode adds no row for "O" by itself.
    openLessonPartsOfUnit(parts, pages, "D0UAAq01", D0Layout, true);  // design mode with part "O"
    EXPECT_EQ(lessonPartTabs(parts).size(), 1u);
    // Once the table has an "O" row, design mode shows its tab although no page in the list has
    // that letter.
    parts.push_back({"Online", "O", "Online", true, 0});
    openLessonPartsOfUnit(parts, pages, "D0UAAq01", D0Layout, true);
    EXPECT_EQ(lessonPartTabs(parts).size(), 2u);
}

TEST(LessonParts, CountsThePagesOfAPartOfAUnit) {
    // The result is the number of matching pages, not the highest page number: L01, L12 and l03
    // give 3, not 12. The last name also counts, despite its lower case and cut extension.
    const QStringList pages{"D0U01L01.jpg", "D0U01L12.jpg", "D0U02L01.jpg", "D0U01A01.jpg", "d0u01l03.jp"};
    EXPECT_EQ(getTotalofPageNumbersByLessonLetter(pages, "L", "U01", D0Layout), 3);
    EXPECT_EQ(getTotalofPageNumbersByLessonLetter(pages, "l", "u02", D0Layout), 1);
    EXPECT_EQ(getTotalofPageNumbersByLessonLetter(pages, "S", "U01", D0Layout), 0);
}

}  // namespace
