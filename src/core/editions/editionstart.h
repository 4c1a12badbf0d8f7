#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/state/appstate.h"

// The editions' start routines as data. Every routine follows one pattern (program folder,
// single instance, edition values, modes, developer-mode flags, hard-disk copy, screen-width
// rule, resource library, design-mode root, course disc, fonts, further steps, start page);
// a row holds what one edition puts into it, and the few steps in which it departs.
namespace core {

// The pack or level code fields of EditionSetup.
enum class PackCode {
    None,
    PackNumber,
    Sorbenne,
    Dresk,
    Nimbrel,
    Yorvick,
    Sablewick,
    Zephiran,
    Mirelund,
    Trenmoor
};

// The field of a pack code; nullptr for PackCode::None.
qint16* packCodeField(EditionSetup& edition, PackCode code);
// Its value; 0 for PackCode::None.
qint16 packCodeOf(const EditionSetup& edition, PackCode code);

// The switches of EditionSetup a routine sets (or clears), with the letters of the edition
// tables beside them.
namespace editionswitch {
enum : quint32 {
    DicSound = 1u << 0,         // D DicSoundEnabled
    Inverted = 1u << 1,         // I InvertedArchive
    BigDictionary = 1u << 2,    // B UseBigDictionary
    Filter = 1u << 3,           // F FilterContent
    CheckAnswers = 1u << 4,     // C CheckAnswerEnabled
    SpeechReco = 1u << 5,       // S SpeechRecoEnabled
    BlueAnswers = 1u << 6,      // A AnswerColor blue (0xFF0000); cleared: 0
    TabsInTwoRows = 1u << 7,    // T TabsInTwoRows with TabsPerRow 8
    French = 1u << 8,           // R FrenchCourse
    ProductLineSkin = 1u << 9,  // K SkinStyle 1; cleared: 0
    LargeScreen = 1u << 10,     // L LargeScreen 1; cleared: 0
    FlashButtons = 1u << 11,
    OpenPartO = 1u << 12,
};
}  // namespace editionswitch
using EditionSwitches = quint32;

void setSwitches(EditionSetup& edition, EditionSwitches set, EditionSwitches cleared);

// The folder a hard-disk copy ("RunFromHard") replaces the course disc with at start-up.
enum class HardDiskFolder {
    HardPath1,
    HardPath2,
    ByPackNumber,  // "HardPath1" when PackNumber is 1, else "HardPath2"
    OfPack,        // the multi-pack edition: the folder of the pack's row
    Unchanged,     // only RunFromCD goes False; the disc routines set DataRoot later
};

struct PackTitle {
    qint16 code = 0;
    QString title{};
};

// The disc-label loop: looks for a CD whose volume label begins with `label` and prompts
// with the disc title (style -3355) until it is found; Cancel ends the program.
struct DiscLoop {
    QString label{};
    QString title{};                    // a fixed title; or:
    PackCode titleBy = PackCode::None;  // the title by this pack code
    std::vector<PackTitle> titles{};    // from this list
    int fontSize = 0;                   // of the prompt; 0 the default
    bool whateverRunFromCd = false;     // runs even from a hard-disk copy or in design mode
};

// The title a loop's prompt shows. A pack code with no title in the list shows the label, so
// the learner always knows which disc is wanted and can cancel.
QString discLoopTitle(const DiscLoop& loop, const EditionSetup& edition);

// Module1.EnsureCourseDisc with style -3356 (Cancel ends the program).
enum class EnsureDisc { Never, WhenRunFromCd, Always };

struct DiscStep {
    QString searchOnce{};  // one search before the loop, its result not tested; empty: none
    bool searchOnceWhateverRunFromCd = false;
    std::optional<DiscLoop> loop{};         // run only when RunFromCD (unless the loop says otherwise)
    bool loopBeforeDesignRoot = false;      // right after the resource library is loaded
    EnsureDisc ensure = EnsureDisc::Never;  // after the loop
};

// A start-page file whose byte sum must match the file shipped with the edition.
struct StartPageFileCheck {
    QString file{};          // below ProgramFolder
    qint32 expectedSum = 0;  // SettingsStores::fileByteSum of the shipped file
};

// Who calls a routine: Main for the build's edition, or the developer program list.
namespace startedby {
enum : quint8 { Main = 1, DeveloperList = 2, Both = 3 };
}

struct EditionStartRow {
    qint32 editionId = 0;
    QString routineName{};  // named in trace texts
    quint8 startedBy = startedby::Both;
    // A variant for this pack at the start: PackNumber of the partner versions, a level of edition 2.
    std::optional<qint16> whenPack{};

