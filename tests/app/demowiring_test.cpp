// What the page window, the start page, the page editor and the other windows ask of the movie
// and viewer windows, and what the page window opens in its neighbours, in the real program on
// the demo course: each ask, made the way its caller makes it, reaches the built window (never
// the stand-in's "not available yet"). Each window is closed as soon as it is shown.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QUrl>
#include <functional>

#include "core/editions/makerwebsite.h"
#include "demorun.h"
#include "dictionary/window/articleview.h"
#include "dictionary/window/formvelmoradic.h"
#include "launcher/startpage/formselectbook.h"
#include "learners/settings/formsettings.h"
#include "movies/flip/formflip.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/roleplay/formroleplaystart.h"
#include "movies/roleplay/movieroleplay.h"
#include "movies/viewers/formhelp.h"
#include "platform/files/winpath.h"
#include "player/skins/skintables.h"
#include "player/toolbar/toolbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "support/waiting.h"

namespace {

using namespace demotest;

// Notes every window the program shows through the subsystems' hooks and closes it; the
// learner window keeps the built-in learner. `during` runs in a window of that name before it
// closes (a link followed in the dictionary, the settings' help).
class WindowWatch {
public:
    // One hook serves all seven window subsystems, so whichever of them shows a window, it ends up
    // in shown(). The hook and the URL opener both capture `this`, so the watch must stay at its
    // address while the program can still show windows or open addresses.
    explicit WindowWatch(app::ProgramSetup& program) {
        const auto hook = [this](QWidget& window) { shown(window); };
        program.movieWindows().setShownHook(hook);
        program.mediaViewers().setShownHook(hook);
        program.dictionaryWindows().setShownHook(hook);
        program.learnerWindows().setShownHook(hook);
        program.startPageWindows().setShownHook(hook);
        program.rolePlayWindows().setShownHook(hook);
        program.pronunciationWindows().setShownHook(hook);
        // Addresses are noted instead of being handed to a browser. The return value plays the
        // desktop's answer: only the host refused.invalid gets false, which is what brings up the
        // "cannot be opened" box in the ask for that address.
        program.mediaViewers().setUrlOpener([this](const QUrl& url) {
            reached << QStringLiteral("[browser] ") + url.toString();
            return url.host() != QLatin1String("refused.invalid");
        });
    }

