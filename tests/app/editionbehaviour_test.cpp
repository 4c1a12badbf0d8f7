// What the edition table makes each edition do, seen where it shows: how the page draws check
// boxes and links, what a meaning label says, which help picture the translate button names,
// which about window and film player an edition gets, how its page buttons are spaced. Every
// edition and every pack variant of the table is run through the code that acts on its
// behaviour, and the effect must show in exactly the editions listed. The table's columns are
// not retyped here: a row that is wrong shows as an effect in the wrong edition.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../player/painterfixture.h"
#include "core/editions/editionbehaviour.h"
#include "launcher/about/aboutskins.h"
#include "movies/player/movieplayerflavour.h"
#include "player/actions/meaningtexts.h"
#include "player/navigation/unitnavigation.h"
#include "player/painter/pageobjectpainter.h"
#include "player/toolbar/hoverhelp.h"
#include "support/editionbehaviours.h"

namespace {

using core::EditionBehaviour;
using coursedata::PageObjectType;
using namespace paintertest;

constexpr qint16 AnyPack = -1;

// An edition, or one pack value of it (the row's own pack code), as the lists below name them.
struct Edition {
    qint32 id = 0;
    qint16 pack = 0;
};

bool listed(const std::vector<Edition>& editions, const testsupport::EditionChoice& choice) {
    for (const Edition& e : editions) {
        if (e.id == choice.editionId && (e.pack == AnyPack || e.pack == choice.pack))
            return true;
    }
    return false;
}

// The product-line packs of the multi-pack edition.
std::vector<Edition> productLine(std::vector<Edition> more = {}) {
    for (qint16 pack : {6, 7, 8, 9, 11})
        more.push_back({10, pack});
    return more;
}

QImage paintForLearner(coursedata::PageObject& object, const EditionBehaviour& edition) {
    player::PaintContext context;
    context.edition = edition;
    QImage surface = page();
    player::PageObjectPainter(context).drawPageObject(object, surface, {});
    return surface;
}

// A ticked check box of the round kind, blue on white.
QImage tickedRoundCheckBox(const EditionBehaviour& edition) {
    auto box = object(PageObjectType::CheckBox, 60, 40, 84, 64);
    box.solid = 1;
    box.associate = 1;
    box.color = 0xFF0000;     // blue
    box.backColor = 0xFFFFFF;  // white
    return paintForLearner(box, edition);
}

bool linkFramedForLearner(const EditionBehaviour& edition) {
    auto link = object(PageObjectType::HyperLink, 40, 40, 140, 80);
    link.text = QStringLiteral("target");
    return at(paintForLearner(link, edition), 40, 60) != PageColour;
}

// The about window shows the team members of `look`'s skin (their information pictures).
bool wearsMembersOf(const EditionBehaviour& edition, core::AboutLook look) {
    const launcher::AboutSkin skin = launcher::aboutSkin(launcher::aboutLook(false, edition));
    return !skin.infoPictures.empty() && skin.infoPictures == launcher::aboutSkin(look).infoPictures;
}

struct Effect {
    const char* what;
    std::function<bool(const EditionBehaviour&)> shows;
    std::vector<Edition> editions;
};

TEST(EditionBehaviourEffects, EachEffectShowsInItsEditionsAlone) {
    using player::HelpButton;
    const QString plainTranslateHelp = player::helpPictureName(HelpButton::Translate, 0, EditionBehaviour{});
    const Effect effects[] = {
        // The page as the learner sees it.
        {"a check box of the round kind is drawn round, ANDed onto the page",
         [](const EditionBehaviour& b) { return at(tickedRoundCheckBox(b), 60, 40) == PageColour; },
         {{22}}},
        {"check boxes are red ticks on yellow",
         [](const EditionBehaviour& b) {
             auto box = object(PageObjectType::CheckBox, 60, 40, 84, 64);
             box.backColor = 0xFFFFFF;
             return at(paintForLearner(box, b), 61, 62) == qRgb(255, 255, 0);
         },
         productLine()},
        {"the learner sees the frames of links",
         linkFramedForLearner,
         productLine({{6}, {7, 20}, {9}, {14}, {16}, {19}, {23}, {24}, {25}, {26}, {27}, {29}, {30}})},
        // What a meaning label says.
        {"a meaning keeps its line breaks",
         [](const EditionBehaviour& b) {
             return player::cleanMeaning(QStringLiteral("one\r\ntwo"), b).contains(QLatin1Char('\n'));
         },
         {{7, AnyPack}}},
        {"a meaning loses its apostrophes",
         [](const EditionBehaviour& b) {
             return !player::cleanMeaning(QStringLiteral("don't"), b).contains(QLatin1Char('\''));
         },
         {{10, AnyPack}}},
        // The help picture the translate button names in the help library.
        {"the translate button shows the Dresk course's help picture",
         [](const EditionBehaviour& b) {
             return player::helpPictureName(HelpButton::Translate, 0, b) == u"HelpTranslateDresk";
         },
         {{7, AnyPack}}},
        {"the translate button shows the Pictavon course's help picture",
         [](const EditionBehaviour& b) {
             return player::helpPictureName(HelpButton::Translate, 0, b) == u"HelpTranslatePictavon";
         },
         {{14}}},
        {"the translate button shows a help picture of its own",
         [&](const EditionBehaviour& b) {
             return player::helpPictureName(HelpButton::Translate, 0, b) != plainTranslateHelp;
         },
         {{7, AnyPack}, {14}}},
        // The windows an edition opens.
        {"the about window wears the Relvano members' skin",
         [](const EditionBehaviour& b) {
             return wearsMembersOf(b, core::AboutLook::Relvano);
         },
         productLine({{24}, {25}, {27}})},
        {"the about window wears the Mirelund members' skin",
         [](const EditionBehaviour& b) {
             return wearsMembersOf(b, core::AboutLook::Mirelund);
         },
         {{26}}},
        {"a plain click's film player opens in the large rectangle",
         [](const EditionBehaviour& b) { return movies::largeMovieRectangleAtLoad(movies::MoviePlayerFlavour::Older, b); },
         {{24}, {26}, {29}, {30}}},
        {"Zoom In of a film opened with Shift ends at the large rectangle",
         [](const EditionBehaviour& b) { return movies::zoomInEndsLarge(movies::MoviePlayerFlavour::Newer, b); },
         {{24}, {26}}},
        {"a film opened with Shift never starts large",
         [](const EditionBehaviour& b) { return movies::largeMovieRectangleAtLoad(movies::MoviePlayerFlavour::Newer, b); },
         {}},
        // The page buttons of an ordinary book ("A1").
        {"page buttons overlap by two pixels and the tab template moves to the left edge",
         [](const EditionBehaviour& b) {
             const player::ButtonGapRule rule = player::buttonGapFor(QStringLiteral("A1"), b);
             return rule.gap == -2 && rule.moveTabToZero;
         },
         {{10, AnyPack}}},
        {"page buttons stand one pixel apart",
         [](const EditionBehaviour& b) { return player::buttonGapFor(QStringLiteral("A1"), b).gap == 1; },
         {{30}}},
        {"the edition's spacing goes before the book code's (\"R2\" buttons touch elsewhere)",
         [](const EditionBehaviour& b) { return player::buttonGapFor(QStringLiteral("R2"), b).gap != 0; },
         {{10, AnyPack}}},
    };
    const std::vector<testsupport::EditionChoice> editions = testsupport::everyEditionOfTheTable();
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.what);
        int shown = 0;
        for (const testsupport::EditionChoice& edition : editions) {
            const bool shows = effect.shows(edition.behaviour());
            shown += shows ? 1 : 0;
            EXPECT_EQ(shows, listed(effect.editions, edition))
                << "edition " << edition.editionId << " pack " << edition.pack;
        }
        // An effect listed for an edition must show somewhere; one listed nowhere, nowhere.
        EXPECT_EQ(shown > 0, !effect.editions.empty());
    }
}

}  // namespace
