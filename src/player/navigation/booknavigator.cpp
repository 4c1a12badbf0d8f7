/*
 * Turns page codes and clicks into a book position and keeps the tabs, page buttons and captions
 * that go with it. Moves that name a page by its code go through setCurrentUnitLessonPartAndPage,
 * which rebuilds the tabs, then the page buttons, then lets setPagebutton have the host show the
 * page. A page button, or another lesson-part tab of the same unit, takes a shorter way and keeps
 * the tabs. The steps hand values on through the program-wide state and the PageContext, so their
 * order matters: unit and lesson part must be set before a page code is built.
 */
#include "player/navigation/booknavigator.h"

#include <algorithm>

#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveindex.h"
#include "coursedata/book/lessonparts.h"
#include "platform/text/texttrim.h"
#include "player/logging.h"
#include "player/navigation/unitnavigation.h"
#include "player/pagecontext.h"

namespace player {
namespace {

// Blanks at the ends and letter case do not count: " x1 " equals "X1".
bool sameText(const QString& a, const QString& b) {
    return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive) == 0;
}

core::AppState& state() {
    return core::appState();
}

bool designMode() {
    return state().modes.designMode;
}

}  // namespace

// Both are held as references, so they must outlive the navigator.
BookNavigator::BookNavigator(PageContext& context, NavigatorHost& host) : context_(context), host_(host) {
}

QStringList BookNavigator::pageNames() const {
    if (designMode())
        return context_.designFiles;
    QStringList names;
    names.reserve(context_.pictureIndex.size());
    for (const coursedata::PictureIndexEntry& entry : context_.pictureIndex.entries())
        names.append(platform::trimSpaces(entry.name));
    return names;
}

// Index 0 falls back to the template tab, which keeps the last known first tab, so a unit without
// tabs still has a letter for its page codes. Other indexes out of range give an empty tag.
QString BookNavigator::tabTag(int index) const {
    if (index >= 0 && index < static_cast<int>(tabs_.size()))
        return tabs_[index].tag;
    return index == 0 ? templateTab_.tag : QString();
}

// With book code "X1", unit code "U03", tab "L" and three page digits, index 4 gives "X1U03L005";
// index -1 gives page "000".
QString BookNavigator::pageCodeOf(int index) const {
    const core::AppState& s = state();
    // A page button's caption is its position + 1, also for a button the lesson part lacks.
    return s.edition.bookCode + s.book.unitCode + tabTag(s.book.currentLessonPart).trimmed() +
           padNumber(index + 1, s.book.pageDigits);
}

// The first part with this letter decides. The comparison is exact, so the tag must come in
// trimmed; an unknown letter counts as not HTML.
bool BookNavigator::isHtmlPart(const QString& tag) const {
    for (const core::LessonPart& part : state().book.lessonParts) {
        if (part.letter == tag)
            return part.htmlPages == 1;
    }
    return false;
}

void BookNavigator::setCurrentUnitLessonPartAndPage(const QString& tag, int hScrollValue, int vScrollValue,
                                                    bool add2Stack) {
    core::AppState& s = state();
    const coursedata::PageCodeLayout widths = layout();
    // Holds the code as it was passed in; setPagebutton replaces it with the padded page code only
    // when the page goes into the history.
    context_.currentPageCode = tag;
    host_.checkTextBoxAnswerCavFile();

    // The lesson parts that have pages in the code's unit, one tab each in table order.
    const QStringList names = pageNames();
    coursedata::openLessonPartsOfUnit(s.book.lessonParts, names, tag, widths,
                                      designMode() && s.edition.openPartO);
    tabs_.clear();
    for (const coursedata::LessonPartTab& part : coursedata::lessonPartTabs(s.book.lessonParts))
        tabs_.push_back({part.caption, part.tag});
    if (!tabs_.empty())
        templateTab_ = tabs_.front();
    ++tabsGeneration_;

    s.book.unitCode = coursedata::unitCodeOfPage(tag, widths);

    const QString letter = coursedata::lessonLetterOfPage(tag, widths);
    // A letter that has no tab falls back to the first tab.
    int found = 0;
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
        if (sameText(tabs_[i].tag, letter)) {
            found = i;
            break;
        }
    }
    context_.selectedTab = found;
    setTabButton(found, names);

    // The page field counts from 1 and the position from 0, so "003" becomes 2. A field without
    // digits reads as 0 and becomes -1.
    s.book.currentPage = static_cast<qint16>(leadingNumber(coursedata::pageFieldOfPage(tag, widths)) - 1);
    // Lets the window show the new tabs and buttons before the page itself is fetched.
    host_.navigationChanged();
    setPagebutton(s.book.currentPage, add2Stack);
    // finishPage sets both scroll values to 0, so the wanted position has to come after
    // setPagebutton.
    host_.setScrollValues(hScrollValue, vScrollValue);

    // The updates from here on read the new unit, tabs, buttons and page, so they must follow the
    // steps above.
    updateUnitCaption();
    host_.restartUnitAnimation();
    updateCheckAnswers();
    updateVoiceWords();
    checkTag();
    host_.navigationChanged();
}

