// What every start page must satisfy, checked on every page a run can show (each edition with
// each of its packs, in and outside design mode) against the skin and launch-action tables
// themselves rather than copies of them: every element shows the pictures its row names and
// stands where its row puts it, no two shown elements stand on one another, every element the
// learner can press reaches a window, a book, a menu or a question, and every element a launch
// action names is on its page.
#include <gtest/gtest.h>

#include <QMenu>
#include <algorithm>
#include <set>
#include <tuple>

#include "core/editions/editionstart.h"
#include "formselectbookfixture.h"
#include "launcher/allpacks/formpopup.h"
#include "launcher/startpage/startpagedispatch.h"
#include "startpages/launchaction.h"
#include "startpages/skinengine.h"

using core::appState;

namespace {

struct PropertiesPageCase {
    qint32 edition;
    qint16 pack;  // the edition's pack code (PackNumber where it has none); 0: no pack
    bool design;
};

std::string pageName(const PropertiesPageCase& c) {
    return "edition " + std::to_string(c.edition) + " pack " + std::to_string(c.pack) +
           (c.design ? " design" : "");
}

// The pages of an edition: each pack its runs can be started as (none where it has no packs),
// in and outside design mode.
std::vector<PropertiesPageCase> pagesOf(qint32 edition) {
    std::vector<qint16> packs = core::editionPacks(edition);
    if (packs.empty())
        packs.push_back(0);
    std::vector<PropertiesPageCase> pages;
    for (const qint16 pack : packs) {
        for (const bool design : {false, true})
            pages.push_back({edition, pack, design});
    }
    return pages;
}

// The code field the edition's start routine sets: PackNumber for the multi-pack edition and
// the partner versions, the edition's own code otherwise.
core::PackCode packCodeOf(qint32 edition, qint16 pack) {
    const core::EditionStartRow* row = core::findEditionStartRow(edition, false, pack);
    return row == nullptr || row->packCode == core::PackCode::None ? core::PackCode::PackNumber
                                                                   : row->packCode;
}

// Two elements whose places lie closer than this in both directions stand on one another,
// whatever their pictures: the smallest element of any page (a header button) is wider.
constexpr int kNearest = 16;

// Elements that stand on one another on purpose: edition 25's skin gives its second and third
// book one place, and the later one takes the press there; edition 2's book page puts its own
// minimise and exit elements (11 and 12) over those of the header (8 and 9).
const std::set<std::tuple<qint32, int, int>> kSharedPlaces = {{25, 1, 2}, {2, 8, 11}, {2, 9, 12}};

// Elements a launch action names that its page does not have, on purpose: edition 16's page
// offers only its first book (its second and third are elements 10 and 11, which the page never
// creates); the actions the two partner pages of edition 10 share, and the one of edition 19's
// two pages, name elements only the other page has.
const std::set<std::tuple<qint32, qint16, int>> kNotOnThePage = {
    {16, 10, 10}, {16, 10, 11}, {10, 4, 15}, {10, 4, 16}, {10, 4, 17}, {10, 4, 18},
    {10, 4, 19},  {10, 4, 20},  {10, 4, 21}, {19, 5, 13}, {19, 5, 14},
};

// The last row of the skin that dresses element `index`.
const startpages::SkinElement* rowOf(const startpages::StartPageSkin& skin, int index) {
    const startpages::SkinElement* found = nullptr;
    for (const startpages::SkinElement& element : skin.elements) {
        if (element.index == index)
            found = &element;
    }
    return found;
}

bool hasMoveRule(const startpages::StartPageSkin& skin, int index) {
    return std::any_of(skin.rules.begin(), skin.rules.end(), [index](const startpages::PackRule& rule) {
        return rule.index == index && rule.action == startpages::RuleAction::Move;
    });
}

// The action whose elements act: the flow of the pack code's value, where the action lists
// one, else the action itself.
const startpages::LaunchAction& activeAction(const startpages::LaunchAction& action) {
    for (const startpages::PackFlow& flow : action.flows) {
        if (flow.action != nullptr && startpages::packValue(action.flowVariable) == flow.value)
            return *flow.action;
    }
    return action;
}

// The action's fixed entry for the element says it does nothing.
bool doesNothingOnPurpose(const startpages::LaunchAction& action, int index) {
    return std::any_of(action.fixed.begin(), action.fixed.end(),
                       [index](const startpages::FixedElement& fixed) {
                           return fixed.button == index && fixed.command == startpages::FixedCommand::Nothing;
                       });
}

// The buttons an action (with its pack flows) gives a book, a command or another action.
std::set<int> actionButtons(const startpages::LaunchAction& action) {
    std::set<int> buttons;
    for (const startpages::BookElement& book : action.books)
        buttons.insert(book.button);
    for (const startpages::FixedElement& fixed : action.fixed)
        buttons.insert(fixed.button);
    for (const startpages::HandOver& handOver : action.handOvers)
        buttons.insert(handOver.button);
    for (const startpages::PackFlow& flow : action.flows) {
        if (flow.action != nullptr) {
            const std::set<int> more = actionButtons(*flow.action);
            buttons.insert(more.begin(), more.end());
        }
    }
    return buttons;
}

void expectPictureNamed(const QImage& shown, const QString& stem, const std::optional<QString>& suffix,
                        const char* what) {
    if (!suffix)
        return;  // not set by the skin
    SCOPED_TRACE(what);
    if (suffix->isEmpty()) {
        EXPECT_TRUE(shown.isNull());
        return;
    }
    const QImage expected = launchertest::pictureOf(stem, *suffix);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown.pixel(0, 0), expected.pixel(0, 0));
}

