// The columns of the edition behaviour table, pinned for every edition and for every pack or
// level that has rows of its own: each column lists where it is on (or what it holds), and
// every other edition and pack must have the default. A wrong or missing row shows here.
#include "core/editions/editionbehaviour.h"

#include <gtest/gtest.h>

#include <set>

#include "core/editions/editionlookups.h"
#include "core/editions/editionrows.h"
#include "support/editionbehaviours.h"

using core::EditionBehaviour;
using core::PackCode;

namespace {

constexpr qint16 AnyPack = -1;

// An edition, and the value of its pack code that picks a variant: PackNumber for the
// multi-pack edition 10, PackSorbenne for 2, PackDresk for 7.
struct Key {
    qint32 edition = 0;
    qint16 pack = 0;
};

PackCode packCodeOf(qint32 edition) {
    switch (edition) {
        case 2: return PackCode::Sorbenne;
        case 7: return PackCode::Dresk;
        default: return PackCode::PackNumber;
    }
}

const EditionBehaviour& behaviourAt(Key key) {
    return testsupport::behaviourOf(key.edition, key.pack, packCodeOf(key.edition));
}

QString nameOf(Key key) {
    return QStringLiteral("edition %1 pack %2").arg(key.edition).arg(key.pack);
}

// Every edition with no pack, and the packs and levels that have variants or sit beside them.
std::vector<Key> everyEditionAndPack() {
    std::vector<Key> keys;
    for (qint32 edition = 0; edition <= 31; ++edition)
        keys.push_back({edition, 0});
    for (qint16 pack = 1; pack <= 12; ++pack)
        keys.push_back({10, pack});
    for (qint16 level : {100, 200, 300})
        keys.push_back({2, level});
    for (qint16 pack : {3, 20})
        keys.push_back({7, pack});
    keys.push_back({11, 6});  // PackNumber of other editions picks no variant
    return keys;
}

bool listed(const std::vector<Key>& on, Key key) {
    for (const Key& k : on) {
        if (k.edition == key.edition && (k.pack == AnyPack || k.pack == key.pack))
            return true;
    }
    return false;
}

// The product-line packs of edition 10.
std::vector<Key> productLine(std::vector<Key> more = {}) {
    for (qint16 pack : {6, 7, 8, 9, 11})
        more.push_back({10, pack});
    return more;
}

struct BoolColumn {
    const char* name;
    bool EditionBehaviour::*column;
    std::vector<Key> on;
};

TEST(EditionBehaviourTable, SwitchColumns) {
    const Key any10{10, AnyPack};
    const BoolColumn columns[] = {
        {"soundlessDialogueLinesClickable", &EditionBehaviour::soundlessDialogueLinesClickable,
         productLine()},
        {"otherButtonEditsEveryObject", &EditionBehaviour::otherButtonEditsEveryObject,
         productLine({{14}, {22}, {24}, {29}, {30}})},
        {"wordLinesOpenDictionary", &EditionBehaviour::wordLinesOpenDictionary, {{19}}},
        {"meaningMarkerHidesLabel", &EditionBehaviour::meaningMarkerHidesLabel, productLine()},
        {"textMeaningOnlyForKnownWords", &EditionBehaviour::textMeaningOnlyForKnownWords, {{14}}},
        {"wordsWithoutApostrophes", &EditionBehaviour::wordsWithoutApostrophes, {any10}},
        {"meaningsKeepLineBreaks", &EditionBehaviour::meaningsKeepLineBreaks, {{7, AnyPack}}},
        {"linkFramesShown", &EditionBehaviour::linkFramesShown,
         productLine({{6}, {7, 20}, {9}, {14}, {16}, {19}, {23}, {24}, {25}, {26}, {27}, {29}, {30}})},
        {"designMarksEmptyLinks", &EditionBehaviour::designMarksEmptyLinks, {{14}}},
        {"pronunciationMarkers", &EditionBehaviour::pronunciationMarkers, productLine()},
        {"checkBoxesRedOnYellow", &EditionBehaviour::checkBoxesRedOnYellow, productLine()},
        {"roundCheckBoxes", &EditionBehaviour::roundCheckBoxes, {{22}}},
        {"objectsTurnByPointX", &EditionBehaviour::objectsTurnByPointX, {{24}}},
        {"dialogueMarksMerge", &EditionBehaviour::dialogueMarksMerge, productLine({{22}})},
        {"moviesInDBookFolders", &EditionBehaviour::moviesInDBookFolders, {{1}}},
        {"persianTypingInAnswerBox", &EditionBehaviour::persianTypingInAnswerBox, {{22}}},
        {"persianMessageText", &EditionBehaviour::persianMessageText, {{22}}},
        {"startTabByCaption", &EditionBehaviour::startTabByCaption, {{22}}},
        {"unitPageZeroesUnitNumber", &EditionBehaviour::unitPageZeroesUnitNumber, productLine({{26}})},
        {"pageAudioPlaysAcrossPages",
         &EditionBehaviour::pageAudioPlaysAcrossPages,
         {{9}, {11, AnyPack}, {12}, {15}, {22}, {25}}},
        {"mciHighlightErasesParts",
         &EditionBehaviour::mciHighlightErasesParts,
         {{1}, any10, {16}, {22}, {24}, {25}, {26}, {29}, {30}}},
        {"recordsListenedTime", &EditionBehaviour::recordsListenedTime, productLine()},
        {"soundObjectsPlayStoredRange", &EditionBehaviour::soundObjectsPlayStoredRange, {{22}}},
        {"shiftPlaysSecondSound", &EditionBehaviour::shiftPlaysSecondSound, {{22}}},
        {"correctsCompressedLineTimes", &EditionBehaviour::correctsCompressedLineTimes, {{22}}},
        {"mciLinesPlayWordSounds", &EditionBehaviour::mciLinesPlayWordSounds, {{14}}},
        {"dressesSkinOnce", &EditionBehaviour::dressesSkinOnce, productLine()},
        {"helpToggleOnLoad", &EditionBehaviour::helpToggleOnLoad, productLine()},
        {"hidesSendInfoAndProgress",
         &EditionBehaviour::hidesSendInfoAndProgress,
         {{10, 11}, {22}, {23}, {24}, {25}, {26}, {27}, {29}}},
        {"partnerLogoShown", &EditionBehaviour::partnerLogoShown, {{10, 4}}},
        {"whiteLogoStrip", &EditionBehaviour::whiteLogoStrip, productLine()},
        {"hoverHelpWithoutEffectTimer", &EditionBehaviour::hoverHelpWithoutEffectTimer, {{14}}},
        {"pinkHelpSwitchCaption", &EditionBehaviour::pinkHelpSwitchCaption, {{2, AnyPack}}},
        {"dreskHelpSwitch", &EditionBehaviour::dreskHelpSwitch, {{7, 20}}},
        {"secondLevelTabTemplate", &EditionBehaviour::secondLevelTabTemplate, {{2, 200}}},
        {"keepsDictionaryButton", &EditionBehaviour::keepsDictionaryButton, {{7, 20}}},
        {"browserCoversVScroll", &EditionBehaviour::browserCoversVScroll, productLine()},
        {"hidesUnusedHScroll", &EditionBehaviour::hidesUnusedHScroll, productLine()},
        {"pageWindowVoiceCommands", &EditionBehaviour::pageWindowVoiceCommands, productLine()},
        {"dictionaryButtonSearchesTypedWord", &EditionBehaviour::dictionaryButtonSearchesTypedWord,
         productLine()},
        {"productLineProgressReport", &EditionBehaviour::productLineProgressReport, productLine()},
        {"dictionaryWithoutShortMeaning", &EditionBehaviour::dictionaryWithoutShortMeaning, {{7, 20}}},
        {"numberedStartPageHoverPictures", &EditionBehaviour::numberedStartPageHoverPictures, {{2, 100}}},
        {"offersTutorialMovie", &EditionBehaviour::offersTutorialMovie, productLine()},
        {"startPageLogoAndInternet", &EditionBehaviour::startPageLogoAndInternet, productLine()},
        {"pagesReadRightToLeft", &EditionBehaviour::pagesReadRightToLeft, {{22}}},
        {"splashShowsLogo", &EditionBehaviour::splashShowsLogo, productLine({{22}})},
        {"aboutRightsNotice", &EditionBehaviour::aboutRightsNotice, {{10, 4}}},
        {"pictureArchivesInverted", &EditionBehaviour::pictureArchivesInverted, {{7, AnyPack}}},
        {"wordSoundArchiveInverted", &EditionBehaviour::wordSoundArchiveInverted, {{7, AnyPack}, {14}}},
        {"scriptLinkWaveKeys", &EditionBehaviour::scriptLinkWaveKeys, {{22}}},
        {"soundLinkEndPosition", &EditionBehaviour::soundLinkEndPosition, {{22}}},
        {"textBoxDialogInTahoma", &EditionBehaviour::textBoxDialogInTahoma, {{22}}},
        {"textDialogCharacterSets", &EditionBehaviour::textDialogCharacterSets, {{16}}},
        {"indexLinkIcons", &EditionBehaviour::indexLinkIcons, {{22}}},
        {"checkBoxTips", &EditionBehaviour::checkBoxTips, {{22}}},
        {"solidRedSoundBook", &EditionBehaviour::solidRedSoundBook, {{22}}},
        {"frenchSoundScripts", &EditionBehaviour::frenchSoundScripts, {{7, AnyPack}}},
        {"secondLineRecordings", &EditionBehaviour::secondLineRecordings, {{22}}},
        {"soundScriptOkSkipsDictionary", &EditionBehaviour::soundScriptOkSkipsDictionary, {any10}},
        {"everyFalseRecognitionCounts", &EditionBehaviour::everyFalseRecognitionCounts, {{22}}},
        {"persianPracticeSentence", &EditionBehaviour::persianPracticeSentence, {{22}}},
        {"olderMoviePlayerProductLine",
         &EditionBehaviour::olderMoviePlayerProductLine,
         {{24}, {26}, {29}, {30}}},
        {"newerMoviePlayerProductLine", &EditionBehaviour::newerMoviePlayerProductLine, {{24}, {26}}},
        {"productLineMovieTitleHidden", &EditionBehaviour::productLineMovieTitleHidden, {{26}}},
        {"frenchMovieTranslation", &EditionBehaviour::frenchMovieTranslation, {{2, AnyPack}, {7, AnyPack}}},
        {"authorSubtitlesWithD", &EditionBehaviour::authorSubtitlesWithD, {{1}}},
        {"movieScriptPersianBox", &EditionBehaviour::movieScriptPersianBox, {{22}}},
        {"helpMovieMainFormVolumeBar", &EditionBehaviour::helpMovieMainFormVolumeBar, {{16}}},
        {"registerExitButton", &EditionBehaviour::registerExitButton, {{23}}},
        {"progressTemplatesOfEveryBook", &EditionBehaviour::progressTemplatesOfEveryBook, {{10, 11}}},
    };
    for (const BoolColumn& c : columns) {
        SCOPED_TRACE(c.name);
        for (const Key key : everyEditionAndPack())
            EXPECT_EQ(behaviourAt(key).*c.column, listed(c.on, key)) << nameOf(key).toStdString();
    }
}

// The columns that hold a value: the keys that have their own, every other the default.
template <typename Value>
void expectColumn(const char* name, Value EditionBehaviour::*column,
                  const std::vector<std::pair<Key, Value>>& values) {
    SCOPED_TRACE(name);
    const Value defaults = EditionBehaviour{}.*column;
    for (const Key key : everyEditionAndPack()) {
        Value expected = defaults;
        for (const auto& [k, value] : values) {
            if (listed({k}, key))
                expected = value;
        }
        EXPECT_EQ(behaviourAt(key).*column, expected) << nameOf(key).toStdString();
    }
}

TEST(EditionBehaviourTable, ValueColumns) {
    using core::PageWindowStyle;
    using core::UnitNumberBoxPlace;
    using core::WordLineClick;
    std::vector<std::pair<Key, WordLineClick>> clicks = {{{14}, WordLineClick::WordSoundInDesignMode},
                                                         {{29}, WordLineClick::WordPronunciation},
                                                         {{30}, WordLineClick::WordPronunciation}};
    for (const Key key : productLine())
        clicks.push_back({key, WordLineClick::WordPronunciation});
    expectColumn("wordLineClick", &EditionBehaviour::wordLineClick, clicks);

    using core::ScriptLineRightPress;
    std::vector<std::pair<Key, ScriptLineRightPress>> presses = {{{14}, ScriptLineRightPress::CompareVoice}};
    for (const Key key : productLine({{22}, {24}, {29}, {30}}))
        presses.push_back({key, ScriptLineRightPress::LearnerChoice});
    expectColumn("scriptLineRightPress", &EditionBehaviour::scriptLineRightPress, presses);

    std::vector<std::pair<Key, PageWindowStyle>> styles;
    for (const Key key : productLine({{22}, {23}, {24}, {25}, {26}, {27}, {29}, {30}}))
        styles.push_back({key, PageWindowStyle::ProductLine});
    expectColumn("pageWindowStyle", &EditionBehaviour::pageWindowStyle, styles);

    std::vector<std::pair<Key, UnitNumberBoxPlace>> boxes = {{{23}, UnitNumberBoxPlace::AfterSkin},
                                                             {{24}, UnitNumberBoxPlace::BeforeSkin},
                                                             {{26}, UnitNumberBoxPlace::BeforeSkin}};
    for (const Key key : productLine())
        boxes.push_back({key, UnitNumberBoxPlace::AfterSkin});
    expectColumn("unitNumberBox", &EditionBehaviour::unitNumberBox, boxes);

    expectColumn<QString>("hoverLabelFont", &EditionBehaviour::hoverLabelFont, {{{22}, "B Zar"}});
    expectColumn<QString>("bookWithExactLineTimes", &EditionBehaviour::bookWithExactLineTimes,
                          {{{22}, "X5"}});
    expectColumn<QString>("translateHelpPicture", &EditionBehaviour::translateHelpPicture,
                          {{{7, AnyPack}, "HelpTranslateDresk"}, {{14}, "HelpTranslatePictavon"}});
    expectColumn<QPoint>("checkAnswersShift", &EditionBehaviour::checkAnswersShift,
                         {{{22}, QPoint(50, -50)}});
    expectColumn<std::optional<int>>("picture1Top", &EditionBehaviour::picture1Top, {{{25}, 400}});
    expectColumn<std::optional<int>>("tabCaptionOffsetY", &EditionBehaviour::tabCaptionOffsetY, {{{9}, 0}});
    expectColumn<qint16>("tabFontSize", &EditionBehaviour::tabFontSize, {{{13}, 9}, {{2, 200}, 8}});
    expectColumn<std::optional<int>>("pageNumberTemplateLeft", &EditionBehaviour::pageNumberTemplateLeft,
                                     {{{2, AnyPack}, 300}});

    using core::AboutLook;
    std::vector<std::pair<Key, AboutLook>> abouts = {{{24}, AboutLook::Relvano},
                                                     {{25}, AboutLook::Relvano},
                                                     {{26}, AboutLook::Mirelund},
                                                     {{27}, AboutLook::Relvano}};
    for (const Key key : productLine())
        abouts.push_back({key, AboutLook::Relvano});
    expectColumn("aboutLook", &EditionBehaviour::aboutLook, abouts);

    using core::LearnerSubtitles;
    expectColumn("learnerSubtitles", &EditionBehaviour::learnerSubtitles,
                 {{{1}, LearnerSubtitles::MovieNameWithD},
                  {{2, AnyPack}, LearnerSubtitles::FilmObjectName},
                  {{10, AnyPack}, LearnerSubtitles::MovieNameWithD},
                  {{21}, LearnerSubtitles::MovieNameNoEnglish}});

    using core::HelpMovieSource;
    std::vector<std::pair<Key, HelpMovieSource>> helpMovies = {{{16}, HelpMovieSource::ProgramFolderAvi},
                                                               {{28}, HelpMovieSource::CallersFile}};
    for (const Key key : productLine())
        helpMovies.push_back({key, HelpMovieSource::ProductLineWmv});
    expectColumn("helpMovie", &EditionBehaviour::helpMovie, helpMovies);

    expectColumn<QString>("contactDetailsExportName", &EditionBehaviour::contactDetailsExportName,
                          {{{10, 6}, "RelvanoPack1.apc"},
                           {{10, 7}, "RelvanoPack2.apc"},
                           {{10, 8}, "RelvanoPack3.apc"},
                           {{10, 9}, "RelvanoPack4.apc"}});
}

TEST(EditionBehaviourTable, PageButtonGaps) {
    for (const Key key : everyEditionAndPack()) {
        SCOPED_TRACE(nameOf(key).toStdString());
        const std::optional<core::PageButtonGap>& gap = behaviourAt(key).pageButtonGap;
        if (key.edition == 10) {
            ASSERT_TRUE(gap);
            EXPECT_EQ(gap->gap, -2);
            EXPECT_TRUE(gap->moveTabToZero);
            EXPECT_TRUE(gap->beforeBookCodeRules);
        } else if (key.edition == 30) {
            ASSERT_TRUE(gap);
            EXPECT_EQ(gap->gap, 1);
            EXPECT_FALSE(gap->moveTabToZero);
            EXPECT_FALSE(gap->beforeBookCodeRules);
        } else {
            EXPECT_FALSE(gap);
        }
    }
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
