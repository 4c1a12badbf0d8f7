// The demo course's page window full screen under a real window manager: the windows it opens,
// its notes among them, stand above it, where the learner sees them; and the start page's
// first-run question holds its "Don't show next time" row; a plain box of a short message shows
// its whole title. The program runs on an X server of the test's own (Xvfb) with openbox; both
// are started by this program's main (windowmanagermain.cpp), and every test fails, saying why,
// when they do not run.
#include "support/windowmanager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMargins>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "demorun.h"
#include "desktop/messages/systemmessageboxes.h"
#include "dictionary/window/dictionarywindows.h"
#include "learners/window/learnerwindows.h"
#include "movies/moviewindows.h"
#include "movies/roleplay/roleplaywindows.h"
#include "player/actions/messagepopups.h"
#include "skins/messageform/formmessage.h"
#include "support/waiting.h"
#include "windowmanagerrun.h"

namespace {

using namespace demotest;

using testsupport::fillsTheScreen;
using testsupport::hasTheFocus;
using testsupport::seenOnScreen;
using testsupport::standsAbove;

// The program on the demo course with Part One open full screen and focused under openbox.
class PageWindowUnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(windowManagerProblem().isEmpty()) << windowManagerProblem().toStdString();
        run_ = std::make_unique<DemoRun>();
        program_ = std::make_unique<app::ProgramSetup>(kEdition, run_->programFolder(), [] {});
        program_->messageBoxes().setAnswerHook([this](skins::FormMessage& box) {
            if (box.label1()->text() == kTutorialQuestion)
                box.myButtonsClick(2);
            else if (boxShown_)
                boxShown_(box);
            else
                box.myButtonsClick(0);
        });
        // The learner window before the book: closed with Exit, the learner staying "default".
        program_->learnerWindows().setShownHook([](QWidget& window) {
            if (auto* learners = qobject_cast<learners::FormUser*>(&window))
                learners->myButtonsClick(2);
        });
        ASSERT_TRUE(program_->start());
        auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
        ASSERT_NE(startPage, nullptr);
        page_ = openPartOne(*startPage);
        ASSERT_NE(page_, nullptr);
        ASSERT_TRUE(testsupport::waitFor([&] { return fillsTheScreen(*page_) && hasTheFocus(*page_); }));
    }
    void TearDown() override {
        program_.reset();
        run_.reset();
    }

    // Waits, while `window` is up, until it stands above the page window; then closes it.
    bool checkAboveThePage(QWidget& window, const std::function<void()>& close) {
        const bool above = testsupport::waitFor([&] { return standsAbove(window, *page_); });
        close();
        return above;
    }

    std::unique_ptr<DemoRun> run_;
    std::unique_ptr<app::ProgramSetup> program_;
    std::function<void(skins::FormMessage&)> boxShown_;
    player::FormMain* page_ = nullptr;
};

// The note on the unit page ("How to use this book") and the tip on Lesson 2 open above the
// full-screen page, on screen, and the page keeps the focus.
TEST_F(PageWindowUnderAWindowManager, TheNotesOpenAboveThePage) {
    for (const char* pageCode : {"D0UAAq01", "D0U01L02"}) {
        SCOPED_TRACE(pageCode);
        page_->setCurrentUnitLessonPartAndPage(QString::fromLatin1(pageCode), 0, 0, true);
        const coursedata::PageObject* note =
            firstOfType(page_->context().document.objects(), coursedata::PageObjectType::Message);
        ASSERT_NE(note, nullptr);
        clickObject(*page_, *note);
        QPointer<player::FormShowMsg> popup;
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return (popup = visibleWindow<player::FormShowMsg>("FormShowMsg")) != nullptr; }));
        EXPECT_TRUE(testsupport::waitFor([&] { return popup && standsAbove(*popup, *page_); }));
        EXPECT_TRUE(testsupport::waitFor([&] { return popup && seenOnScreen(*popup); }));
        EXPECT_TRUE(hasTheFocus(*page_));
        QTest::mouseClick(popup, Qt::LeftButton);  // a click closes it
        ASSERT_TRUE(testsupport::waitFor([] { return visibleWindow<QWidget>("FormShowMsg") == nullptr; }));
    }
}

