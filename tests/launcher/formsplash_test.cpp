// The splash: its opacity pulse, its look and closing time per edition, the logo's shape, what
// closes it and whether its closing opens the start page.
#include "launcher/splash/formsplash.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "launcher/startpage/formselectbook.h"
#include "launcherfixture.h"
#include "platform/winlib/resourcelibrary.h"
#include "support/editionbehaviours.h"
#include "support/fixturelibrary.h"
#include "support/waiting.h"

using core::appState;
using launcher::SplashLook;
using launcher::SplashPulse;

namespace {

constexpr QRgb KeyColour = 0xFF00FF00;  // the logo's background, cut away
constexpr QRgb LogoColour = 0xFF2040C0;

// A 60 by 40 logo: a 20 by 10 block in the middle on the key colour.
QImage logoPicture() {
    QImage logo = testsupport::solidImage(60, 40, KeyColour);
    QPainter(&logo).fillRect(QRect(20, 15, 20, 10), QColor::fromRgb(LogoColour));
    return logo;
}

TEST(SplashPulseTest, StepsOfTenBetweenZeroAndTwoHundredFifty) {
    struct Row {
        SplashPulse from;
        SplashPulse to;
    };
    const Row rows[] = {
        {{0, false}, {10, false}},  {{240, false}, {250, false}}, {{250, false}, {250, true}},
        {{250, true}, {240, true}}, {{10, true}, {0, true}},       {{0, true}, {0, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from.alpha << (row.from.fadingOut ? " out" : " in"));
        const SplashPulse next = launcher::nextSplashPulse(row.from);
        EXPECT_EQ(next.alpha, row.to.alpha);
        EXPECT_EQ(next.fadingOut, row.to.fadingOut);
    }
    // A whole cycle fades in over 25 steps and out again, never past 250.
    SplashPulse pulse;
    int steps = 0;
    do {
        pulse = launcher::nextSplashPulse(pulse);
        ASSERT_GE(pulse.alpha, 0);
        ASSERT_LE(pulse.alpha, 250);
        ++steps;
    } while (!(pulse.alpha == 0 && !pulse.fadingOut));
    EXPECT_EQ(steps, 52);
    EXPECT_DOUBLE_EQ(launcher::splashOpacity(250), 250.0 / 255.0);
}

TEST(SplashShapeTest, TheKeyColourOfTheTopLeftPixelIsCutAway) {
    const QRegion shape = launcher::splashShape(logoPicture());
    EXPECT_EQ(shape.boundingRect(), QRect(20, 15, 20, 10));
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(59, 39)));
    EXPECT_TRUE(shape.contains(QPoint(30, 20)));
    EXPECT_TRUE(launcher::splashShape(QImage()).isEmpty());
}

class FormSplashTest : public launchertest::LauncherFixture {
protected:
    void useLibrary(bool withPictures) {
        testsupport::FixtureLibrary library;
        if (withPictures) {
            library.addPicture(QStringLiteral("RelvanoLogo"), logoPicture());
            library.addPicture(QStringLiteral("Persian"), testsupport::solidImage(120, 80, 0xFF808080));
        } else {
            library.addPicture(QStringLiteral("unrelated"), testsupport::solidImage(2, 2, 0xFF000000));
        }
        appState().edition.resourceDllHandle = library.open(workspace.filePath(QStringLiteral("splash.dll")));
        ASSERT_NE(appState().edition.resourceDllHandle, nullptr);
    }

    // A splash whose closing is recorded; it deletes itself as it closes.
    launcher::FormSplash* openSplash() {
        auto* splash = new launcher::FormSplash(pulse, [this](bool showStartPage) {
            ++closings;
            startPageAsked = showStartPage;
        });
        splash->formLoad();
        splash->show();
        return splash;
    }

    SplashPulse pulse;
    int closings = 0;
    bool startPageAsked = false;
};

TEST_F(FormSplashTest, TheLookTheClosingTimeAndTheStartPageFollowTheEdition) {
    struct Row {
        qint32 edition;
        qint16 pack;
        SplashLook look;
        int closeMs;
        QSize size;
        bool opensStartPage;
    };
    // The first edition with the logo is one of its own, not a product-line pack.
    const auto logo = testsupport::editionWith(&core::EditionBehaviour::splashShowsLogo);
    ASSERT_EQ(logo.code, core::PackCode::None);
    const Row rows[] = {
        {1, 0, SplashLook::Persian, 4000, {120, 80}, true},
        {10, 3, SplashLook::Persian, 4000, {120, 80}, true},
        {logo.editionId, 0, SplashLook::Logo, 8000, {60, 40}, true},
        {10, 6, SplashLook::Logo, 8000, {60, 40}, false},
        {10, 11, SplashLook::Logo, 8000, {60, 40}, false},
    };
    useLibrary(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "edition " << row.edition << " pack " << row.pack);
        testsupport::setEdition(row.edition, row.pack);
        closings = 0;
        launcher::FormSplash* splash = openSplash();
        EXPECT_EQ(splash->look(), row.look);
        EXPECT_EQ(splash->timer1().interval(), row.closeMs);
        EXPECT_TRUE(splash->timer1().isActive());
        EXPECT_EQ(splash->size(), row.size);
        EXPECT_EQ(splash->shape().isEmpty(), row.look == SplashLook::Persian);
        EXPECT_FALSE(splash->windowFlags() & Qt::WindowTitleHint);
        splash->timer1().start(1);
        ASSERT_TRUE(testsupport::waitFor([&] { return closings == 1; }));
        EXPECT_EQ(startPageAsked, row.opensStartPage);
    }
}

