/*
 * Sets an edition and pack in the shared application state and checks the title the window is then
 * given, including pairs for which it must not change.
 */
#include "desktop/windows/programcaption.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "core/state/appstate.h"
#include "support/bookstate.h"

namespace {

TEST(ProgramCaption, TitleByEditionAndPack) {
    struct Case {
        qint32 edition;
        qint16 pack;
        const char* title;  // nullptr: the caption stays
    };
    // The pack can decide the title: edition 10 gives different ones for packs 2 and 8, and none
    // for 5.
    const Case cases[] = {{1, 0, "Learning Corvelle"},
                          {10, 2, "Learning Corvelle"},
                          {10, 8, "Relvano English3"},
                          {10, 5, nullptr},
                          {8, 0, "Sulvetan Learning English"},
                          {24, 0, "Zephiran"},
                          {22, 0, nullptr},
                          {25, 0, nullptr}};
    for (const Case& c : cases) {
        testsupport::setEdition(c.edition, c.pack);
        QWidget window;
        window.setWindowTitle(QStringLiteral("before"));
        desktop::setProgramCaption(window);
        EXPECT_EQ(window.windowTitle(), c.title ? QString::fromLatin1(c.title) : QStringLiteral("before"))
            << c.edition << " pack " << c.pack;
    }
    // The state is shared by the whole program, so it is reset for later tests.
    core::appState() = core::AppState();
}

}  // namespace
