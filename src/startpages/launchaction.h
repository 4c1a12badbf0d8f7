#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "core/state/appstate.h"

// A launch action as data: what each start-page element of an edition does. The book
// elements fill the book layout and open the page window; the fixed elements run a command.
// Each edition family's table sits beside its start-page skins; the launcher's one engine
// (launcher/launch/launchengine.h) runs every edition's table.
namespace startpages {

// One entry of a lesson-part table as a launch action writes it (never the locked flag).
struct LessonPartRow {
    const char* name;
    const char* letter;
    const char* caption;
    quint8 htmlPages = 0;  // 1: written as 1; 0: left as it is
};

// A book's lesson-part table: its size (the lesson-part count) and the rows written from
// index 0; entries beyond the rows keep what an earlier book left in them.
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

// The order of a book element's steps; it decides what stays written when the learner
// cancels the disc prompt.
enum class StepOrder {
    // The older actions: table size, widths and book code before the disc check; the rest
    // (unit count, table rows, unit code, position, first unit) after it.
    Older,
    // The newer actions: every book value before the disc check; then the learner window
    // once per run, the table rows and the position.
    Newer,
};

// One book (or book part) element.
struct BookElement {
    qint16 button = 0;
    QString bookCode;  // empty: the book code of the pack (LaunchAction::bookCodeByPack)
    const LessonPartTable* lessonParts = nullptr;
    std::optional<qint16> lessonPartCount;  // where it differs from the table's size
    QString firstUnit;
    qint16 unitCount = 0;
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
};

enum class FixedCommand {
    About,          // FormAbout, modally
    HelpPicture,    // FormHelp with the picture set named by the argument
    HelpMovie,      // FormHelpMovie
    WebSite,        // the maker's web site in the default browser
    Products,       // FormProducts
    Minimize,       // the start page minimised
    Exit,           // the exit question, then the program ends
    SelectLearner,  // FormUser, modally (not counted as the once-per-run learner window)
    Nothing,        // the element exists and does nothing
};

struct FixedElement {
    qint16 button = 0;
    FixedCommand command = FixedCommand::Nothing;
    QString argument;  // FixedCommand::HelpPicture: the picture set's name
};

struct PackBookCode {
    qint16 packNumber = 0;
    QString bookCode;
};

struct LaunchAction {
    QString name;  // e.g. "ButtonClickCorvelle"
    StepOrder order = StepOrder::Older;
    std::vector<BookElement> books;
    std::vector<FixedElement> fixed;
    // For the elements without a book code of their own: the book by PackNumber; a pack
    // not listed leaves the book code as it is.
    std::vector<PackBookCode> bookCodeByPack;
};

// The fixed elements of the older editions: 4 about, 5 help pictures, 6 web site, 7 and 9
// exit, 8 minimise, 10 select learner.
std::vector<FixedElement> layoutA();
// The fixed elements of the newer editions: 4 about, 5 help movie, 6 web site, 7 products,
// 8 minimise, 9 exit, 10 select learner, 11 (calendar) nothing.
std::vector<FixedElement> layoutB();

// The launch action of that name; none where no edition's table has it yet.
const LaunchAction* findLaunchAction(const QString& name);

}  // namespace startpages