class StartPagePropertiesTest : public launchertest::FormSelectBookTest,
                                public testing::WithParamInterface<qint32> {
protected:
    // The page shown: the pack code set where the edition's start routine sets it, the design
    // mode, and the largest background any edition has, so that every place lies on it.
    void showPage(const PropertiesPageCase& c) {
        for (const core::PackCode code : kPackCodes)
            *core::packCodeField(appState().edition, code) = 0;
        const core::PackCode code = packCodeOf(c.edition, c.pack);
        *core::packCodeField(appState().edition, code) = c.pack;
        const qint16 packNumber = code == core::PackCode::PackNumber ? c.pack : 0;
        appState().modes.designMode = c.design;
        edition = c.edition;
        pack = c.pack;
        row = launcher::findStartPageRow(c.edition, packNumber);
        ASSERT_NE(row, nullptr) << "no start page";
        start(c.edition, packNumber, true, {1024, 768});
        skin = startpages::findStartPageSkin(row->skin);
        action = row->launchAction.isEmpty() ? nullptr : startpages::findLaunchAction(row->launchAction);
    }

    // The skin dresses this page (a skin kept for one pack code leaves the others undressed).
    bool dressed() const {
        if (skin == nullptr)
            return false;
        const std::optional<startpages::PackCondition>& only = skin->dressesOnlyWhen;
        return !only || startpages::packValue(only->variable) == only->value;
    }

    void expectElementFollowsRow(const skins::Button& button, const startpages::SkinElement& element) {
        SCOPED_TRACE("element " + std::to_string(element.index));
        if (!element.stem.isEmpty()) {
            const startpages::Suffixes& s = element.suffixes;
            expectPictureNamed(button.picture(), element.stem, s.picture, "Picture");
            if (element.pictureMoveName.isEmpty()) {
                expectPictureNamed(button.pictureMove(), element.stem, s.pictureMove, "PictureMove");
            } else {
                EXPECT_EQ(button.pictureMove().pixel(0, 0), launchertest::colourOf(element.pictureMoveName));
            }
            expectPictureNamed(button.pictureDown(), element.stem, s.pictureDown, "PictureDown");
            expectPictureNamed(button.pictureDisable(), element.stem, s.pictureDisable, "PictureDisable");
            if (s.picture && !s.picture->isEmpty()) {
                EXPECT_EQ(button.size(), launchertest::sizeOfStem(element.stem));
            }
        }
        if (element.toolTip.kind == startpages::ToolTip::Kind::Text) {
            EXPECT_EQ(button.toolTip(), element.toolTip.text);
        } else if (element.toolTip.kind == startpages::ToolTip::Kind::WebSite) {
            EXPECT_EQ(button.toolTip(), core::webSite(element.toolTip.site));
        }
        EXPECT_EQ(button.voiceCommand(), element.voiceCommand);
    }

    // Where the row puts the element: its own place, or the place it reads from element k.
    std::optional<QPoint> placeOf(const startpages::SkinElement& element) const {
        if (element.keepsPlace || hasMoveRule(*skin, element.index))
            return std::nullopt;
        if (!element.relativePlace)
            return element.position;
        const startpages::RelativePlace& relative = *element.relativePlace;
        const skins::Button* k = form->buttonPush(relative.element);
        if (k == nullptr)
            return std::nullopt;
        switch (relative.form) {
            case startpages::RelativePlace::Form::WidthPlusOffset:
                return QPoint(k->width() + relative.offset, element.position.y());
            case startpages::RelativePlace::Form::AfterElement: return QPoint(k->x() + k->width(), k->y());
            case startpages::RelativePlace::Form::BelowPreviousByHeightOf: {
                const skins::Button* previous = form->buttonPush(element.index - 1);
                if (previous == nullptr)
                    return std::nullopt;
                return QPoint(element.position.x(), previous->y() + k->height() + relative.offset);
            }
        }
        return std::nullopt;
    }

    // Every element the skin dresses shows the bitmaps its row names (each of the stem's
    // size), its tool tip and spoken word, and stands at its row's place or beside the element
    // its row reads the place from; the settings button likewise.
    void expectElementsFollowTheirRows() {
        std::set<int> seen;
        for (const startpages::SkinElement& element : skin->elements) {
            if (!seen.insert(element.index).second)
                continue;
            const startpages::SkinElement& last = *rowOf(*skin, element.index);
            const skins::Button* button = form->buttonPush(last.index);
            ASSERT_NE(button, nullptr) << "element " << last.index;
            expectElementFollowsRow(*button, last);
            if (const std::optional<QPoint> place = placeOf(last)) {
                EXPECT_EQ(button->pos(), *place) << "element " << last.index;
            }
        }
        EXPECT_EQ(form->buttonPushElements().size(), static_cast<qsizetype>(seen.size()));
        if (skin->settingsButton) {
            startpages::SkinElement settings = *skin->settingsButton;
            if (skin->settingsButtonPicturesOnly) {
                settings.toolTip = {};
            } else {
                EXPECT_EQ(form->cmdSettings().pos(), settings.position) << "the settings button";
            }
            expectElementFollowsRow(form->cmdSettings(), settings);
        }
    }

    // No two elements that show a picture on the page stand on one another, but where the skin
    // puts them so on purpose. (An element without a picture shows nothing; an element moved
    // off the page, as edition 13's are, is out of sight.)
    void expectShownElementsStandApart() {
        const auto showsAPicture = [this](const skins::Button* element) {
            return element->isVisibleTo(form.get()) && !element->picture().isNull() &&
                   form->rect().contains(element->pos());
        };
        const QList<skins::Button*> elements = form->buttonPushElements();
        for (qsizetype i = 0; i < elements.size(); ++i) {
            for (qsizetype j = i + 1; j < elements.size(); ++j) {
                const skins::Button* a = elements[i];
                const skins::Button* b = elements[j];
                if (!showsAPicture(a) || !showsAPicture(b))
                    continue;
                if (kSharedPlaces.contains({edition, a->arrayIndex(), b->arrayIndex()}))
                    continue;
                const QPoint d = a->pos() - b->pos();
                EXPECT_FALSE(std::abs(d.x()) < kNearest && std::abs(d.y()) < kNearest)
                    << "elements " << a->arrayIndex() << " and " << b->arrayIndex() << " at (" << a->x()
                    << ", " << a->y() << ") and (" << b->x() << ", " << b->y() << ")";
            }
        }
    }

    // Every element the page's launch action (the flow of its pack, where it has flows) names
    // is on the page, but the calendar that does nothing and the few listed in kNotOnThePage.
    void expectEveryActionElementOnThePage() {
        const startpages::LaunchAction& active = activeAction(*action);
        for (const int button : actionButtons(active)) {
            if (doesNothingOnPurpose(active, button))
                continue;
            const bool onThePage = form->buttonPush(button) != nullptr;
            EXPECT_EQ(onThePage, !kNotOnThePage.contains({edition, pack, button})) << "element " << button;
        }
    }

    // What a press can have done, counted.
    struct Effects {
        qsizetype calls = 0;
        size_t books = 0;
        size_t messagesShown = 0;
        int ends = 0;
        int grammarStarts = 0;
        bool operator==(const Effects&) const = default;
    };
    Effects effects() const {
        return {windows.calls.size(), windows.books.size(), messages.shown.size(), ends, grammarStarts};
    }

    // A press on every shown, enabled element the page's launch action names reaches
    // something: a window, a book, a question, the minimised page or the grammar program, or
    // pops the element's menu; only an element whose entry says it does nothing is left without
    // an effect. An element the action does not name does nothing either (edition 28's books,
    // edition 12's header picture): the test's output lists them as "ShownElementsNoActionNames".
    void expectEveryPressToReachSomething() {
        form->setGrammarProgram([this] { ++grammarStarts; });
        appState().modes.runFromCd = false;
        messages.answers.assign(64, 2);  // no to every question: the page stays
        const std::set<int> named = action ? actionButtons(activeAction(*action)) : std::set<int>();
        std::vector<int> unnamed;
        for (skins::Button* element : form->buttonPushElements()) {
            if (!element->isVisibleTo(form.get()) || !element->isEnabled())
                continue;
            const int index = element->arrayIndex();
            SCOPED_TRACE("element " + std::to_string(index));
            const Effects before = effects();
            QTest::mouseClick(element, Qt::LeftButton, {}, QPoint(1, 1));
            bool reached = !(effects() == before);
            if (form->isMinimized()) {
                reached = true;
                form->showNormal();
            }
            // On the all-packs page a book element pops its menu, whose entries open the books.
            if (row->launchShowsPopup) {
                if (QMenu* menu = form->formPopUp().menuOfElement(index);
                    menu != nullptr && menu->isVisible()) {
                    menu->hide();
                    continue;
                }
            }
            if (!named.contains(index)) {
                unnamed.push_back(index);
                EXPECT_FALSE(reached) << "an element no action names";
            } else if (doesNothingOnPurpose(activeAction(*action), index)) {
                EXPECT_FALSE(reached) << "an element that does nothing";
            } else {
                EXPECT_TRUE(reached);
            }
        }
        if (!unnamed.empty()) {
            std::string list;
            for (const int index : unnamed)
                list += (list.empty() ? "" : " ") + std::to_string(index);
            RecordProperty("ShownElementsNoActionNames pack " + std::to_string(pack), list);
        }
    }

    static constexpr core::PackCode kPackCodes[] = {
        core::PackCode::PackNumber, core::PackCode::Sorbenne, core::PackCode::Dresk,
        core::PackCode::Nimbrel,    core::PackCode::Yorvick,  core::PackCode::Sablewick,
        core::PackCode::Zephiran,   core::PackCode::Mirelund, core::PackCode::Trenmoor};

    qint32 edition = 0;
    qint16 pack = 0;
    const launcher::StartPageRow* row = nullptr;
    const startpages::StartPageSkin* skin = nullptr;
    const startpages::LaunchAction* action = nullptr;
    int grammarStarts = 0;
};

