// What every edition's behaviour must satisfy, whatever its values: where one column only has a
// meaning beside another, no edition or pack of the table may set it alone.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/editions/editionbehaviour.h"
#include "support/editionbehaviours.h"

using core::EditionBehaviour;

namespace {

struct Rule {
    const char* what;
    std::function<bool(const EditionBehaviour&)> holds;
};

bool implies(bool a, bool b) {
    return !a || b;
}

TEST(EditionBehaviourRules, EveryRowKeepsTheRulesBetweenColumns) {
    const Rule rules[] = {
        {"the wave keys of a script link open the line's second recording, so the line has one",
         [](const EditionBehaviour& b) { return implies(b.scriptLinkWaveKeys, b.secondLineRecordings); }},
        {"Shift plays a line's second sound only where lines have second recordings",
         [](const EditionBehaviour& b) { return implies(b.shiftPlaysSecondSound, b.secondLineRecordings); }},
        {"the sound dialog keeps an end position only where sound objects play their stored range",
         [](const EditionBehaviour& b) { return implies(b.soundLinkEndPosition, b.soundObjectsPlayStoredRange); }},
        {"the one book of exact line times is an exception to the correction of line times",
         [](const EditionBehaviour& b) {
             return implies(!b.bookWithExactLineTimes.isEmpty(), b.correctsCompressedLineTimes);
         }},
        {"the French course's sound scripts go with its French movie translation",
         [](const EditionBehaviour& b) { return implies(b.frenchSoundScripts, b.frenchMovieTranslation); }},
        {"a newer product-line movie player comes with the older one",
         [](const EditionBehaviour& b) {
             return implies(b.newerMoviePlayerProductLine, b.olderMoviePlayerProductLine);
         }},
        {"the movie title hides only in the product line's movie dress",
         [](const EditionBehaviour& b) {
             return implies(b.productLineMovieTitleHidden, b.olderMoviePlayerProductLine);
         }},
        // Else the edition's own subtitles would shadow the film object's that the product-line
        // players read.
        {"a product-line movie player reads no subtitles of the edition's own",
         [](const EditionBehaviour& b) {
             return implies(b.olderMoviePlayerProductLine, b.learnerSubtitles == core::LearnerSubtitles::None);
         }},
        {"the author's subtitle name has a \"D\" only where the learner's has",
         [](const EditionBehaviour& b) {
             return implies(b.authorSubtitlesWithD, b.learnerSubtitles == core::LearnerSubtitles::MovieNameWithD);
         }},
        {"the unit-number box has a place only in the product-line window",
         [](const EditionBehaviour& b) {
             return implies(b.unitNumberBox != core::UnitNumberBoxPlace::Unplaced,
                            b.pageWindowStyle == core::PageWindowStyle::ProductLine);
         }},
        {"only the product-line window is dressed once",
         [](const EditionBehaviour& b) {
             return implies(b.dressesSkinOnce, b.pageWindowStyle == core::PageWindowStyle::ProductLine);
         }},
        {"the partner's logo and the white logo strip are two dresses of one logo",
         [](const EditionBehaviour& b) { return !(b.partnerLogoShown && b.whiteLogoStrip); }},
        // The Flash area is the partner brand's, known by its pack in any edition.
        {"no row gives the about window the partner brand's Flash area",
         [](const EditionBehaviour& b) { return b.aboutLook != core::AboutLook::FlashArea; }},
        {"a proposed contact-details export is an \".apc\" file of the product line's progress",
         [](const EditionBehaviour& b) {
             return b.contactDetailsExportName.isEmpty() ||
                    (b.contactDetailsExportName.endsWith(QStringLiteral(".apc")) && b.productLineProgressReport);
         }},
    };
    for (const testsupport::EditionChoice& edition : testsupport::everyEditionOfTheTable()) {
        for (const Rule& rule : rules) {
            EXPECT_TRUE(rule.holds(edition.behaviour()))
                << rule.what << ": edition " << edition.editionId << " pack " << edition.pack;
        }
    }
}

// Each pack proposes its own export file: one learner's details never overwrite another pack's.
TEST(EditionBehaviourRules, NoTwoPacksProposeOneExportFile) {
    std::set<QString> names;
    for (const testsupport::EditionChoice& edition : testsupport::everyEditionOfTheTable()) {
        const QString& name = edition.behaviour().contactDetailsExportName;
        if (!name.isEmpty()) {
            EXPECT_TRUE(names.insert(name.toLower()).second) << name.toStdString();
        }
    }
    EXPECT_FALSE(names.empty());
}

// A question asked by what an edition does finds an edition, and the edition it finds does it.
TEST(EditionBehaviourRules, AnEditionIsFoundByWhatItDoes) {
    const auto choice = testsupport::editionWith(&EditionBehaviour::checkBoxTips);
    EXPECT_TRUE(choice.behaviour().checkBoxTips);
    EXPECT_FALSE(testsupport::editionWithout(&EditionBehaviour::checkBoxTips).behaviour().checkBoxTips);
    core::appState() = core::AppState();
    choice.run();
    EXPECT_TRUE(core::currentEditionBehaviour().checkBoxTips);
    // A pack variant is run with its pack code.
    const auto pack = testsupport::editionWith(&EditionBehaviour::progressTemplatesOfEveryBook);
    EXPECT_NE(pack.code, core::PackCode::None);
    pack.run();
    EXPECT_TRUE(core::currentEditionBehaviour().progressTemplatesOfEveryBook);
    core::appState() = core::AppState();
}

}  // namespace