// The program's message box and the learner, dictionary, film and role-play windows the page
// window opens stand above it while they are up.
TEST_F(PageWindowUnderAWindowManager, TheWindowsThePageOpensStandAboveIt) {
    QStringList above;
    const auto note = [&](QWidget& window, const std::function<void()>& close) {
        if (checkAboveThePage(window, close))
            above << window.objectName();
    };
    boxShown_ = [&](skins::FormMessage& box) { note(box, [&] { box.myButtonsClick(1); }); };
    const auto closeIt = [&](QWidget& window) { note(window, [&] { window.close(); }); };
    program_->learnerWindows().setShownHook(closeIt);
    program_->dictionaryWindows().setShownHook(closeIt);
    program_->movieWindows().setShownHook(closeIt);
    program_->rolePlayWindows().setShownHook(closeIt);

    player::PageWindowControls& c = page_->controls();
    for (int button : {3, 4, 5, 2}) {  // clear the page (a question), details, progress, dictionary
        skins::Button* control = c.buttonControl.at(button);
        ASSERT_NE(control, nullptr) << button;
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
    }
    page_->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    for (coursedata::PageObjectType type : {coursedata::PageObjectType::Movie, coursedata::PageObjectType::RolePlay}) {
        const coursedata::PageObject* object = firstOfType(page_->context().document.objects(), type);
        ASSERT_NE(object, nullptr);
        clickObject(*page_, *object);
    }
    EXPECT_EQ(above, (QStringList{"FormMessage", "FormSendInfo", "FormProgressCheck", "FormVelmoraDic",
                                  "FormPlayMovieWMP", "FormRolePlayStart"}));
}

// The product line's first-run question, as the start page asks it under the window manager:
// the box is on screen as it draws itself, and its "Don't show next time" row (the tick box and
// its whole caption) stands inside it, with room to its edges, clear of its buttons.
TEST(StartPageUnderAWindowManager, TheFirstRunBoxHoldsItsDontShowRow) {
    ASSERT_TRUE(windowManagerProblem().isEmpty()) << windowManagerProblem().toStdString();
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    int asked = 0;
    program.messageBoxes().setAnswerHook([&](skins::FormMessage& box) {
        if (box.label1()->text() != kTutorialQuestion) {
            box.myButtonsClick(0);
            return;
        }
        ++asked;
        EXPECT_TRUE(testsupport::waitFor([&] { return seenOnScreen(box); }));
        const QRect inside = box.rect().adjusted(4, 4, -4, -4);
        const QLabel* caption = box.labelShowNextTime();
        const QFontMetrics metrics(caption->font());
        EXPECT_TRUE(box.checkShowNextTime()->isVisible());
        EXPECT_TRUE(caption->isVisible());
        EXPECT_GE(caption->width(), metrics.horizontalAdvance(caption->text()));
        EXPECT_GE(caption->height(), metrics.height());
        for (const QWidget* part : {static_cast<const QWidget*>(box.checkShowNextTime()),
                                    static_cast<const QWidget*>(caption)}) {
            EXPECT_TRUE(inside.contains(part->geometry())) << part->objectName().toStdString();
            for (const skins::Button* button : box.myButtons()) {
                if (button->isVisible() && box.rect().intersects(button->geometry())) {
                    EXPECT_FALSE(button->geometry().intersects(part->geometry()))
                        << part->objectName().toStdString();
                }
            }
        }
        box.myButtonsClick(2);
    });
    program.learnerWindows().setShownHook([](QWidget& window) { window.close(); });
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(testsupport::waitFor([&] { return asked == 1; }));
}

