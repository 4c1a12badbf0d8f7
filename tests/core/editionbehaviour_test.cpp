// The edition behaviour table's shape and its look-ups: one row per edition and pack, and the
// columns that follow the book rather than the edition. What the columns make each edition do is
// checked where it shows (tests/app/editionbehaviour_test.cpp and the features' own tests).
#include "core/editions/editionbehaviour.h"

#include <gtest/gtest.h>

#include <set>

#include "core/editions/editionlookups.h"
#include "core/editions/editionrows.h"
#include "support/editionbehaviours.h"

using core::EditionBehaviour;
using core::PackCode;

namespace {

// An edition the table has no row for behaves as the default; a pack value picks a variant only
// through the pack code of its edition's variants.
TEST(EditionBehaviourTable, LookUpsOutsideTheRows) {
    const EditionBehaviour defaults;
    for (qint32 unknown : {0, 31}) {
        const EditionBehaviour& b = testsupport::behaviourOf(unknown);
        EXPECT_EQ(b.roundCheckBoxes, defaults.roundCheckBoxes) << unknown;
        EXPECT_EQ(b.pageWindowStyle, defaults.pageWindowStyle) << unknown;
        EXPECT_EQ(b.translateHelpPicture, defaults.translateHelpPicture) << unknown;
    }
    // Edition 11 has no pack variants: its PackNumber changes nothing.
    EXPECT_EQ(&testsupport::behaviourOf(11, 6), &testsupport::behaviourOf(11, 0));
    // Edition 7's variants are picked by its own pack code, not by PackNumber.
    EXPECT_EQ(&testsupport::behaviourOf(7, 20, PackCode::PackNumber), &testsupport::behaviourOf(7, 0));
    EXPECT_NE(&testsupport::behaviourOf(7, 20, PackCode::Dresk), &testsupport::behaviourOf(7, 0));
}

// One row per edition, one variant per pack value: a second one would never be read.
TEST(EditionBehaviourTable, EachEditionAndPackHasOneRow) {
    std::set<qint32> editions;
    for (const auto* rows :
         {&core::editionrows::behaviours1to9(), &core::editionrows::multiPackBehaviours(),
          &core::editionrows::behaviours11to20(), &core::editionrows::behaviours21to30()}) {
        for (const core::EditionBehaviourRow& row : *rows) {
            EXPECT_TRUE(editions.insert(row.editionId).second) << row.editionId;
            std::set<std::pair<PackCode, qint16>> packs;
            for (const core::PackBehaviour& pack : row.packs) {
                EXPECT_NE(pack.code, PackCode::None) << row.editionId;
                EXPECT_TRUE(packs.insert({pack.code, pack.value}).second)
                    << row.editionId << " " << pack.value;
            }
        }
    }
}

// The dictionary of word lines follows the edition of the book's content: in the all-in-one
// pack the books of edition 19 ("V…") open it, its other books do not.
TEST(EditionBehaviourTable, BookEditionColumnsFollowTheBook) {
    core::AppState& s = core::appState();
    s = core::AppState();
    s.edition.editionId = 10;
    s.edition.packNumber = 11;
    const std::pair<const char*, bool> books[] = {{"V1", true}, {"AA1", false}, {"U1", false}, {"F1", false}};
    for (const auto& [book, dictionary] : books) {
        s.edition.bookCode = QString::fromLatin1(book);
        EXPECT_EQ(core::bookEditionBehaviour().wordLinesOpenDictionary, dictionary) << book;
        EXPECT_TRUE(core::currentEditionBehaviour().hidesSendInfoAndProgress) << book;
    }
    s.edition.packNumber = 6;  // no book edition: the pack's own row
    s.edition.bookCode = QStringLiteral("V1");
    EXPECT_FALSE(core::bookEditionBehaviour().wordLinesOpenDictionary);
    s.edition.editionId = 19;
    EXPECT_TRUE(core::bookEditionBehaviour().wordLinesOpenDictionary);
    s = core::AppState();
}

}  // namespace