    // Identity. An unset optional is a value the routine leaves as it was.
    QString resourceDllName{};
    QString bookCode{};
    std::optional<qint16> productId{};
    qint16 courseVersion = 0;
    PackCode packCode = PackCode::None;
    qint16 packCodeValue = 0;
    bool packCodeAfterDeveloperFlags = false;  // set only after "Compile" and "Design" are read
    // In developer mode the pack code is the edition setting "Pack" of this pseudo edition.
    std::optional<qint32> developerPackSetting{};

    // Layout and switches.
    LayoutPoint checkAnswerPos{};
    LayoutPoint unitNavigatorPos{};
    std::optional<LayoutPoint> translateButtonPos{};
    EditionSwitches switches = 0;
    EditionSwitches clearedSwitches = 0;
    bool screenWidthRule = false;  // W: LargeScreen by the screen's width, with the warning
    QString xmlRootTag{};          // progress XML names; empty: not set
    QString xmlFileName{};

    // Modes: the edition's defaults, replaced by "Design" and "Compile" in developer mode.
    bool designMode = false;
    bool runFromCd = true;
    HardDiskFolder hardDiskFolder = HardDiskFolder::HardPath1;

    std::optional<StartPageFileCheck> startPageCheck{};  // before the resource library
    DiscStep disc{};
    QStringList fonts{};  // added in this order from the course data's "Fon" folder
    bool fontsOnlyWhenRunFromCd = false;

    // Further steps.
    bool dehF1Step = false;     // edition 2: look harder for "DEH_F1.fon", and say where to get it
    bool kitCheck = false;      // the setup kit's support library must be installed
    bool splashChoice = false;  // the splash before the start page when StartWithSplash is on
    bool multiPack = false;     // edition 10: values, disc and splash by the pack's row
};

// The row of the routine that starts an edition: by whom it is started and, for the variants,
// the pack at the start (PackNumber, or the level a run of edition 2 asks for). None for an
// edition without such a routine.
const EditionStartRow* findEditionStartRow(qint32 editionId, bool fromDeveloperList, qint16 pack);

// The packs a run of the edition can be started as, in ascending order: the packs of the
// multi-pack edition 10, the levels of edition 2, the partner version (5) of editions 5 and 19,
// and for an edition with a pack code the codes its start routine sets and its disc prompt
// names. Empty for an edition that comes in no packs.
std::vector<qint16> editionPacks(qint32 editionId);

// The values of one pack of the multi-pack edition 10. Empty texts and unset optionals keep
// the values of the edition's row.
struct PackStartRow {
    qint16 pack = 0;
    bool productLine = false;  // the maker's product-line ("Relvano") packs
    QString resourceDllName{};
    qint16 productId = 0;
    QString bookCode{};
    std::optional<LayoutPoint> checkAnswerPos{};
    std::optional<LayoutPoint> unitNavigatorPos{};
    std::optional<LayoutPoint> translateButtonPos{};
    EditionSwitches switches = 0;
    QString xmlRootTag{};
    QString xmlFileName{};
    QString tagFileName{};
    QString tagDatesFileName{};
    bool startWithSplash = false;
    std::optional<StartPageFileCheck> startPageCheck{};
    bool portableModeCheck = false;  // the marker file beside the program turns on INI mode
    HardDiskFolder hardDiskFolder = HardDiskFolder::Unchanged;
    DiscLoop disc{};
};

// The row of a pack of edition 10; none for a pack outside 1 to 11.
const PackStartRow* findPackStartRow(qint16 pack);

// The disc label of a multi-pack edition pack outside the table.
inline const QString kMultiPackFallbackLabel = QStringLiteral("Corvel3d");

// Portable mode of the all-in-one pack: the marker file in ProgramFolder, and the INI file
// (a program file: ProgramFolder + "Res\INI\").
inline const QString kPortableMarkerFile = QStringLiteral("Portable.mrk");
inline const QString kPortableIniFile = QStringLiteral("Relvano.ini");

// The levels of edition 2 (PackSorbenne). The start routine takes level 100; the launcher's
// level menu may switch to the others.
struct SorbenneLevel {
    qint16 level = 0;
    QString resourceDllName{};
    QString bookCode{};
    qint16 productId = 0;
    LayoutPoint checkAnswerPos{};
    LayoutPoint unitNavigatorPos{};
    EditionSwitches switches = 0;
    bool screenWidthRule = false;
};

}  // namespace core