// Every page of the edition: its elements follow their skin rows, its shown elements stand
// apart, every element its launch action names is on it, and every press reaches something.
// A page whose skin dresses only another pack code (edition 2's third level) stays undressed
// and is checked for nothing more.
TEST_P(StartPagePropertiesTest, HoldOnEveryPage) {
    for (const PropertiesPageCase& page : pagesOf(GetParam())) {
        SCOPED_TRACE(pageName(page));
        showPage(page);
        if (dressed()) {
            {
                SCOPED_TRACE("elements follow their rows");
                expectElementsFollowTheirRows();
            }
            {
                SCOPED_TRACE("shown elements stand apart");
                expectShownElementsStandApart();
            }
            if (action != nullptr) {
                SCOPED_TRACE("every action element is on the page");
                expectEveryActionElementOnThePage();
                SCOPED_TRACE("every press reaches something");
                expectEveryPressToReachSomething();
            }
        }
        form->unloadForm();
    }
}

// Editions 1 to 30; each case shows all the pages of one edition.
INSTANTIATE_TEST_SUITE_P(EveryEdition, StartPagePropertiesTest, testing::Range(1, 31),
                         [](const testing::TestParamInfo<qint32>& info) {
                             return "Edition" + std::to_string(info.param);
                         });

}  // namespace
