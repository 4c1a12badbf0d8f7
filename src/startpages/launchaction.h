#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "core/editions/makerwebsite.h"
#include "core/state/appstate.h"
#include "startpages/startpageskin.h"

// A launch action as data: what each start-page element of an edition does. The book
// elements fill the book layout and open the page window; the fixed elements run a command.
// Each edition family's table sits beside its start-page skins; the launcher's one engine
// (launcher/launch/launchengine.h) runs every edition's table.
namespace startpages {

// One entry of a lesson-part table as a launch action writes it (never the locked flag).
// A row without a name is a gap: the book does not write that entry.
struct LessonPartRow {
    const char* name = nullptr;
    const char* letter = nullptr;
    const char* caption = nullptr;
    quint8 htmlPages = 0;  // 1: written as 1; 0: left as it is
};

// A gap in a table's rows: the entry keeps what an earlier book left in it.
inline constexpr LessonPartRow kNotWritten{};

// A book's lesson-part table: its size (the lesson-part count) and the rows written from
// index 0; entries beyond the rows, and gaps, keep what an earlier book left in them.
struct LessonPartTable {
    qint16 size = 0;
    std::vector<LessonPartRow> rows;
};

// The widths of the page code's fields.
struct FieldWidths {
    qint16 bookCodeLength = 2;
    qint16 unitDigits = 2;
    qint16 unitPrefixLength = 1;
    qint16 lessonLetterLength = 1;
    qint16 pageDigits = 2;
    qint16 recordSeparatorLength = 1;
    qint16 recordNumberDigits = 3;
};

struct ArchivePair {
    QString indexName;
    QString dataName;
};

struct ProgressFile {
    QString fileName;
    QString rootTag;
};

// The values of a book element, as the launch actions order their steps.
enum class BookValue {
    BookCode,  // by the element, or by PackNumber (LaunchAction::bookCodeByPack)
    FirstUnit,
    UnitCount,
    UnitCode,
    StartUnitCode,  // where the element sets it
    Archives,       // where the element sets them
    Progress,       // where the element sets them
    Extras,         // InvertedArchive and the layout points, where the element sets them
};

// Which values a book writes before the disc check (and so keeps when the learner cancels
// the disc prompt), in this order, and which it writes after the lesson-part rows. Every
// other value is written after the disc check and the learner window, before the rows. A
// value in both lists is written twice.
struct StepOrder {
    std::vector<BookValue> beforeCheck;
    std::vector<BookValue> afterRows;
};

// The older actions: the book code before the disc check, the rest after it.
StepOrder olderOrder();
// The newer actions: every book value before the disc check.
StepOrder newerOrder();

// A tab caption one element writes over its table's row, after the rows.
struct CaptionOverride {
    qint16 index = 0;
    const char* caption = nullptr;
};

// One book (or book part) element.
struct BookElement {
    qint16 button = 0;
    // Empty: the book code of the pack (LaunchAction::bookCodeByPack), or the current one.
    QString bookCode;
    const LessonPartTable* lessonParts = nullptr;
    std::optional<qint16> lessonPartCount;  // where it differs from the table's size
    std::optional<QString> firstUnit;       // none: the current value stays
    std::optional<qint16> unitCount;        // none: the current value stays
    QString unitCode;
    std::optional<QString> startUnitCode;  // none: not set
    std::optional<ArchivePair> archives;   // none: left as they are
    std::optional<ProgressFile> progress;  // none: left as it is
    FieldWidths widths;
    bool learnerWindowOnce = false;  // FormUser before the first book of a run
    // Further values some editions set.
    std::optional<bool> invertedArchive;
    std::optional<core::LayoutPoint> checkAnswerPos;
    std::optional<core::LayoutPoint> unitNavigatorPos;
    std::optional<core::LayoutPoint> translateButtonPos;
    std::vector<CaptionOverride> captionOverrides;
    // The x of TranslateButtonPos alone (0 hides the page window's Translate button); its y
    // stays.
    std::optional<qint16> translateButtonX = {};
};

enum class FixedCommand {
    About,           // FormAbout, modally
    HelpPicture,     // FormHelp with the picture set named by the argument
    HelpMovie,       // FormHelpMovie
    WebSite,         // the maker's web site in the default browser
    Products,        // FormProducts
    Minimize,        // the start page minimised
    Exit,            // the exit question, then the program ends
    ProgramExit,     // the exit question, then only the core's program exit (no display step)
    SelectLearner,   // FormUser, modally (not counted as the once-per-run learner window)
    Nothing,         // the element exists and does nothing
    GrammarProgram,  // the maker's separate grammar program, from its own disc
};

struct PackWebSite {
    qint16 packNumber = 0;
    core::WebSite site = core::WebSite::Maker;
};

struct FixedElement {
    qint16 button = 0;
    FixedCommand command = FixedCommand::Nothing;
    QString argument;  // FixedCommand::HelpPicture: the picture set's name
    // FixedCommand::WebSite: the site opened.
    core::WebSite site = core::WebSite::Maker;
    // The site of the PackNumber listed, opened in place of the element's command.
    std::vector<PackWebSite> siteByPack;
    // FixedCommand::Exit: the question from the course's numbered texts ("msg.bin" first),
    // not from the program's strings alone.
    bool questionFromMessageTexts = false;
};

// A lesson-part letter an action changes after the page window has opened, when the
// edition runs and its pack code has one of the values.
struct LetterAfterShow {
    qint32 editionId = 0;
    PackVariable variable = PackVariable::PackNumber;
    std::vector<qint32> values;
    qint16 row = 0;
    const char* letter = nullptr;
};

// An element served by another edition's launch action: InvertedArchive set where given,
// then that action's element of the fixed index.
struct HandOver {
    qint16 button = 0;
    const char* action = nullptr;
    qint16 index = 0;
    std::optional<bool> invertedArchive;
};

struct PackBookCode {
    qint16 packNumber = 0;
    QString bookCode;
};

// How a book makes sure its course data can be reached before it opens.
enum class DiscCheck {
    CourseDisc,  // the book's disc or one of the pack discs
    BookDisc,    // the book's own disc, its label matched exactly
    None,        // no check: the page window reports what it cannot find
};

struct LaunchAction;

// The elements a pack code gives an edition's start page.
struct PackFlow {
    qint32 value = 0;
    const LaunchAction* action = nullptr;
};

struct LaunchAction {
    QString name;  // e.g. "ButtonClickCorvelle"
    StepOrder order = olderOrder();
    std::vector<BookElement> books;
    std::vector<FixedElement> fixed;
    // For the elements without a book code of their own: the book by PackNumber; a pack
    // not listed leaves the book code as it is.
    std::vector<PackBookCode> bookCodeByPack;
    std::optional<LetterAfterShow> letterAfterShow;
    std::vector<HandOver> handOvers = {};
    DiscCheck discCheck = DiscCheck::CourseDisc;
    bool stopsLogoTimer = true;  // a book stops the logo animation before the page window opens
    PackVariable bookCodeVariable = PackVariable::PackNumber;  // the pack code bookCodeByPack reads
    bool bookCodeOnEveryPress = false;  // every press first sets the book code by the pack
    // Where the pack code (flowVariable) has a listed value, that flow's elements act in place
    // of this action's own.
    PackVariable flowVariable = PackVariable::PackNumber;
    std::vector<PackFlow> flows = {};
    // A layout every press writes first, whatever the element, without opening the book.
    std::optional<BookElement> layoutOnEveryPress = std::nullopt;
};

// The fixed elements of the older editions: 4 about, 5 help pictures, 6 web site, 7 and 9
// exit, 8 minimise, 10 select learner.
std::vector<FixedElement> layoutA();
// The fixed elements of the newer editions: 4 about, 5 help movie, 6 web site, 7 products,
// 8 minimise, 9 exit, 10 select learner, 11 (calendar) nothing.
std::vector<FixedElement> layoutB();
// A fixed element with a command and no argument.
FixedElement fixedElement(qint16 button, FixedCommand command);
// The help pictures of that name ("Documnet": the help window; "Products": the product help).
FixedElement helpPictures(qint16 button, const char* name);
// Layout B with the help pictures "Documnet" as element 5, in place of the help movie.
std::vector<FixedElement> layoutBWithHelpPicture();

// A book opened at its unit page "UAA" from `firstUnit`, with `unitCount` units; archives,
// progress file and start unit left as they are.
BookElement unitPageBook(qint16 button, const char* bookCode, const LessonPartTable& table, qint16 unitCount,
                         const char* firstUnit = "01");
// An action of named book and fixed elements, its values written in `order`.
LaunchAction launchAction(const char* name, StepOrder order, std::vector<BookElement> books,
                          std::vector<FixedElement> fixed);
// The launch action of that name; none where no edition's table has it yet.
const LaunchAction* findLaunchAction(const QString& name);

}  // namespace startpages