    // Window names and "[browser] " addresses in the order they came. The test's loop empties it
    // before each ask.
    QStringList reached;
    // Keyed by the window's object name and looked up each time a window is shown, so entries may
    // be added or erased after the hooks are installed. An entry stays in force for every later
    // window of that name until it is erased.
    std::map<QString, std::function<void(QWidget&)>> during;

private:
    void shown(QWidget& window) {
        const QString name = window.objectName();
        // Returning before the name is noted keeps the learner window out of `reached`, so no ask
        // has to list it.
        if (auto* users = qobject_cast<learners::FormUser*>(&window)) {
            users->myButtonsClick(2);
            return;
        }
        reached << name;
        // find() rather than operator[], which would insert an empty function for every unknown
        // name, and calling that throws. The action may itself open a window, which enters shown()
        // again before this call has finished.
        if (const auto action = during.find(name); action != during.end())
            action->second(window);
        // The movie players and the details window are left through their own button handlers;
        // every other window type gets a plain close(). This also runs after an action that has
        // already pressed something in the window.
        if (auto* movie = qobject_cast<movies::MoviePlayerWindow*>(&window))
            movie->myButtonsClick(3);
        else if (auto* details = qobject_cast<learners::FormSendInfo*>(&window))
            details->cmdCancelClick();
        else
            window.close();
    }
};

// Runs a table of asks, in order, against one running program. The watch and its actions are in
// place before start(), so windows shown from the very beginning are caught. Later asks use the
// page window and the page objects that an earlier ask found, so the rows cannot be reordered
// freely.
TEST(DemoWiring, EveryAskReachesItsBuiltWindow) {
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    WindowWatch watch(program);
    // Emits the view's own signal, as a followed link would, so the address travels through the
    // dictionary window's handling to the URL opener. Both asks that open this dictionary get the
    // address for this reason.
    watch.during[QStringLiteral("FormVelmoraDic")] = [](QWidget& window) {
        bool cancel = false;
        emit qobject_cast<dictionary::FormVelmoraDic*>(&window)->webBrowser1()->beforeNavigate(
            QStringLiteral("http://www.example.com/word"), cancel);
    };
    watch.during[QStringLiteral("FormSettings")] = [](QWidget& window) {
        qobject_cast<learners::FormSettings*>(&window)->cmdHelpClick();
    };
    // The help element's picture shows and scrolls.
    int helpScrolledTo = -1;
    watch.during[QStringLiteral("FormHelp")] = [&](QWidget& window) {
        auto* help = qobject_cast<movies::FormHelp*>(&window);
        // Without a picture or a scroll range the result stays at -1, so the check for 50 after
        // the loop fails rather than being skipped.
        if (help->helpPicture().isNull() || help->vScroll1().max() <= 0)
            return;
        help->mouseWheel(-1);
        helpScrolledTo = help->scrollValue();
    };
    // The Flip button leafs through the lesson part's pages of the book with an animated turn.
    QStringList flipPages;
    int flipCurrentAfterTurn = -1;
    watch.during[QStringLiteral("FormFlip")] = [&](QWidget& window) {
        auto* flip = qobject_cast<movies::FormFlip*>(&window);
        flipPages = flip->album().pages();
        // width() - 1 is the last pixel column inside the window, so the click lands on the
        // right-hand edge.
        flip->clickAt(flip->width() - 1);
        // turning() has to be true straight after the click: a page change without animation ends
        // the && at once and leaves -1 as the result. Only then is the end of the turn awaited,
        // and a turn that never ends within the wait also gives -1.
        const bool turned = flip->turning() && testsupport::waitFor([&] { return !flip->turning(); });
        flipCurrentAfterTurn = turned ? flip->album().current() : -1;
    };
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    // The tutorial question must have come and gone before the loop starts, or its text could turn
    // up among the first ask's boxes.
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.shown.contains(kTutorialQuestion); }));
    // These three are filled by the ask that opens the first book. The table's lambdas capture
    // them by reference and so see the later values; asks placed before that row must not use
    // them.
    player::FormMain* page = nullptr;
    const coursedata::PageObject* film = nullptr;
    const coursedata::PageObject* rolePlay = nullptr;
    // `during` for one ask only.
    const auto askWhile = [&](const QString& window, std::function<void(QWidget&)> action,
                              const std::function<void()>& ask) {
        // Replaces any standing action for that window, and the erase below removes it altogether,
        // so this is not for names that have a permanent entry, such as FormSettings. The window
        // must be shown before ask() returns, since the action is gone afterwards.
        watch.during[window] = std::move(action);
        ask();
        watch.during.erase(window);
    };
    // The page window's neighbours: the one set the program gives the start page too.
    const auto neighbours = [&]() -> const contracts::Neighbours& { return page->neighbours(); };

    // The expected list holds window names and addresses first and box texts last, whatever order
    // they appeared in, because the loop appends the boxes to the watch's list.
    struct Ask {
        const char* caller;
        std::function<void()> ask;
        QStringList reached;  // windows by name, "[browser] " addresses, or the box's text
    };
    // Built as a file URL and turned to text with toString(), the same way the URL opener notes an
    // address, so the two strings can be compared directly.
    const QString settingsHelp =
        QUrl::fromLocalFile(platform::resolvePath(core::appState().paths.tempFolder) +
                            QStringLiteral("Settings.htm"))
            .toString();
    const Ask asks[] = {
        {"start page: the help-movie element, the demo having none",
         [&] { startPage->buttonPushClick(5); },
         {QStringLiteral("This course has no help movie:\r\n" DEMO_COURSE_ROOT "123.tzh/MPG/Help10.wmv")}},
        {"start page: the web-site element",
         [&] { startPage->buttonPushClick(6); },
         {QStringLiteral("[browser] ") + QUrl(core::makerWebSite()).toString()}},
        {"start page: the first book opens the page window",
         [&] {
             startPage->buttonPushClick(0);
             page = waitForPageWindow();
             ASSERT_NE(page, nullptr);
             // The objects are looked up right after this call with no wait, so it must have
             // loaded the page by the time it returns. The film and role-play asks further down
             // all rely on this page being open.
             page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
             film = firstOfType(page->context().document.objects(), coursedata::PageObjectType::Movie);
             ASSERT_NE(film, nullptr);
             rolePlay = firstOfType(page->context().document.objects(), coursedata::PageObjectType::RolePlay);
             ASSERT_NE(rolePlay, nullptr);
         },
         {}},
        {"film object, plain click: the older player",
         [&] { clickObject(*page, *film); },
         {"FormPlayMovieWMP"}},
        {"film object, click with Shift: the newer player",
         [&] { clickObject(*page, *film, Qt::ShiftModifier); },
         {"FormPlayMovieWMP2"}},
        {"a page's Flash link",
         [&] { neighbours().movies.showFlashPlayer(QStringLiteral("Swf\\Intro.swf")); },
         {"FormFlashPlayer"}},
        {"start page: the help element",
         [&] { neighbours().mediaViewers.showFormHelp(QStringLiteral("Documnet")); },
         {"FormHelp"}},
        {"media path dialog: its help",
         [&] { neighbours().mediaViewers.showFormHelpMediaPath(); },
         {"FormHelpMediaPath"}},
        {"tool bar: the partner link",
         [&] { page->toolBar().buttonLinkKelvaroClick(); },
         {QStringLiteral("[browser] ") + QUrl(QString::fromLatin1(player::skin::PartnerWebSite)).toString()}},
        {"dictionary window: an external link",
         [&] { neighbours().dictionary.showDictionary(QString()); },
         {"FormVelmoraDic", "[browser] http://www.example.com/word"}},
        {"settings dialog: its help",
         [&] { neighbours().learners.showFormSettings(); },
         {"FormSettings", QStringLiteral("[browser] ") + settingsHelp}},
        {"a web address the desktop refuses",
         [&] { neighbours().mediaViewers.navigateToUrl(QStringLiteral("http://refused.invalid/")); },
         {"[browser] http://refused.invalid/",
          "The web address cannot be opened:\r\nhttp://refused.invalid/"}},
        {"tool bar: the dictionary button with the big dictionary",
         [&] {
             // The same button opens a different window depending on this global flag. It outlives
             // the ask, so the next row sets its flags itself instead of relying on what was left
             // behind.
             core::appState().edition.useBigDictionary = true;
             page->toolBar().buttonControlClick(2);
         },
         {"FormVelmoraDic", "[browser] http://www.example.com/word"}},
        {"tool bar: the dictionary button without it: the pop-up word dictionary",
         [&] {
             core::appState().edition.useBigDictionary = false;
             core::appState().edition.frenchCourse = false;
             page->toolBar().buttonControlClick(2);
         },
         {"FormDic"}},
        {"tool bar: the details button", [&] { page->toolBar().buttonControlClick(4); }, {"FormSendInfo"}},
        {"tool bar: the progress button",
         [&] { page->toolBar().buttonControlClick(5); },
         {"FormProgressCheck"}},
        {"page window: the Flip button",
         [&] { QTest::mouseClick(page->controls().cmdFlip, Qt::LeftButton); },
         {"FormFlip"}},
        {"page window: the Movie Game button",
         [&] { QTest::mouseClick(page->controls().cmdMovieGame, Qt::LeftButton); },
         {"FormMovieGame"}},
        {"script-line menu: Pronounce Check",
         [&] {
             const coursedata::PageObject* line = firstDialogueLine(*page);
             ASSERT_NE(line, nullptr);
             QAction* item = scriptLineMenuItem(*page, *line, QStringLiteral("Pronounce Check"));
             ASSERT_NE(item, nullptr);
             // The window is shown, noted and closed while trigger() runs. The removal below
             // reaches only boxes that are already up by then, and it keeps a machine without a
             // microphone from adding a text to the comparison.
             item->trigger();
             // Whether the machine has a microphone to listen on is not the wiring's business.
             boxes.shown.removeIf([](const QString& text) {
                 return text.startsWith(QStringLiteral("The sentence cannot be heard:"));
             });
         },
         {"FormSentencePronounce3"}},
        {"role-play object: the start window", [&] { clickObject(*page, *rolePlay); }, {"FormRolePlayStart"}},
        {"newer player: Start Role Play, the start window with the film's speakers",
         [&] {
             // The player is noted first, then its button is pressed while it is still open, which
             // gives the order "FormPlayMovieWMP2", "FormRolePlayStart".
             askWhile(
                 QStringLiteral("FormPlayMovieWMP2"),
                 [](QWidget& window) {
                     qobject_cast<movies::MoviePlayerWindow*>(&window)->rolePlay()->buttonRolePlayClick();
                 },
                 [&] { clickObject(*page, *film, Qt::ShiftModifier); });
         },
         {"FormPlayMovieWMP2", "FormRolePlayStart"}},
        {"role-play test object: Start in the start window opens the test window",
         [&] {
             // Moves on to another page, so the object is looked up afresh instead of using
             // `rolePlay`, which was found on D0U01L01. A film or role-play ask added after this
             // row would need its own page loaded first.
             page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
             const coursedata::PageObject* test =
                 firstOfType(page->context().document.objects(), coursedata::PageObjectType::RolePlay);
             ASSERT_NE(test, nullptr);
             askWhile(
                 QStringLiteral("FormRolePlayStart"),
                 [](QWidget& window) {
                     qobject_cast<movies::FormRolePlayStart*>(&window)->myButtonsClick(
                         movies::FormRolePlayStart::Start);
                 },
                 [&] { clickObject(*page, *test); });
         },
         {"FormRolePlayStart", "FormRolePlayTest1"}},
    };
    for (const Ask& ask : asks) {
        SCOPED_TRACE(ask.caller);
        watch.reached.clear();
        boxes.shown.clear();
        ask.ask();
        // A failed ASSERT inside an ask leaves only that lambda. Without this check the loop would
        // go on, and later asks would dereference a null page or object.
        if (HasFatalFailure())
            return;
        // Waits for the number of entries, not their content, so a wrong window ends the wait too
        // and the comparison below shows what came instead. The refused address needs two: one
        // address and one box. An empty expectation is met at once.
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return watch.reached.size() + boxes.shown.size() >= ask.reached.size(); }));
        EXPECT_EQ((watch.reached + boxes.shown).join(u'|').toStdString(),
                  ask.reached.join(u'|').toStdString());
    }
    // Collected by the FormHelp and FormFlip actions during the loop; -1 here means the picture
    // did not scroll or the page did not turn.
    EXPECT_EQ(helpScrolledTo, 50);
    // value() yields an empty string for an index past the end, so a list that is too short fails
    // the comparison instead of stopping the program.
    EXPECT_EQ(flipPages.value(0), QStringLiteral("D0U01L01.jpg"));
    EXPECT_EQ(flipPages.value(2), QStringLiteral("D0U02L01.jpg"));
    EXPECT_EQ(flipCurrentAfterTurn, 2);
}

}  // namespace
