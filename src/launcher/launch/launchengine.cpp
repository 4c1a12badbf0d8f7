/*
 * Turns a press on a start-page element into writes to the program-wide state and calls to the
 * other windows. press settles which table applies, then searches its books, hand-overs and fixed
 * elements in that order. openBook writes a book's layout in two parts around the disc check and
 * shows the page window after both. writeBookValue skips an unset optional value, which therefore
 * keeps what an earlier press left, so the order of the writes matters. The exit paths ask first
 * and release nothing until the answer is OK.
 */
#include "launcher/launch/launchengine.h"

#include <algorithm>

#include "core/checks/displaymodes.h"
#include "core/disc/coursedisc.h"
#include "core/editions/makerwebsite.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/startup/programexit.h"
#include "core/state/appstate.h"
#include "launcher/launch/startpagecontrol.h"
#include "launcher/logging.h"
#include "startpages/skinengine.h"

namespace launcher {
namespace {

constexpr int kLanguageOffset = 0;  // the program has one interface language
constexpr int kExitQuestion = 147;  // "Are you sure you want to exit?"
constexpr int kStyleOkCancelClose = -3355;

// The size is the book's own count, else its table's size, else 0; a negative count becomes 0.
// Growing keeps the entries already there and appends default ones, while shrinking drops the
// tail: going from 12 entries to 8 and back to 12 leaves the last four at their defaults.
void resizeLessonParts(const BookElement& book) {
    const qint16 count =
        book.lessonPartCount.value_or(book.lessonParts != nullptr ? book.lessonParts->size : 0);
    // Entries this book does not write keep what an earlier book left in them.
    core::appState().book.lessonParts.resize(static_cast<size_t>(std::max<qint16>(count, 0)));
}

void writeWidths(const FieldWidths& w) {
    core::BookLayout& b = core::appState().book;
    b.bookCodeLength = w.bookCodeLength;
    b.unitDigits = w.unitDigits;
    b.unitPrefixLength = w.unitPrefixLength;
    b.lessonLetterLength = w.lessonLetterLength;
    b.pageDigits = w.pageDigits;
    b.recordSeparatorLength = w.recordSeparatorLength;
    b.recordNumberDigits = w.recordNumberDigits;
}

// The book code of the action's pack; a pack not listed leaves the code as it is.
void writeBookCodeByPack(const LaunchAction& action) {
    // The first entry with the pack's code wins, so a later duplicate has no effect.
    const qint32 code = startpages::packValue(action.bookCodeVariable);
    for (const PackBookCode& pack : action.bookCodeByPack) {
        if (pack.packNumber == code) {
            core::appState().edition.bookCode = pack.bookCode;
            return;
        }
    }
}

// A code of the book's own goes before the pack's. An empty one hands the choice to the action's
// pack list, which may leave the present code standing.
void writeBookCode(const LaunchAction& action, const BookElement& book) {
    if (book.bookCode.isEmpty())
        writeBookCodeByPack(action);
    else
        core::appState().edition.bookCode = book.bookCode;
}

// The flow the pack code chooses, or the action itself.
const LaunchAction& flowOf(const LaunchAction& action) {
    const qint32 code = startpages::packValue(action.flowVariable);
    for (const PackFlow& flow : action.flows) {
        // An entry without an action is passed over, so the result is usable in any case. The
        // flows of the chosen action are not looked at in turn: the choice goes one level deep.
        if (flow.value == code && flow.action != nullptr)
            return *flow.action;
    }
    return action;
}

// Writes one value, or one group of values, of the book into the state. writeBeforeCheck,
// writeMiddleValues and writeAfterCheck call it at the moment the action's order gives for the
// value.
void writeBookValue(const LaunchAction& action, const BookElement& book, BookValue value) {
    core::AppState& s = core::appState();
    switch (value) {
        case BookValue::BookCode: writeBookCode(action, book); break;
        case BookValue::FirstUnit:
            if (book.firstUnit)
                s.book.firstUnit = *book.firstUnit;
            break;
        case BookValue::UnitCount:
            if (book.unitCount)
                s.book.unitCount = *book.unitCount;
            break;
        // Written unconditionally, unlike the optional values around it: whatever the book holds
        // here replaces the unit code of an earlier book.
        case BookValue::UnitCode: s.book.unitCode = book.unitCode; break;
        case BookValue::StartUnitCode:
            if (book.startUnitCode)
                s.book.startUnitCode = *book.startUnitCode;
            break;
        case BookValue::Archives:
            if (book.archives) {
                s.paths.archiveIndexName = book.archives->indexName;
                s.paths.archiveDataName = book.archives->dataName;
            }
            break;
        case BookValue::Progress:
            if (book.progress) {
                s.edition.xmlFileName = book.progress->fileName;
                s.edition.xmlRootTag = book.progress->rootTag;
            }
            break;
        case BookValue::Extras:
            if (book.invertedArchive)
                s.edition.invertedArchive = *book.invertedArchive;
            if (book.checkAnswerPos)
                s.edition.checkAnswerPos = *book.checkAnswerPos;
            if (book.unitNavigatorPos)
                s.edition.unitNavigatorPos = *book.unitNavigatorPos;
            if (book.translateButtonPos)
                s.edition.translateButtonPos = *book.translateButtonPos;
            // Comes after the whole position, so that it overrides the x alone: a position of
            // (100, 40) with an x of 120 ends as (120, 40). Without a position of its own, the
            // book keeps the y already in the state.
            if (book.translateButtonX)
                s.edition.translateButtonPos.x = *book.translateButtonX;
            break;
    }
}

bool listed(const std::vector<BookValue>& list, BookValue value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The values neither written before the disc check nor after the rows.
void writeMiddleValues(const LaunchAction& action, const BookElement& book) {
    using enum BookValue;
    // This fixed sequence is the order of the values the action does not place itself. A new
    // BookValue has to be added here too, or it is written only by actions whose order lists it.
    for (BookValue value :
         {BookCode, FirstUnit, UnitCount, UnitCode, StartUnitCode, Archives, Progress, Extras}) {
        if (!listed(action.order.beforeCheck, value) && !listed(action.order.afterRows, value))
            writeBookValue(action, book, value);
    }
}

void writeLessonPartRows(const BookElement& book) {
    if (book.lessonParts == nullptr)
        return;
    std::vector<core::LessonPart>& parts = core::appState().book.lessonParts;
    // Bounded by both sizes, since the book's count may differ from the number of rows: 10 rows
    // with a count of 8 write entries 0 to 7, and 8 rows with a count of 10 leave the last two
    // entries alone.
    const size_t rows = std::min(book.lessonParts->rows.size(), parts.size());
    for (size_t i = 0; i < rows; ++i) {
        const LessonPartRow& row = book.lessonParts->rows[i];
        if (row.name == nullptr)
            continue;  // a gap: the entry keeps what it held
        parts[i].name = QString::fromUtf8(row.name);
        parts[i].letter = QString::fromUtf8(row.letter);
        parts[i].caption = QString::fromUtf8(row.caption);
        // Only a 1 is carried over; with another value the entry keeps the setting it already had.
        if (row.htmlPages == 1)
            parts[i].htmlPages = 1;
    }
    // Runs after the rows, which would otherwise write over these captions. The index counts from
    // 0, and one outside the table is ignored.
    for (const CaptionOverride& caption : book.captionOverrides) {
        if (caption.index >= 0 && static_cast<size_t>(caption.index) < parts.size())
            parts[static_cast<size_t>(caption.index)].caption = QString::fromUtf8(caption.caption);
    }
}

// The table's size, the widths and the values written before the disc check (the disc is
// found by the book).
void writeBeforeCheck(const LaunchAction& action, const BookElement& book) {
    // The resize has to come before writeLessonPartRows, which fills only entries that exist.
    resizeLessonParts(book);
    writeWidths(book.widths);
    for (BookValue value : action.order.beforeCheck)
        writeBookValue(action, book, value);
}

// The rest of the book's layout, the rows among it, from its first page.
void writeAfterCheck(const LaunchAction& action, const BookElement& book) {
    writeMiddleValues(action, book);
    writeLessonPartRows(book);
    for (BookValue value : action.order.afterRows)
        writeBookValue(action, book, value);
    core::appState().book.currentLessonPart = 1;
    core::appState().book.currentPage = 1;
}

// The letter an action changes once the page window has opened, where its edition and pack
// code match.
void changeLetterAfterShow(const LaunchAction& action) {
    if (!action.letterAfterShow)
        return;
    const startpages::LetterAfterShow& change = *action.letterAfterShow;
    // The edition and the pack code are read from the state at this moment, after the book's
    // values have been written.
    if (core::appState().edition.editionId != change.editionId)
        return;
    const qint32 code = startpages::packValue(change.variable);
    if (std::find(change.values.begin(), change.values.end(), code) == change.values.end())
        return;
    std::vector<core::LessonPart>& parts = core::appState().book.lessonParts;
    // The row counts from 0 and is checked against the table as the opened book sized it; a row
    // beyond it changes nothing.
    if (change.row >= 0 && static_cast<size_t>(change.row) < parts.size())
        parts[static_cast<size_t>(change.row)].letter = QString::fromUtf8(change.letter);
}

// The site the element's PackNumber entry names, in place of its command.
std::optional<core::WebSite> siteOfPack(const FixedElement& element) {
    // Compares with the state's pack number directly, not through packValue as the book codes and
    // flows do. An empty result tells runFixed to go on to the element's command.
    for (const startpages::PackWebSite& pack : element.siteByPack) {
        if (pack.packNumber == core::appState().edition.packNumber)
            return pack.site;
    }
    return std::nullopt;
}

}  // namespace

using core::appState;

// The services are copied, but the references inside them and the start page are not: those
// objects must outlive the engine.
LaunchEngine::LaunchEngine(const LaunchServices& services, StartPageControl& startPage)
    : services_(services), startPage_(startPage) {
}

void LaunchEngine::press(const LaunchAction& pressed, qint16 index) {
    // Uses the pressed action's own pack list, before flowOf may replace the action by another
    // one.
    if (pressed.bookCodeOnEveryPress)
        writeBookCodeByPack(pressed);
    const LaunchAction& action = flowOf(pressed);
    // Both parts are written without a disc check between them, and whichever element was pressed,
    // even one no table lists. A book found below then writes its own layout over this one.
    if (action.layoutOnEveryPress) {
        writeBeforeCheck(action, *action.layoutOnEveryPress);
        writeAfterCheck(action, *action.layoutOnEveryPress);
    }
    // The first match ends the press, so an index used in more than one list goes to the book
    // before the hand-over, and to the hand-over before the fixed element.
    for (const BookElement& book : action.books) {
        if (book.button == index) {
            openBook(action, book, {});
            return;
        }
    }
    for (const startpages::HandOver& handOver : action.handOvers) {
        if (handOver.button == index) {
            handOverTo(handOver);
            return;
        }
    }
    for (const FixedElement& element : action.fixed) {
        if (element.button == index) {
            runFixed(element);
            return;
        }
    }
}

// Searches the given action's books alone: flows, hand-overs, fixed elements and the writes press
// makes on every press are left out. The caller must therefore pass the action that holds the book
// itself; an index without a book does nothing.
void LaunchEngine::openAtPage(const LaunchAction& action, qint16 index, const QString& pageCode) {
    for (const BookElement& book : action.books) {
        if (book.button == index) {
            openBook(action, book, pageCode);
            return;
        }
    }
}

void LaunchEngine::handOverTo(const startpages::HandOver& handOver) {
    // Set before the lookup and the press, so that a book opened by the other action sees it
    // unless that book writes its own value. It stays set even when the action is not found.
    if (handOver.invertedArchive)
        appState().edition.invertedArchive = *handOver.invertedArchive;
    const LaunchAction* action = startpages::findLaunchAction(QString::fromLatin1(handOver.action));
    if (action == nullptr) {
        qCWarning(lcLauncher) << "The launch action" << handOver.action << "is not available";
        return;
    }
    // Goes through the whole of press again, with the index the other action uses, so its flows
    // and further hand-overs count too. Tables must not hand over in a circle, because nothing
    // here ends one.
    press(*action, handOver.index);
}

void LaunchEngine::openBook(const LaunchAction& action, const BookElement& book, const QString& pageCode) {
    writeBeforeCheck(action, book);
    // The disc check needs the values written just before it. Cancelling ends the opening here,
    // with those values left in the state and the rest of the layout, the learner window and the
    // page window untouched.
    if (checkDisc(action.discCheck) == core::CourseDisc::Cancelled) {
        qCInfo(lcLauncher) << "Book" << appState().edition.bookCode
                           << "not opened: the disc prompt was cancelled";
        return;
    }
    // The learner window once a run; the book opens however it was closed, for the learner
    // then current.
    if (book.learnerWindowOnce && !appState().userFormShown) {
        chooseLearner();
        // Set here as well as in chooseLearner, which leaves the flag alone when no learner was
        // chosen. Without this line, a window closed without a choice would come back with the
        // next such book.
        appState().userFormShown = true;
    }
    writeAfterCheck(action, book);
    if (action.stopsLogoTimer)
        startPage_.stopLogoAnimation();
    // An empty page code, the default press relies on, opens the book at the first page that
    // writeAfterCheck has set.
    if (pageCode.isEmpty())
        services_.neighbours.pageWindow.showPageWindow();
    else
        services_.neighbours.pageWindow.showPageWindowAtPage(pageCode);
    changeLetterAfterShow(action);
}

// A learner chosen counts as the learner window of the run.
void LaunchEngine::chooseLearner() {
    // No choice leaves both the current learner and the once-a-run flag as they were. A learner
    // picked through the SelectLearner element thus also spares the learner window when a book is
    // opened later.
    const std::optional<QString> chosen = services_.neighbours.learners.showFormUser();
    if (!chosen)
        return;
    appState().currentUser = *chosen;
    appState().userFormShown = true;
    qCInfo(lcLauncher) << "The current learner is" << *chosen;
}

int LaunchEngine::checkDisc(DiscCheck check) {
    switch (check) {
        case DiscCheck::CourseDisc: return services_.disc.ensureCourseDisc(kStyleOkCancelClose);
        case DiscCheck::BookDisc: return services_.disc.findBookDisc(kStyleOkCancelClose);
        case DiscCheck::None: break;
    }
    // An action without a check reports the disc as found, so openBook has a single result to test
    // for, Cancelled; any other result lets the book open.
    return core::CourseDisc::FoundAtOnce;
}

void LaunchEngine::runFixed(const FixedElement& element) {
    // A site listed for the running pack takes the place of the command, whichever command that
    // is, so it has to be looked up before the switch.
    if (const std::optional<core::WebSite> site = siteOfPack(element)) {
        services_.neighbours.mediaViewers.navigateToUrl(core::webSite(*site));
        return;
    }
    switch (element.command) {
        case FixedCommand::About: services_.neighbours.launcherWindows.showFormAbout(); break;
        case FixedCommand::HelpPicture:
            services_.neighbours.mediaViewers.showFormHelp(element.argument);
            break;
        case FixedCommand::HelpMovie: services_.neighbours.mediaViewers.showFormHelpMovie(); break;
        case FixedCommand::WebSite:
            services_.neighbours.mediaViewers.navigateToUrl(core::webSite(element.site));
            break;
        case FixedCommand::Products: services_.neighbours.launcherWindows.showFormProducts(); break;
        case FixedCommand::Minimize: startPage_.minimize(); break;
        case FixedCommand::Exit: exitProgram(element.questionFromMessageTexts); break;
        case FixedCommand::ProgramExit:
            // The core's exit alone: the display mode stays and the start page is not
            // unloaded first.
            if (askExitQuestion())
                services_.exit.exitProgram();
            break;
        case FixedCommand::SelectLearner: chooseLearner(); break;
        case FixedCommand::Nothing: break;
        case FixedCommand::GrammarProgram:
            // An empty function cannot be called, so the element only logs until setGrammarProgram
            // has supplied one.
            if (grammarProgram_)
                grammarProgram_();
            else
                qCWarning(lcLauncher) << "The grammar program cannot be started here";
            break;
    }
}

void LaunchEngine::closeRequest(const LaunchAction* pressed) {
    if (pressed != nullptr) {
        // Follows the flow as press does, so that closing the window and pressing the exit element
        // lead to the same exit. The writes press makes on every press are not made here.
        const LaunchAction& action = flowOf(*pressed);
        for (const FixedElement& element : action.fixed) {
            // The first of either kind in table order decides: with Minimize, ProgramExit and Exit
            // in that order, ProgramExit runs and the display mode is not restored.
            if (element.command == FixedCommand::Exit || element.command == FixedCommand::ProgramExit) {
                runFixed(element);
                return;
            }
        }
    }
    exitProgram();
}

bool LaunchEngine::askExitQuestion(bool fromMessageTexts) {
    const int number = kExitQuestion + kLanguageOffset;
    // The course's text is used only when it is asked for and the service is present; otherwise
    // the program's own string of the same number, 147 + 0 = 147, is shown.
    const QString question = fromMessageTexts && services_.getMessageText ? services_.getMessageText(number)
                                                                          : core::loadResString(number);
    // Only the answer 1 counts as OK; any other result keeps the program running.
    return services_.messages.showMessageForm({question, kStyleOkCancelClose, false, 0, QString()}) == 1;
}

void LaunchEngine::exitProgram(bool questionFromMessageTexts) {
    if (!askExitQuestion(questionFromMessageTexts))
        return;
    // Everything from here on follows the OK, so a declined question leaves the program as it was.
    // The exit comes last, since the display mode and the start page have to be dealt with before
    // it.
    appState().edition.resourceDllHandle.reset();
    services_.displayModes.restoreDisplayMode();
    startPage_.unloadForm();
    services_.exit.exitProgram();
}

}  // namespace launcher
