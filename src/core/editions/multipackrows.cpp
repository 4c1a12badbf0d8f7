// The multi-pack edition 10: its start row and the rows of its eleven packs.
#include "core/editions/editionrows.h"

namespace core::editionrows {

using namespace editionswitch;

namespace {

// The byte sum of "flashbuttons\StartPage.swf" as shipped with pack 5 (the partner brand's
// pack), computed as SettingsStores::fileByteSum does: every byte of the file added into a
// signed 32-bit value that wraps. A changed shipped file needs its new sum here.
constexpr qint32 kStartPageSum = 3529118;

// Each product-line row starts from these four bits: 16 + 32 + 64 + 512 = 624. A pack that needs
// more adds its own bit to the finished row, as pack 11 does, so a switch put in here reaches
// packs 6 to 9 and 11 together.
constexpr EditionSwitches kProductLineSwitches = CheckAnswers | SpeechReco | BlueAnswers | ProductLineSkin;

// The values every product-line pack adds to its own.
PackStartRow productLinePack(qint16 pack, const char* dll, qint16 productId, const char* bookCode,
                             const char* xmlRootTag, const char* xmlFileName, const QString& discTitle) {
    // Fields not named here keep the defaults of PackStartRow: no splash, no tag files, no
    // start-page sum, no portable check. The designators must stay in the order the struct
    // declares its fields, or the code does not compile. The label is the same for all these
    // packs, so only the title tells the learner which pack's disc is wanted.
    return {.pack = pack,
            .productLine = true,
            .resourceDllName = dll,
            .productId = productId,
            .bookCode = bookCode,
            .checkAnswerPos = LayoutPoint{767, 59},
            .unitNavigatorPos = LayoutPoint{904, 71},
            .translateButtonPos = LayoutPoint{827, 59},
            .switches = kProductLineSwitches,
            .xmlRootTag = xmlRootTag,
            .xmlFileName = xmlFileName,
            .hardDiskFolder = HardDiskFolder::HardPath1,
            .disc = {.label = "Relvano", .title = discTitle}};
}

// Takes the product-line number 1 to 4, not the PackNumber: pack 6 passes 1 and gets
// "RelvanoPack1CD1 or RelvanoPack1CD2 or RelvanoPack1CD3 or RelvanoPack1CD4".
QString relvanoPackTitle(int pack) {
    QStringList discs;
    // Four discs to a pack; the count is fixed here for all four packs that use this title.
    for (int cd = 1; cd <= 4; ++cd)
        discs << QStringLiteral("RelvanoPack%1CD%2").arg(pack).arg(cd);
    // Joining puts the separator between names only, so the prompt has no stray "or" at its end.
    return discs.join(QStringLiteral(" or "));
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference and
// pointers to its row stay valid. The one row holds the values a pack falls back on: pack 1 names
// no resource library and so runs with "Corvelle3.dll".
const std::vector<EditionStartRow>& multiPackRows() {
    // PackNumber is the build's pack; ProductID 50 and CourseVersion 2 before the pack's values.
    static const std::vector<EditionStartRow> rows = {
        {.editionId = 10,
         .routineName = "MainCorvelle3",
         .resourceDllName = "Corvelle3.dll",
         .bookCode = "D0",
         .productId = 50,
         .courseVersion = 2,
         .packCode = PackCode::PackNumber,
         .developerPackSetting = 1010,
         .checkAnswerPos = {700, 63},
         .unitNavigatorPos = {531, 65},
         .translateButtonPos = LayoutPoint{642, 72},
         .switches = DicSound | Filter | Inverted | BigDictionary,
         .hardDiskFolder = HardDiskFolder::OfPack,
         .fonts = kFontsDehLast,
         .multiPack = true},
    };
    return rows;
}

// One row for each pack from 1 to 11, in ascending order and built once on the first call. A row
// names only what differs from the edition's row. Packs 3, 4, 5 and 10 give no hard-disk folder
// and so stay at Unchanged. Packs 1, 2 and 10 share the label "Corvel3d", so a label match alone
// does not tell their discs apart; the titles do.
const std::vector<PackStartRow>& packRows() {
    static const std::vector<PackStartRow> rows = {
        {.pack = 1,
         .productId = 50,
         .hardDiskFolder = HardDiskFolder::HardPath1,
         .disc = {.label = "Corvel3d", .title = "Corvel3d_Intro or Corvel3d_Book1"}},
        {.pack = 2,
         .resourceDllName = "Corvelle32.dll",
         .productId = 51,
         .hardDiskFolder = HardDiskFolder::HardPath2,
         .disc = {.label = "Corvel3d", .title = "Corvel3d_Book2 or Corvel3d_Book3"}},
        {.pack = 3,
         .resourceDllName = "Glintor.dll",
         .productId = 50,
         .startWithSplash = true,
         .disc = {.label = "Glintor", .title = "Glintor"}},
        {.pack = 4,
         .resourceDllName = "Corvelle3kelv.dll",
         .productId = 55,
         .disc = {.label = "KVL", .title = "KVL1 or KVL2 or KVL3 or KVL4 or KVL5"}},
        {.pack = 5,
         .resourceDllName = "Corvelle3QZ.dll",
         .productId = 58,
         .checkAnswerPos = LayoutPoint{1000, 0},
         .switches = FlashButtons,
         .startPageCheck = StartPageFileCheck{"flashbuttons\\StartPage.swf", kStartPageSum},
         .disc = {.label = "Ombrith",
                  .title = "Corvelle_intro or Corvelle_Book1 or Corvelle_Book2 or Corvelle_Book3 or "
                           "Gorsewyn_Basic or Gorsewyn_Developing or Gorsewyn_Expanding",
                  .fontSize = 8}},
        productLinePack(6, "Relvano1.dll", 70, "D0", "<CorVelleInntroXmlFileVer1.0>", "Intro.xml",
                        relvanoPackTitle(1)),
        productLinePack(7, "Relvano2.dll", 71, "D1", "<CorVelleBook1XmlFileVer1.0>", "Book1.xml",
                        relvanoPackTitle(2)),
        productLinePack(8, "Relvano3.dll", 72, "D2", "<CorVelleBook2XmlFileVer1.0>", "Book2.xml",
                        relvanoPackTitle(3)),
        productLinePack(9, "Relvano4.dll", 73, "D3", "<CorVelleBook3XmlFileVer1.0>", "Book3.xml",
                        relvanoPackTitle(4)),
        {.pack = 10,
         .resourceDllName = "Pannix.dll",
         .productId = 91,
         .disc = {.label = "Corvel3d", .title = "\"Pan Nix\" DVD"}},
        [] {
            // A function called on the spot lets this row be altered after the shared builder has
            // made it, while still standing in the list. The empty book code leaves the edition's
            // "D0" in force, and the empty XML names set none.
            PackStartRow all =
                productLinePack(11, "RelvanoAll.dll", 92, "", "", "", "\"Relvano English\" DVD");
            // The bit is added, not assigned, so the four shared switches stay on: 624 + 4096 =
            // 4720.
            all.switches |= OpenPartO;
            all.tagFileName = QStringLiteral("RelvanoAll.tag");
            all.tagDatesFileName = QStringLiteral("RelvanoAllDates.tag");
            all.portableModeCheck = true;
            return all;
        }(),
    };
    return rows;
}

namespace {

// Every pack of edition 10.
EditionBehaviour corvelle3Behaviour() {
    // The base of all behaviours below, returned as a fresh value on each call, so a caller may
    // alter its own without touching another pack's.
    return {.wordsWithoutApostrophes = true,
            .pageButtonGap = PageButtonGap{-2, true, true},
            .mciHighlightErasesParts = true,
            .soundScriptOkSkipsDictionary = true,
            .learnerSubtitles = LearnerSubtitles::MovieNameWithD};
}

// The product-line ("Relvano") packs.
EditionBehaviour productLineBehaviour() {
    // Starts from the edition's base, and none of its five settings is set again here; a change to
    // the base therefore reaches the product-line packs too.
    return changed(corvelle3Behaviour(), [](EditionBehaviour& b) {
        b.soundlessDialogueLinesClickable = true;
        b.otherButtonEditsEveryObject = true;
        b.scriptLineRightPress = ScriptLineRightPress::LearnerChoice;
        b.wordLineClick = WordLineClick::WordPronunciation;
        b.meaningMarkerHidesLabel = true;
        b.linkFramesShown = true;
        b.pronunciationMarkers = true;
        b.checkBoxesRedOnYellow = true;
        b.dialogueMarksMerge = true;
        b.unitPageZeroesUnitNumber = true;
        b.recordsListenedTime = true;
        b.pageWindowStyle = PageWindowStyle::ProductLine;
        b.dressesSkinOnce = true;
        b.unitNumberBox = UnitNumberBoxPlace::AfterSkin;
        b.helpToggleOnLoad = true;
        b.whiteLogoStrip = true;
        b.browserCoversVScroll = true;
        b.hidesUnusedHScroll = true;
        b.pageWindowVoiceCommands = true;
        b.dictionaryButtonSearchesTypedWord = true;
        b.productLineProgressReport = true;
        b.offersTutorialMovie = true;
        b.startPageLogoAndInternet = true;
        b.splashShowsLogo = true;
        b.aboutLook = AboutLook::Relvano;
        b.helpMovie = HelpMovieSource::ProductLineWmv;
    });
}

// Product-line pack `number` of 1 to 4 (PackNumber 6 to 9).
EditionBehaviour productLinePack(int number) {
    // Differs from the row builder of the same name by its single argument, and gives a behaviour,
    // not a start row. Number 1, used for PackNumber 6, exports to "RelvanoPack1.apc".
    return changed(productLineBehaviour(), [number](EditionBehaviour& b) {
        b.contactDetailsExportName = QStringLiteral("RelvanoPack%1.apc").arg(number);
    });
}

// The behaviour is taken by value and moved into the result, which spares a second copy of its
// texts.
PackBehaviour pack(qint16 number, EditionBehaviour behaviour) {
    return {PackCode::PackNumber, number, std::move(behaviour)};
}

}  // namespace

// Each pack entry holds a whole behaviour, not a difference from the edition's, so it must be
// built from the right base. Packs 1, 2, 3, 5 and 10 have no entry; the edition's own behaviour is
// all this table holds for them.
const std::vector<EditionBehaviourRow>& multiPackBehaviours() {
    static const std::vector<EditionBehaviourRow> rows = {
        {.editionId = 10,
         .behaviour = corvelle3Behaviour(),
         .packs = {pack(4, changed(corvelle3Behaviour(),
                                   [](EditionBehaviour& b) {
                                       // Pack 4 adds just these two settings to the base and takes
                                       // none of the product-line ones.
                                       b.partnerLogoShown = true;
                                       b.aboutRightsNotice = true;
                                   })),
                   pack(6, productLinePack(1)), pack(7, productLinePack(2)),
                   pack(8, productLinePack(3)), pack(9, productLinePack(4)),
                   // The all-in-one pack: its books are of editions 11, 19, 20 and 28, none of
                   // which sends information or reports progress; a learner gets the progress
                   // files of all its books.
                   pack(11, changed(productLineBehaviour(),
                                    [](EditionBehaviour& b) {
                                        // Built straight from the product-line behaviour, not
                                        // through a numbered pack, so no contact export name is
                                        // set for it here.
                                        b.hidesSendInfoAndProgress = true;
                                        b.progressTemplatesOfEveryBook = true;
                                    }))}},
    };
    return rows;
}

}  // namespace core::editionrows
