/*
 * Checks the small look-ups that turn edition, pack and book into settings suffixes, edition ids
 * and letters. Apart from the list index, they read the global appState(). The fixture resets it
 * before each test, so a test sets just the fields its look-up depends on.
 */
#include <gtest/gtest.h>

#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"

using core::appState;

namespace {

class EditionLookups : public ::testing::Test {
protected:
    void SetUp() override { appState() = core::AppState(); }
};

TEST_F(EditionLookups, PackSuffixByEdition) {
    auto& e = appState().edition;
    // All four pack codes are set at once with different values, so a row passes only if its
    // edition reads its own code: 2 gives 200, 7 gives 3.
    e.packSorbenne = 200;
    e.packNumber = 11;
    e.packDresk = 3;
    e.packTrenmoor = 4;
    struct Case { qint32 edition; const char* suffix; };
    const Case cases[] = {
        {1, ""}, {2, "200"}, {10, "11"}, {7, "3"}, {27, "4"}, {25, ""}, {0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::getPackSuffix(c.edition), QString::fromLatin1(c.suffix)) << c.edition;

    e.packSorbenne = 100;  // the plain Sorbenne pack keeps the bare edition key
    EXPECT_EQ(core::getPackSuffix(2), QString());
}

TEST_F(EditionLookups, EditionIdByListIndex) {
    // The index is a list position, not an edition id: 1 gives 10. The gap at 26 and positions
    // outside the list give 0.
    const std::pair<qint16, qint32> cases[] = {
        {0, 1}, {1, 10}, {2, 2}, {17, 4}, {18, 19}, {25, 27}, {26, 0}, {27, 29}, {28, 30},
        {29, 0}, {-1, 0},
    };
    for (const auto& [index, edition] : cases)
        EXPECT_EQ(core::getEditionIdByListIndex(index), edition) << index;
}

TEST_F(EditionLookups, BookEditionIdOnlyInTheAllInOnePack) {
    auto& e = appState().edition;
    e.editionId = 10;
    e.packNumber = 11;
    // The book code's prefix decides, in either case; codes without a special prefix, even an
    // empty one, fall back to 11.
    const std::pair<const char*, qint32> cases[] = {
        {"AA1", 28}, {"aa2", 28}, {"V1", 19}, {"U2", 20}, {"D0", 11}, {"F1", 11}, {"", 11},
    };
    for (const auto& [book, edition] : cases) {
        e.bookCode = QString::fromLatin1(book);
        EXPECT_EQ(core::getBookEditionId(), edition) << book;
    }
    e.packNumber = 6;
    e.bookCode = QStringLiteral("AA1");
    EXPECT_EQ(core::getBookEditionId(), 0);
    e.editionId = 1;
    e.packNumber = 11;
    EXPECT_EQ(core::getBookEditionId(), 0);
}

TEST_F(EditionLookups, RelvanoPacks) {
    auto& e = appState().edition;
    e.editionId = 10;
    // The range runs past both ends of the packs and includes 10, which lies between two Relvano
    // packs but is not one.
    for (qint16 pack = 0; pack <= 12; ++pack) {
        e.packNumber = pack;
        const bool relvano = pack == 6 || pack == 7 || pack == 8 || pack == 9 || pack == 11;
        EXPECT_EQ(core::isRelvanoEdition(), relvano) << pack;
    }
    e.editionId = 11;
    e.packNumber = 6;
    EXPECT_FALSE(core::isRelvanoEdition());
}

TEST_F(EditionLookups, CurrentBookLetter) {
    // The letter is the second character of the start unit code. A lone U has none and gives an
    // empty result, while an empty code falls back to A.
    const std::pair<const char*, const char*> cases[] = {
        {"UAA", "A"}, {"UBA", "B"}, {"U", ""}, {"", "A"},
    };
    for (const auto& [start, letter] : cases) {
        appState().book.startUnitCode = QString::fromLatin1(start);
        EXPECT_EQ(core::getCurrentBookLetter(), QString::fromLatin1(letter)) << start;
    }
}

}  // namespace