void BookNavigator::setTabButton(int index) {
    setTabButton(index, pageNames());
}

// Goes through the names once and adds a button for each page whose unit and lesson letter match.
// The caption counts the matches so far and is not read from the name. The unit code must be set
// before the call.
void BookNavigator::setTabButton(int index, const QStringList& names) {
    core::AppState& s = state();
    const coursedata::PageCodeLayout widths = layout();
    s.book.currentLessonPart = static_cast<qint16>(index);
    pageButtons_.clear();
    const QString tag = tabTag(index).trimmed();
    const bool design = designMode();
    for (const QString& name : names) {
        if (!sameText(coursedata::unitCodeOfPage(name, widths), s.book.unitCode) ||
            !sameText(coursedata::lessonLetterOfPage(name, widths), tag))
            continue;
        const QString kind = name.right(3).toUpper();
        // Outside design mode a name with any other ending keeps this tag, which at this point
        // still comes from an earlier build's first button.
        QString buttonTag = templatePage_.tag;
        if (kind == u"JPG")
            buttonTag = QStringLiteral("jpg");
        else if (kind == u"HTM")
            buttonTag = QStringLiteral("htm");
        else if (design)
            continue;  // only pictures and HTML pages are pages of the author's folder
        // Index names that start with "1" get no button; in design mode they do.
        if (!design && name.startsWith(u'1'))
            continue;
        const QString number = QString::number(pageButtons_.size() + 1);
        pageButtons_.push_back({number, QStringLiteral("Page ") + number, buttonTag});
    }
    // Left alone when the new list is empty, so setPagebutton still has a tag for an index without
    // a button.
    if (!pageButtons_.empty())
        templatePage_ = pageButtons_.front();
    comboPageNumbers_.clear();
    if (design) {
        // The box offers page 1 even when the folder has no page for this lesson part.
        const int count = std::max<int>(1, static_cast<int>(pageButtons_.size()));
        for (int i = 1; i <= count; ++i)
            comboPageNumbers_.append(QString::number(i));
    }
    ++pageButtonsGeneration_;
}

// Shows a page in two host calls with state changes around them: the current page is stored before
// showPage, the pressed button before finishPage. The index may lie outside the buttons; the
// request then carries the template button's tag.
void BookNavigator::setPagebutton(int index, bool add2Stack) {
    core::AppState& s = state();
    host_.ensureCourseDisc();

    PageRequest request;
    request.pageIndex = index;
    request.pageCode = pageCodeOf(index);
    request.buttonTag = index >= 0 && index < static_cast<int>(pageButtons_.size()) ? pageButtons_[index].tag
                                                                                    : templatePage_.tag;
    request.htmlPart = !designMode() && isHtmlPart(tabTag(s.book.currentLessonPart).trimmed());

    s.book.currentPage = static_cast<qint16>(index);
    host_.showPage(request);

    if (add2Stack) {
        // The recorded code is the page's own code, padded to the book's page digits.
        context_.history.record(request.pageCode);
        context_.currentPageCode = request.pageCode;
        // Reads the history position, so it must follow record. Without add2Stack the history
        // moves refresh these buttons themselves.
        checkNavigationButton();
    }
    context_.selectedPageButton = index;
    host_.finishPage(request);
    host_.navigationChanged();
}

// The open edit box belongs to the page being left, so it is stored before setPagebutton changes
// the page.
void BookNavigator::cmdPageNumberClick(int index) {
    host_.storeOpenEditBox();
    host_.checkTextBoxAnswerCavFile();
    context_.selectedPageButton = index;
    setPagebutton(index, true);
    updateCheckAnswers();
    checkTag();
    host_.navigationChanged();
}