TEST_F(FormSplashTest, AClickEscOrAClickOnTheLogoClosesItOnce) {
    useLibrary(true);
    testsupport::editionWith(&core::EditionBehaviour::splashShowsLogo).run();
    const std::function<void(launcher::FormSplash&)> closers[] = {
        [](launcher::FormSplash& s) { QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(2, 2)); },
        [](launcher::FormSplash& s) { QTest::keyClick(&s, Qt::Key_Escape); },
        [](launcher::FormSplash& s) { QTest::mouseClick(&s.picMainSkin(), Qt::LeftButton, {}, QPoint(30, 20)); },
    };
    for (const auto& close : closers) {
        closings = 0;
        launcher::FormSplash* splash = openSplash();
        close(*splash);
        EXPECT_EQ(closings, 1);
        EXPECT_TRUE(startPageAsked);  // outside the product line the logo click opens the start page too
        EXPECT_TRUE(splash->isClosed());
        splash->formClick();
        EXPECT_EQ(closings, 1);
    }
    // Other keys do nothing.
    launcher::FormSplash* splash = openSplash();
    QTest::keyClick(splash, Qt::Key_Return);
    EXPECT_FALSE(splash->isClosed());
    splash->formClick();
}

// The pulse a showing started from, after the ticks its pulse timer gave.
SplashPulse stepped(SplashPulse pulse, int ticks) {
    for (int i = 0; i < ticks; ++i)
        pulse = launcher::nextSplashPulse(pulse);
    return pulse;
}

TEST_F(FormSplashTest, ThePulseGoesOnFromWhereTheLastShowingStopped) {
    useLibrary(true);
    testsupport::setEdition(1);
    // Each showing counts its pulse ticks from before its timers start, so every check holds
    // however many ticks the machine let through before it.
    int ticks = 0;
    QList<QPointer<launcher::FormSplash>> opened;
    // However the test ends, no splash goes on ticking into the counter.
    const auto closeOpened = qScopeGuard([&] {
        for (const auto& splash : opened)
            if (splash)
                splash->formClick();
    });
    const auto openCountingTicks = [&] {
        ticks = 0;
        auto* splash = new launcher::FormSplash(pulse, [this](bool) { ++closings; });
        opened << splash;
        QObject::connect(&splash->timer2(), &QTimer::timeout, splash, [&ticks] { ++ticks; });
        splash->formLoad();
        // Only the pulse is watched here: the closing time must not come first.
        splash->timer1().stop();
        splash->show();
        return splash;
    };
    const auto expectPulse = [](SplashPulse actual, SplashPulse expected) {
        EXPECT_EQ(actual.alpha, expected.alpha);
        EXPECT_EQ(actual.fadingOut, expected.fadingOut);
    };

    // The first showing starts the pulse from nothing.
    launcher::FormSplash* first = openCountingTicks();
    ASSERT_TRUE(testsupport::waitFor([&] { return pulse.alpha >= 50; }));
    first->formClick();
    const SplashPulse stopped = pulse;
    expectPulse(stopped, stepped(SplashPulse{}, ticks));

    // The next one goes on from there, at once and after its own ticks.
    openCountingTicks();
    expectPulse(pulse, stepped(stopped, ticks));
    ASSERT_TRUE(testsupport::waitFor([&] { return ticks >= 3; }));
    expectPulse(pulse, stepped(stopped, ticks));
}

TEST_F(FormSplashTest, MissingPicturesKeepTheDesignSizeAndAnEmptyShape) {
    useLibrary(false);
    constexpr auto logo = &core::EditionBehaviour::splashShowsLogo;
    for (const testsupport::EditionChoice& edition :
         {testsupport::editionWithout(logo), testsupport::editionWith(logo)}) {
        SCOPED_TRACE(edition.editionId);
        edition.run();
        launcher::FormSplash* splash = openSplash();
        EXPECT_EQ(splash->size(), QSize(400, 300));
        EXPECT_TRUE(splash->shape().isEmpty());
        QTest::keyClick(splash, Qt::Key_Escape);
        EXPECT_TRUE(splash->isClosed());
    }
}

// The start page's two splash calls: the modeless one opens the start page as the splash
// closes; the modal one returns once the splash has closed, events going on meanwhile.
TEST_F(FormSplashTest, TheStartPageOpensTheSplashModelessOrModally) {
    useLibrary(false);
    testsupport::setEdition(1);
    launcher::FormSelectBook page(*settings, services());
    page.showFormSplash();
    ASSERT_NE(page.splash(), nullptr);
    EXPECT_FALSE(page.isVisible());
    QTest::keyClick(page.splash(), Qt::Key_Escape);
    EXPECT_TRUE(page.isVisible());
    page.unloadForm();

    testsupport::setEdition(10, 6);
    bool clicked = false;
    QTimer::singleShot(50, [&] {
        ASSERT_NE(page.splash(), nullptr);
        QTest::mouseClick(page.splash(), Qt::LeftButton, {}, QPoint(2, 2));
        clicked = true;
    });
    page.showFormSplashModal();
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(page.isVisible());  // the product-line start routine opens the page itself
}

}  // namespace
