// The product list: its buttons and places, the list each product shows through a transition
// that runs on a timer while events go on, and effect 10 for the list drawn last.
#include "launcher/products/formproducts.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "launcher/products/productlist.h"
#include "launcher/windows/startpagewindows.h"
#include "launcherfixture.h"
#include "platform/winlib/resourcelibrary.h"
#include "skins/button/button.h"
#include "skins/transitions/transitiondriver.h"
#include "startpages/startpagelibrary.h"
#include "support/waiting.h"

namespace {

using launcher::FormProducts;

const QSize kProductListBackground(800, 560);
// The exit has a size of its own because its place is derived from it: its left edge is at 800 -
// 44 = 756.
const QSize kExitSize(44, 20);

class FormProductsTest : public launchertest::LauncherFixture {
protected:
    // Edition 24 and a full library are in place before any test body runs; a test that wants
    // other pictures calls useLibrary() again before it builds its window.
    void SetUp() override {
        LauncherFixture::SetUp();
        core::appState().edition.editionId = 24;
        useLibrary();
    }

    // The background, the 33 products and the exit in three states each, and the lists except
    // those named missing.
    void useLibrary(const QList<int>& missingLists = {}) {
        testsupport::FixtureLibrary library;
        const auto add = [&](const QString& name, QSize size) {
            library.addPicture(
                name, testsupport::solidImage(size.width(), size.height(), launchertest::colourOf(name)));
        };
        add(QStringLiteral("ProductList_background"), kProductListBackground);
        // Numbers are padded to two digits, so product 7 gives P07Up, P07mOVE and P07Down.
        for (int i = 1; i <= 33; ++i)
            for (const char* suffix : {"Up", "mOVE", "Down"})
                add(QStringLiteral("P%1%2").arg(i, 2, 10, QLatin1Char('0')).arg(QLatin1String(suffix)),
                    {30, 40});
        // The exit gets an Up and a Down picture and none for the pointer, which is why its
        // pictureMove() is expected to be null.
        add(QStringLiteral("ProductExitUp"), kExitSize);
        add(QStringLiteral("ProductExitDown"), kExitSize);
        for (int n = 1; n <= 20; ++n)
            if (!missingLists.contains(n))
                add(launcher::listPictureName(n), {333, 456});
        // The counter gives each library a file of its own: the test that leaves a list out opens
        // products2.dll after SetUp() has opened products1.dll.
        core::appState().edition.resourceDllHandle =
            library.open(workspace.filePath(QStringLiteral("products%1.dll").arg(++libraries_)));
        ASSERT_NE(core::appState().edition.resourceDllHandle, nullptr);
    }

    // Draws 4 for every effect and dissolve (effect 5).
    static int fixedDraw(int bound) { return 4 % bound; }

    // Reads the middle of the area, which has the list's own colour only after the transition has
    // ended. A null picture gives 0.
    static QRgb shownColour(const FormProducts& window) {
        const QImage& shown = window.pictureShowProduct().picture();
        return shown.isNull() ? 0 : shown.pixel(shown.width() / 2, shown.height() / 2);
    }

    // The transition advances on a timer, so the wait has to keep events running; the result is
    // false if it doesn't end in time.
    static bool finishes(const FormProducts& window) {
        return testsupport::waitFor([&] { return !window.transition().isRunning(); });
    }

