// The demo's start page opens the about window and the product list, dressed from the demo
// library the build drew.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "demorun.h"
#include "launcher/about/formabout.h"
#include "launcher/products/formproducts.h"
#include "launcher/startpage/formselectbook.h"
#include "skins/button/button.h"
#include "skins/transitions/transitiondriver.h"

namespace demotest {
namespace {

constexpr int kAboutElement = 4;
constexpr int kProductsElement = 7;

// Presses the middle of the element's button. A missing button fails the test but returns only
// from this helper, so the caller carries on to its next press.
void pressElement(launcher::FormSelectBook& startPage, int index) {
    skins::Button* button = startPage.buttonPush(index);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
}

TEST(DemoLauncherWindows, AboutAndProductsOpenDressedFromTheDemoLibrary) {
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    QStringList seen;
    // Checks each window as it is shown and then sends it the input that ends its visit. An ASSERT
    // here leaves only the hook, skipping that closing input.
    program.startPageWindows().setShownHook([&](QWidget& window) {
        if (auto* about = qobject_cast<launcher::FormAbout*>(&window)) {
            seen << QStringLiteral("about");
            EXPECT_EQ(about->look(), launcher::AboutLook::Relvano);
            EXPECT_FALSE(about->picture().isNull());
            ASSERT_EQ(about->myButtons().size(), 8u);
            for (const skins::Button* member : about->myButtons())
                EXPECT_FALSE(member->picture().isNull());
            // Calls the hover handler directly, without moving a pointer, and then expects the
            // info picture to be filled.
            about->myButtonsMouseMove(2);
            EXPECT_FALSE(about->pictureInfo().picture().isNull());
            QTest::keyClick(about, Qt::Key_Escape);
        } else if (auto* products = qobject_cast<launcher::FormProducts*>(&window)) {
            seen << QStringLiteral("products");
            EXPECT_FALSE(products->picture().isNull());
            // The product picture is checked only once the transition has stopped running.
            EXPECT_TRUE(testsupport::waitFor([&] { return !products->transition().isRunning(); }));
            // Unlike update(), repaint() paints at once, so the checks below follow a finished
            // paint.
            products->repaint();
            EXPECT_FALSE(products->pictureShowProduct().picture().isNull());
            for (const skins::Button* button : products->myButtons())
                EXPECT_FALSE(button->picture().isNull());
            skins::Button* exit = products->myButtons().back();
            QTest::mouseClick(exit, Qt::LeftButton, {}, QPoint(exit->width() / 2, exit->height() / 2));
        }
    });
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    // The presses wait until the tutorial question has come up, so it cannot appear between them.
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.shown.contains(kTutorialQuestion); }));
    pressElement(*startPage, kAboutElement);
    pressElement(*startPage, kProductsElement);
    // Compares order and count too: if the about window never opened, the list would be just
    // "products" and fail.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("about"), QStringLiteral("products")}));
}

}  // namespace
}  // namespace demotest