// A tab leads to the online page ("O", when the edition opens it), to the next-unit move (the
// start tab) or to the first page of its lesson part. The start tab is recognised by its caption,
// which must match the first lesson part's name or, in editions that allow it, that part's
// caption. It acts even when already selected; another selected tab opens nothing.
void BookNavigator::cmdTabClick(int index) {
    const core::AppState& s = state();
    const QString tag = tabTag(index);
    if (tag == u"O" && s.edition.openPartO) {
        host_.setOnlinePage();
        pageButtons_.clear();
        ++pageButtonsGeneration_;
        // No page button is pressed while the online page is shown.
        context_.selectedPageButton = -1;
        context_.selectedTab = index;
    } else {
        const QString caption = coursedata::getCaption(s.book.lessonParts, tag).toUpper();
        bool startTab = false;
        if (!s.book.lessonParts.empty()) {
            const core::LessonPart& first = s.book.lessonParts.front();
            startTab =
                caption == first.name.toUpper() ||
                (core::currentEditionBehaviour().startTabByCaption && caption == first.caption.toUpper());
        }
        if (index != context_.selectedTab || startTab) {
            context_.selectedTab = index;
            // From the unit page the next unit is the book's first one.
            if (startTab) {
                buttonUnitnavigatorClick(2);
            } else {
                // Sets the current lesson part, from which the page click below builds its code.
                setTabButton(index);
                context_.selectedPageButton = 0;
                cmdPageNumberClick(0);
            }
        }
    }
    host_.storeOpenEditBox();
    host_.navigationChanged();
}

void BookNavigator::openPage(const QString& pageCode) {
    setCurrentUnitLessonPartAndPage(pageCode, 0, 0, true);
}

void BookNavigator::buttonUnitnavigatorClick(int index) {
    core::AppState& s = state();
    host_.storeOpenEditBox();
    if (index == 1) {
        s.book.unitCode = coursedata::unitPageCode(core::getCurrentBookLetter(), s.book.unitDigits);
        // Passing values: openPage sets both again from the code, where page 1 becomes position 0.
        s.book.currentLessonPart = 1;
        s.book.currentPage = 1;
        const QString letter = s.book.lessonParts.empty() ? QString() : s.book.lessonParts.front().letter;
        openPage(s.edition.bookCode + s.book.unitCode + letter + padNumber(1, s.book.pageDigits));
    } else if (index == 0 || index == 2) {
        unitNavigatorMove(index == 2);
    }
    context_.selectedPageButton = 0;
    context_.selectedTab = 0;
    host_.navigationChanged();
}

void BookNavigator::unitNavigatorMove(bool forward) {
    core::AppState& s = state();
    const QString remembered = s.book.unitCode;
    QString unit = forward ? getNextUnit() : getPrevUnit();
    // At either end the look-up returns the unit it was given, such as "20" in a book of 20 units,
    // so the two codes match.
    if (u'U' + unit == remembered)
        return;  // no unit that way: nothing is shown
    const core::EditionSetup& e = s.edition;
    // Edition 11's filtered book "F3" leaves out units 13 and 14. Not a column of the edition
    // table: it is a fact of one book's content (that book, those packs, those units), not a
    // behaviour the edition chooses.
    if (e.editionId == 11 && e.bookCode.compare(QStringLiteral("F3"), Qt::CaseInsensitive) == 0 &&
        (e.packNumber == 6 || e.packNumber == 7) && e.filterContent) {
        // Going on from 12 yields 13, which becomes 15; going back from 15 yields 14, which
        // becomes 12.
        if (forward && unit == u"13")
            unit = QStringLiteral("15");
        else if (!forward && unit == u"14")
            unit = QStringLiteral("12");
    }
    // A unit is entered at page 1 of lesson part "L"; if it has no such tab, its first tab is
    // taken.
    openPage(e.bookCode + u'U' + unit + u'L' + padNumber(1, s.book.pageDigits));
}

// The prefix is cut off first: with a prefix length of 1 and two digits, "U03" is looked up as
// "03".
QString BookNavigator::getNextUnit() const {
    const core::BookLayout& book = state().book;
    return player::getNextUnit(book.unitCode.mid(book.unitPrefixLength, book.unitDigits),
                               UnitRange::current());
}

QString BookNavigator::getPrevUnit() const {
    const core::BookLayout& book = state().book;
    return player::getPrevUnit(book.unitCode.mid(book.unitPrefixLength, book.unitDigits),
                               UnitRange::current());
}

// The history has already moved when the page opens, so add2Stack is false: recording the page
// would drop the entries ahead of it. setPagebutton then leaves the history buttons alone, so they
// are refreshed here.
void BookNavigator::cmdPrevClick() {
    if (const std::optional<QString> code = context_.history.back())
        setCurrentUnitLessonPartAndPage(*code, 0, 0, false);
    checkNavigationButton();
    host_.navigationChanged();
}

void BookNavigator::cmdNextClick() {
    if (const std::optional<QString> code = context_.history.forward())
        setCurrentUnitLessonPartAndPage(*code, 0, 0, false);
    checkNavigationButton();
    host_.navigationChanged();
}

// The numbering runs against the unit navigator's: here 0 goes forward and 2 back, there 0 is the
// previous unit and 2 the next.
void BookNavigator::buttonNavigateClick(int index) {
    if (index == 0)
        cmdNextClick();
    else if (index == 1)
        buttonUnitnavigatorClick(1);
    else if (index == 2)
        cmdPrevClick();
    host_.storeOpenEditBox();
}