    // The window writes the number of the list it draws through to this variable, so the value
    // survives the window. Lists count from 1, and 0 stands for none drawn so far.
    qint16 lastShownList = 0;

private:
    int libraries_ = 0;
};

TEST_F(FormProductsTest, TheButtonsStandOnTheirGridWithTheirLists) {
    struct Row {
        int index;
        QPoint place;
        std::optional<int> list;
    };
    // Five products to a row, 37 pixels apart from x = 412, with rows 56 apart from y = 107. Index
    // 23 is column 3 of row 4: 412 + 3 * 37 = 523 and 107 + 4 * 56 = 331. Index 33 is the exit,
    // outside the grid at the right edge and without a list. Products may share a list, as 0, 1
    // and 4 do.
    const Row rows[] = {
        {0, {412, 107}, 1},   {1, {449, 107}, 1},
        {4, {560, 107}, 1},   {2, {486, 107}, 4},
        {3, {523, 107}, 2},   {5, {412, 163}, 19},
        {6, {449, 163}, 10},  {19, {560, 275}, 10},
        {23, {523, 331}, 20}, {24, {560, 331}, 5},
        {29, {560, 387}, 15}, {30, {412, 443}, 9},
        {32, {486, 443}, 9},  {33, {800 - kExitSize.width(), 0}, {}},
    };
    FormProducts window(lastShownList, fixedDraw);
    window.formLoad();
    ASSERT_EQ(window.myButtons().size(), 34u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        const skins::Button& button = *window.myButtons()[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(button.pos(), row.place);
        EXPECT_TRUE(button.isVisibleTo(&window));
        EXPECT_EQ(launcher::productListNumber(row.index), row.list);
        // Indexes start at 0 and picture names at 1, so index 0 wears P01.
        const QString stem = row.index == 33
                                 ? QStringLiteral("ProductExit")
                                 : QStringLiteral("P%1").arg(row.index + 1, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(button.picture().pixel(0, 0), launchertest::colourOf(stem + QStringLiteral("Up")));
        EXPECT_EQ(button.pictureDown().pixel(0, 0), launchertest::colourOf(stem + QStringLiteral("Down")));
        // The exit is a push button; the products are option buttons, of which the chosen one
        // keeps the value 1.
        if (row.index == 33) {
            EXPECT_TRUE(button.pictureMove().isNull());
            EXPECT_EQ(button.buttonStyle(), skins::Button::PushStyle);
        } else {
            EXPECT_EQ(button.pictureMove().pixel(0, 0),
                      launchertest::colourOf(stem + QStringLiteral("mOVE")));
            EXPECT_EQ(button.buttonStyle(), skins::Button::OptionStyle);
        }
    }
    EXPECT_EQ(window.size(), kProductListBackground);
    EXPECT_EQ(window.pictureShowProduct().geometry(), QRect(34, 67, 333, 456));
    EXPECT_EQ(launcher::listPictureName(1), QStringLiteral("List01"));
    EXPECT_EQ(launcher::listPictureName(20), QStringLiteral("List20"));
}

// The window opens on the first product and "List01"; another product shows its list through
// a transition during which the window goes on handling events.
TEST_F(FormProductsTest, AnotherListComesThroughATransitionWhileEventsGoOn) {
    FormProducts window(lastShownList, fixedDraw);
    window.formLoad();
    window.show();
    EXPECT_EQ(window.selectedProduct(), 0);
    EXPECT_EQ(window.myButtons()[0]->value(), 1);
    // The fixed draw of 4 leads to effect 5. The opening itself draws a list, so an effect is
    // already set here.
    EXPECT_EQ(window.lastEffect(), 5);
    ASSERT_TRUE(finishes(window));
    EXPECT_EQ(shownColour(window), launchertest::colourOf(QStringLiteral("List01")));
    EXPECT_EQ(lastShownList, 1);

    QTest::mouseClick(window.myButtons()[2], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(window.selectedProduct(), 2);
    EXPECT_EQ(window.myButtons()[0]->value(), 0);
    EXPECT_EQ(window.myButtons()[2]->value(), 1);
    // The number changes with the click, while the transition is still running, and not when the
    // list is fully shown.
    EXPECT_EQ(lastShownList, 4);
    ASSERT_TRUE(window.transition().isRunning());
    bool handledMeanwhile = false;
    // If the transition held up the event loop, this callback would run only after its end and
    // would store false.
    QTimer::singleShot(0, &window, [&] { handledMeanwhile = window.transition().isRunning(); });
    ASSERT_TRUE(finishes(window));
    EXPECT_TRUE(handledMeanwhile);
    EXPECT_EQ(shownColour(window), launchertest::colourOf(QStringLiteral("List04")));
    window.unload();
}

TEST_F(FormProductsTest, TheListDrawnLastComesWithEffectTen) {
    struct Row {
        const char* what;
        std::vector<int> clicks;  // after the opening on product 0
        int effect;               // of the last click
    };
    // What counts is the list drawn last, not whether a list was ever shown. The opening draws
    // list 1, so {4}, also list 1, gives effect 10. In {2, 1} list 4 comes between, so the return
    // to list 1 is an ordinary change with effect 5.
    const Row rows[] = {
        {"the selected product again", {0}, 10},
        {"another product of the same list", {4}, 10},
        {"a product of another list", {2}, 5},
        {"back to a list shown before another", {2, 1}, 5},
        {"two products of one list in a row", {9, 11}, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The windows share this variable, so each row sets it back to start as if nothing had
        // been drawn.
        lastShownList = 0;
        FormProducts window(lastShownList, fixedDraw);
        window.formLoad();
        // The clicks follow without a wait, as the effect is settled by the click and not by the
        // end of the transition.
        for (const int index : row.clicks)
            window.myButtonsClick(index);
        EXPECT_EQ(window.lastEffect(), row.effect);
        window.unload();
    }
}

// `LastShownList` outlives the window: reopening after "List01" was drawn last draws it with
// effect 10; the exit closes at once and draws nothing.
TEST_F(FormProductsTest, ReopeningAfterTheFirstListUsesEffectTen) {
    launcher::StartPageWindows opener({*settings, messages, windows, volumes, {}, fixedDraw, {}});
    std::vector<int> openingEffects;
    // Runs while the modal window is up and ends it through the exit, which lets
    // showFormProducts() return. The effect is read first, since it belongs to the opening. The
    // opening's transition must not go on after the exit.
    opener.setShownHook([&](QWidget& shown) {
        auto* products = qobject_cast<FormProducts*>(&shown);
        ASSERT_NE(products, nullptr);
        openingEffects.push_back(products->lastEffect());
        QTest::mouseClick(products->myButtons()[33], Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_TRUE(products->isUnloaded());
        EXPECT_FALSE(products->transition().isRunning());
    });
    opener.showFormProducts();
    opener.showFormProducts();
    // The first opening finds no list drawn and uses the drawn effect 5; the second finds list 1
    // still remembered by the opener.
    EXPECT_EQ(openingEffects, (std::vector<int>{5, 10}));
    EXPECT_EQ(opener.lastShownList(), 1);
}

// Covering and uncovering the window: its paint puts the selected list back, with no transition.
TEST_F(FormProductsTest, ARepaintShowsTheSelectedListWithoutATransition) {
    FormProducts window(lastShownList, fixedDraw);
    window.formLoad();
    window.show();
    window.myButtonsClick(23);
    ASSERT_TRUE(finishes(window));
    // Wipes the area as if its content had been lost, so the colour checked below can only come
    // from the repaint.
    window.pictureShowProduct().setPicture(QImage());
    // repaint() paints before it returns, unlike update(), so the result can be checked at once.
    window.repaint();
    EXPECT_FALSE(window.transition().isRunning());
    EXPECT_EQ(shownColour(window), launchertest::colourOf(QStringLiteral("List20")));
    window.unload();
}

// Esc closes the list as its exit button does, also while a transition plays.
TEST_F(FormProductsTest, EscClosesTheList) {
    FormProducts window(lastShownList, fixedDraw);
    window.formLoad();
    window.show();
    window.myButtonsClick(5);
    // Sent without waiting for the transition that the click has just started.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isUnloaded());
    EXPECT_FALSE(window.isVisible());
}

// A list the library lacks leaves the area blank after its transition; the window goes on.
TEST_F(FormProductsTest, AMissingListLeavesTheAreaBlank) {
    // Product 2 shows list 4, the one left out here. The new library has to be open before the
    // window is built.
    useLibrary({4});
    FormProducts window(lastShownList, fixedDraw);
    window.formLoad();
    window.show();
    window.myButtonsClick(2);
    ASSERT_TRUE(finishes(window));
    // The repaint puts the selected list back, and with no picture for it, neither list 4 nor the
    // earlier list 1 may appear.
    window.repaint();
    EXPECT_NE(shownColour(window), launchertest::colourOf(QStringLiteral("List04")));
    EXPECT_NE(shownColour(window), launchertest::colourOf(QStringLiteral("List01")));
    // Product 3 shows list 2, which exists, so the blank area recovers with the next choice.
    window.myButtonsClick(3);
    ASSERT_TRUE(finishes(window));
    EXPECT_EQ(shownColour(window), launchertest::colourOf(QStringLiteral("List02")));
    window.myButtonsClick(33);
    EXPECT_TRUE(window.isUnloaded());
}

}  // namespace