// The window manager's frame around the window, as it told the X server (left, right, top,
// bottom): Qt's own notion of the frame may be one it took before the frame was made (a busy
// machine's window manager frames a window late) and never looked at again.
std::optional<QMargins> frameExtents(const QWidget& window) {
    static const QRegularExpression numbers(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch found =
        numbers.match(testsupport::xprop(window.winId(), {QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (!found.hasMatch())
        return std::nullopt;
    return QMargins(found.captured(1).toInt(), found.captured(3).toInt(), found.captured(2).toInt(),
                    found.captured(4).toInt());
}

// How much the window manager draws on a window's title bar (its title, the window's icon and
// its buttons): the pixels of the bar that stand out from the bar's own colour in their row.
qint64 inkOfTheTitleBar(const QWidget& window) {
    const std::optional<QMargins> extents = frameExtents(window);
    const int barHeight = extents ? extents->top() : 0;
    if (barHeight <= 0)
        return 0;
    const QRect frame = window.geometry().marginsAdded(*extents);
    const QImage bar = QGuiApplication::primaryScreen()
                           ->grabWindow(0, frame.x(), frame.y(), frame.width(), barHeight)
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    qint64 ink = 0;
    for (int y = 0; y < bar.height(); ++y) {
        std::map<QRgb, int> colours;
        for (int x = 0; x < bar.width(); ++x)
            ++colours[bar.pixel(x, y)];
        const QRgb ground =
            std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
        for (int x = 0; x < bar.width(); ++x) {
            const QRgb p = bar.pixel(x, y);
            const int apart =
                std::max({std::abs(qRed(p) - qRed(ground)), std::abs(qGreen(p) - qGreen(ground)),
                          std::abs(qBlue(p) - qBlue(ground))});
            ink += apart > 80 ? 1 : 0;
        }
    }
    return ink;
}

// The ink of the window's title bar once the window is up with the focus and the window manager
// has painted its bar (two looks a moment apart agree); nothing when it did not come so far.
std::optional<qint64> titleBarInk(QWidget& window) {
    const bool up = testsupport::waitFor(
        [&] { return testsupport::hasTheFocus(window) && testsupport::placedAsShown(window); });
    qint64 last = -1;
    qint64 now = 0;
    const bool settled = up && testsupport::waitFor([&] {
        testsupport::runEventsFor(100);
        now = inkOfTheTitleBar(window);
        return std::exchange(last, now) == now && now > 0;
    });
    if (!settled)
        std::cout << "the window: focused " << testsupport::hasTheFocus(window) << ", placed "
                  << testsupport::placedAsShown(window) << ", ink " << last << " then " << now << std::endl;
    return settled ? std::optional<qint64>(now) : std::nullopt;
}

// The plain system box of a short message ("No sound is open", the box a page sound that cannot
// be opened brings) under openbox, whose title bar holds the window's icon and three buttons:
// the box's title is shown whole, as on a wide window of the same title, not cut to "C…r".
TEST(PlainBoxUnderAWindowManager, AShortMessageKeepsItsTitleWhole) {
    ASSERT_TRUE(windowManagerProblem().isEmpty()) << windowManagerProblem().toStdString();
    desktop::SystemMessageBoxes boxes;
    const QString title = QApplication::applicationDisplayName();
    ASSERT_FALSE(title.isEmpty());
    QWidget wide;
    wide.setWindowTitle(title);
    wide.resize(600, 80);
    wide.show();
    const std::optional<qint64> whole = titleBarInk(wide);
    ASSERT_TRUE(whole.has_value());
    wide.hide();

    const struct {
        const char* box;
        std::function<void()> show;
    } rows[] = {
        {"the message box",
         [&] { boxes.msgBox(QStringLiteral("No sound is open"), core::msgbox::OkOnly, {}); }},
        {"the stand-in for the program's box",
         [&] {
             boxes.showMessageForm({QStringLiteral("No sound is open"), 1, false, 0, QString()});
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.box);
        std::optional<qint64> shown;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            look.stop();
            EXPECT_EQ(box->windowTitle(), title);
            shown = titleBarInk(*box);
            box->accept();
        });
        look.start(50);
        row.show();
        ASSERT_TRUE(shown.has_value());
        std::cout << row.box << ": title bar ink " << *shown << " of " << *whole << " on a wide window"
                  << std::endl;
        EXPECT_GE(*shown * 10, *whole * 9);
    }
}

}  // namespace