void BookNavigator::comboPageNumberClick(int listIndex) {
    cmdPageNumberClick(listIndex);
}

// The box text is rewritten here only when the number had to be moved into the book's range;
// updateUnitCaption may set it again once the page is open.
void BookNavigator::textUnitNumberEnter(const QString& boxText) {
    const core::AppState& s = state();
    const TypedUnit typed = typedUnit(boxText, UnitRange::current());
    if (typed.boxText)
        unitNumberText_ = typed.boxText;
    openPage(s.edition.bookCode + u'U' + typed.unitField + u'L' + padNumber(1, s.book.pageDigits));
}

// A text that gives no page leaves the current page as it is.
void BookNavigator::textPageNumberEnter(const QString& boxText) {
    const std::optional<QString> code = typedRunningPage(boxText, state().edition.bookCode, layout());
    if (code)
        openPage(*code);
}

// A "_GO" link counts as handled even when its code does not fit this book, so the browser does
// not follow it either. The code is checked first because openPage cuts it up by position.
bool BookNavigator::webBrowserBeforeNavigate(const QString& url) {
    if (isBackLink(url)) {
        cmdPrevClick();
        return true;
    }
    const std::optional<QString> code = pageCodeOfGoLink(url);
    if (!code)
        return false;
    if (isPageCodeOfBook(*code, layout()))
        openPage(*code);
    else
        qCWarning(lcPlayer) << "A link names no page of this book:" << url;
    return true;
}

// The unit page returns early, so the skin-style rule for the number box applies to the other
// units only. Where neither rule holds, the box keeps its last text.
void BookNavigator::updateUnitCaption() {
    core::AppState& s = state();
    if (coursedata::isUnitPageField(s.book.unitCode.mid(s.book.unitPrefixLength), s.book.unitDigits)) {
        unitCaption_ =
            coursedata::unitCaption(s.book.unitCode.mid(s.book.unitPrefixLength), s.book.unitDigits);
        if (core::currentEditionBehaviour().unitPageZeroesUnitNumber)
            unitNumberText_ = QStringLiteral("0");
        return;
    }
    unitCaption_ = coursedata::unitCaption(s.book.unitCode.right(s.book.unitDigits), s.book.unitDigits);
    if (s.edition.skinStyle == 1)
        unitNumberText_ = coursedata::currentUnitField(s.book.unitCode);
}

// Outside design mode the button needs a content entry named after the page. A name over 12
// characters is also tried cut to 12: "X1U03L005.can" has 13, so "X1U03L005.ca" is looked up too.
void BookNavigator::updateCheckAnswers() {
    const core::AppState& s = state();
    if (designMode()) {
        checkAnswersVisible_ = true;
        return;
    }
    const QString name = pageCodeOf(s.book.currentPage) + QStringLiteral(".can");
    checkAnswersVisible_ =
        host_.contentEntryExists(name) || (name.size() > 12 && host_.contentEntryExists(name.left(12)));
}

// Builds one string with a slash after each entry, such as "Tab Words/Page 1/Page 2/". With voice
// commands unavailable or off, the host is not called.
void BookNavigator::updateVoiceWords() {
    const core::ModeSwitches& modes = state().modes;
    if (!modes.voiceCommandAvailable || !modes.voiceCommandOn)
        return;
    QString words;
    for (const Tab& tab : tabs_)
        words += QStringLiteral("Tab ") + tab.caption.trimmed() + u'/';
    for (const PageButton& page : pageButtons_)
        words += QStringLiteral("Page ") + page.caption.trimmed() + u'/';
    host_.setTabPageWords(words);
}

// Looks up currentPageCode, so it must run after the page has changed.
void BookNavigator::checkTag() {
    bookmarked_ = !host_.bookmarkName(context_.currentPageCode).isEmpty();
}

// An empty history has position -1 and last index -1, which turns both directions off. The
// unit-page button is off while the unit page's own code is current.
void BookNavigator::checkNavigationButton() {
    const core::BookLayout& book = state().book;
    const PageHistory& history = context_.history;
    historyButtons_.back = history.position() > 0;
    historyButtons_.forward = history.position() != history.lastIndex();
    historyButtons_.unitPage =
        book.unitCode != coursedata::unitPageCode(core::getCurrentBookLetter(), book.unitDigits);
}

coursedata::PageCodeLayout BookNavigator::layout() const {
    return coursedata::PageCodeLayout::of(core::appState().book);
}

// The upper bound is the lesson part table, not the row of tabs built from it.
bool BookNavigator::lessonPartShown() const {
    return context_.selectedTab >= 0 &&
           context_.selectedTab < static_cast<int>(core::appState().book.lessonParts.size());
}

}  // namespace player
