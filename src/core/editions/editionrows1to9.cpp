// The start rows of editions 1 to 9 (edition 10, the multi-pack edition, has its own file).
#include "core/editions/editionrows.h"

namespace core::editionrows {

using namespace editionswitch;

namespace {

// The byte sum of "flashbuttons\StartPageMorvane.swf" as shipped with edition 5's partner
// version: every byte of the file (0 to 255) added into a signed 32-bit value that wraps, as
// SettingsStores::fileByteSum computes it. When the shipped file changes, compute the new sum
// the same way (e.g. `od -An -v -tu1 StartPageMorvane.swf | tr -s ' ' '\n' | awk '{s+=$1} END
// {print s}'`, reduced to 32 bits) and write it here.
constexpr qint32 kStartPageMorvaneSum = 3183546;

}  // namespace

// The per-level values of edition 2, from which sorbenneRow builds one start row each. The first
// entry must stay the default level, because sorbenneRow gives the front entry a row without a
// pack condition. A level added here gets no start row until rows1to9 also calls sorbenneRow for
// it, since the entries are picked there by index.
const std::vector<SorbenneLevel>& sorbenneLevels() {
    // Level 200 differs from the other two in more than its DLL: the first coordinate of both
    // positions is 200 larger (900 for 700, 731 for 531), and it alone has the Inverted switch and
    // a true last column. Levels 100 and 300 differ only in level number and DLL.
    static const std::vector<SorbenneLevel> levels = {
        {100, "Sorbenne.dll", "RE", 7, {700, 63}, {531, 65}, 0, false},
        {200, "Sorbenne2.dll", "R2", 68, {900, 63}, {731, 65}, Inverted, true},
        {300, "Sorbenne3.dll", "RE", 7, {700, 63}, {531, 65}, 0, false},
    };
    // A reference to the one static table, built at the first call. sorbenneRow depends on this,
    // as it recognises the first level by its address.
    return levels;
}

namespace {

// Edition 2 starts at level 100; a run of another level takes that level's values.
EditionStartRow sorbenneRow(const SorbenneLevel& level) {
    // Compares addresses, not values, so the argument has to be an element of sorbenneLevels()
    // itself. A copy of the level 100 entry would count as another level and get a pack condition
    // of 100, which would leave edition 2 without a row for unlisted packs.
    const bool firstLevel = &level == &sorbenneLevels().front();
    // The first level leaves whenPack empty and so serves as the fallback of findEditionStartRow:
    // pack 200 finds the row of level 200, while pack 0 or 150 finds no exact row and takes that
    // of level 100. packCodeValue holds the level in every row, so the fallback row still names
    // 100 as its code. The explicit std::optional gives both arms of the conditional a common
    // type.
    return {.editionId = 2,
            .routineName = "MainSorbenne",
            .whenPack = firstLevel ? std::nullopt : std::optional<qint16>(level.level),
            .resourceDllName = level.resourceDllName,
            .bookCode = level.bookCode,
            .productId = level.productId,
            .courseVersion = 2,
            .packCode = PackCode::Sorbenne,
            .packCodeValue = level.level,
            .checkAnswerPos = level.checkAnswerPos,
            .unitNavigatorPos = level.unitNavigatorPos,
            .switches = level.switches,
            .screenWidthRule = level.screenWidthRule,
            .designMode = true,
            .runFromCd = false,
            .hardDiskFolder = HardDiskFolder::Unchanged,
            .disc = {.ensure = EnsureDisc::Always},
            .fonts = kFontSet3,
            .dehF1Step = true};
}

}  // namespace

// Start rows as data, searched by findEditionStartRow and editionPacks. An edition may have
// several rows: one without whenPack as its general row, and others that apply to one pack only.
// Edition 5 with pack 5 takes the "MorvaneQZ.dll" row and product 58; with another pack it takes
// "Morvane.dll" and product 5. An exact pack match wins wherever it stands among the rows, but of
// two general rows for the same caller only the first would be found.
const std::vector<EditionStartRow>& rows1to9() {
    // Built once, at the first call. The designated initialisers must follow the order in which
    // EditionStartRow declares its fields, and a field left out keeps the default declared there.
    // The sorbenneRow calls below read another function's static table, so building this one does
    // not re-enter itself.
    static const std::vector<EditionStartRow> rows = {
        {.editionId = 1,
         .routineName = "MainCorvelle",
         .resourceDllName = "CorvelleV2.dll",
         .bookCode = "I0",
         .productId = 36,
         .courseVersion = 2,
         .checkAnswerPos = {700, 63},
         .unitNavigatorPos = {531, 65},
         .translateButtonPos = LayoutPoint{642, 72},
         .clearedSwitches = DicSound,
         .hardDiskFolder = HardDiskFolder::ByPackNumber,
         .disc = {.loop =
                      DiscLoop{.label = "VelmoraBrevanta", .title = "VelmoraBrevanta1 or VelmoraBrevanta2"}},
         .fonts = kFontSet4},
        sorbenneRow(sorbenneLevels()[0]),
        sorbenneRow(sorbenneLevels()[1]),
        sorbenneRow(sorbenneLevels()[2]),
        {.editionId = 3,
         .routineName = "MainQuillon",
         .resourceDllName = "Quillon.dll",
         .bookCode = "T0",
         .productId = 1,
         .courseVersion = 1,
         .checkAnswerPos = {700, 63},
         .unitNavigatorPos = {531, 65},
         .switches = Filter,
         .hardDiskFolder = HardDiskFolder::Unchanged,
         .disc = {.loop = DiscLoop{.label = "Quillon", .title = "Quillon1 or Quillon2"}},
         .fonts = kFontSet3},
        {.editionId = 4,
         .routineName = "MainNewGlenmor",
         .resourceDllName = "Newglenm.dll",
         .bookCode = "h0",
         .productId = 45,
         .courseVersion = 1,
         .checkAnswerPos = {500, 63},
         .unitNavigatorPos = {680, 65},
         .switches = Filter,
         .designMode = true,
         .runFromCd = false,
         .hardDiskFolder = HardDiskFolder::Unchanged,
         .disc = {.loop = DiscLoop{.label = "NewGlenmor", .title = "NewGlenmor1 or NewGlenmor2"}},
         .fonts = kFontSet3},
        {.editionId = 5,
         .routineName = "MainMorvane",
         .resourceDllName = "Morvane.dll",
         .bookCode = "P1",
         .productId = 5,
         .courseVersion = 1,
         .checkAnswerPos = {500, 63},
         .unitNavigatorPos = {680, 65},
         .switches = DicSound,
         .disc = {.ensure = EnsureDisc::Always},
         .fonts = kFontSet3},
        // The partner brand's version, when PackNumber is 5 as the routine starts.
        {.editionId = 5,
         .routineName = "MainMorvane",
         .whenPack = 5,
         .resourceDllName = "MorvaneQZ.dll",
         .bookCode = "P1",
         .productId = 58,
         .courseVersion = 1,
         .checkAnswerPos = {1000, 63},
         .unitNavigatorPos = {680, 65},
         .switches = DicSound | BigDictionary | FlashButtons,
         .startPageCheck = StartPageFileCheck{"flashbuttons\\StartPageMorvane.swf", kStartPageMorvaneSum},
         .disc = {.loop = DiscLoop{.label = "Ombrith",
                                   .title = "Ombrith9_Morvane_Book1 or Ombrith9_Morvane_Book2",
                                   .fontSize = 8,
                                   .whateverRunFromCd = true}},
         .fonts = kFontSet3},
        {.editionId = 6,
         .routineName = "MainAmericanGlenmor",
         .resourceDllName = "American.dll",
         .bookCode = "A0",
         .productId = 9,
         .courseVersion = 1,
         .checkAnswerPos = {500, 63},
         .unitNavigatorPos = {680, 65},
         .switches = Filter,
         .designMode = true,
         .runFromCd = false,
         // A disc in a drive is taken even in design mode or with a hard-disk copy.
         .disc = {.searchOnce = "AmericanGlenmor",
                  .searchOnceWhateverRunFromCd = true,
                  .loop =
                      DiscLoop{.label = "AmericanGlenmor", .title = "AmericanGlenmor or AmericanGlenmor2"}},
         .fonts = kFontSet3},
        {.editionId = 7,
         .routineName = "MainDresk",
         .resourceDllName = "Dreskva2.dll",
         .bookCode = "C2",
         .productId = 52,
         .courseVersion = 2,
         .packCode = PackCode::Dresk,
         .packCodeValue = 20,
         .checkAnswerPos = {700, 18},
         .unitNavigatorPos = {680, 65},
         .translateButtonPos = LayoutPoint{500, 72},
         .switches = Inverted | Filter | French,
         .disc = {.ensure = EnsureDisc::WhenRunFromCd},
         .fonts = kFontsDehLast},
        // No product number; RunFromCD is Not DesignMode, True with the default.
        {.editionId = 8,
         .routineName = "MainSulvet",
         .resourceDllName = "Sulvet.dll",
         .bookCode = "E0",
         .courseVersion = 1,
         .checkAnswerPos = {576, 63},
         .unitNavigatorPos = {680, 65},
         .hardDiskFolder = HardDiskFolder::Unchanged,
         .disc = {.ensure = EnsureDisc::Always},
         .fonts = kFontSet3},
        {.editionId = 9,
         .routineName = "MainWendrel",
         .resourceDllName = "Wendrel.dll",
         .bookCode = "L1",
         .productId = 33,
         .courseVersion = 1,
         .checkAnswerPos = {580, 63},
         .unitNavigatorPos = {680, 65},
         .switches = DicSound | Filter | TabsInTwoRows,
         .designMode = true,
         .runFromCd = false,
         .disc = {.ensure = EnsureDisc::Always},
         .fonts = kFontSet3},
    };
    // The table is const and lives until the program ends, so the row pointers that
    // findEditionStartRow hands out stay valid.
    return rows;
}

namespace {

// Edition 2, every level.
EditionBehaviour sorbenneBehaviour() {
    // The columns common to all levels. It returns a fresh value each time, so the changes made
    // for level 100 do not reach level 200. Level 300 has no variant below and runs with exactly
    // these columns.
    return {.pinkHelpSwitchCaption = true,
            .pageNumberTemplateLeft = 300,
            .frenchMovieTranslation = true,
            .learnerSubtitles = LearnerSubtitles::FilmObjectName};
}
// Edition 7, every pack.
EditionBehaviour dreskBehaviour() {
    // The base for both the edition's row and its pack 20 variant. A column set here holds for
    // every pack unless a variant changes it back.
    return {.meaningsKeepLineBreaks = true,
            .translateHelpPicture = "HelpTranslateDresk",
            .pictureArchivesInverted = true,
            .wordSoundArchiveInverted = true,
            .frenchSoundScripts = true,
            .frenchMovieTranslation = true};
}

}  // namespace

// Editions 3, 4, 5 and 8 behave as the defaults.
const std::vector<EditionBehaviourRow>& behaviours1to9() {
    // A pack's variant is a complete behaviour that replaces the edition's, not a list of
    // additions. That is why each one starts from the shared function through changed(): level 200
    // of edition 2 keeps pageNumberTemplateLeft at 300 and the film object's subtitles, then adds
    // its own two columns. Written as a bare initialiser it would drop those back to the defaults.
    // In edition 9, tabCaptionOffsetY of 0 is a value that is set, unlike an empty optional, which
    // means the edition has no offset of its own.
    static const std::vector<EditionBehaviourRow> rows = {
        // Its movies sit in edition 10's book folders.
        {.editionId = 1,
         .behaviour = {.moviesInDBookFolders = true,
                       .mciHighlightErasesParts = true,
                       .learnerSubtitles = LearnerSubtitles::MovieNameWithD,
                       .authorSubtitlesWithD = true}},
        {.editionId = 2,
         .behaviour = sorbenneBehaviour(),
         .packs = {{PackCode::Sorbenne, 100,
                    changed(sorbenneBehaviour(),
                            [](EditionBehaviour& b) { b.numberedStartPageHoverPictures = true; })},
                   {PackCode::Sorbenne, 200,
                    changed(sorbenneBehaviour(),
                            [](EditionBehaviour& b) {
                                // Any value but 0 replaces the design's font size, so level 200
                                // gets 8 while levels 100 and 300 keep the design's.
                                b.tabFontSize = 8;
                                b.secondLevelTabTemplate = true;
                            })}}},
        {.editionId = 6, .behaviour = {.linkFramesShown = true}},
        {.editionId = 7,
         .behaviour = dreskBehaviour(),
         .packs = {{PackCode::Dresk, 20,
                    changed(dreskBehaviour(),
                            [](EditionBehaviour& b) {
                                // Set in the variant and not in dreskBehaviour(), so another pack
                                // of edition 7 keeps the frames hidden from the learner.
                                b.linkFramesShown = true;
                                b.dreskHelpSwitch = true;
                                b.keepsDictionaryButton = true;
                                b.dictionaryWithoutShortMeaning = true;
                            })}}},
        {.editionId = 9,
         .behaviour = {.linkFramesShown = true, .pageAudioPlaysAcrossPages = true, .tabCaptionOffsetY = 0}},
    };
    return rows;
}

}  // namespace core::editionrows
