// What the browser engine's and printing's modules say when they are missing or another module
// stands in their place: the loaders by name, and what a web page and the print dialog say in
// a child process whose folder of modules is made so.
#include <gtest/gtest.h>

#include "core/dialogs/commondialogs.h"
#include "desktop/browser/enginemoduleloader.h"
#include "desktop/browser/webbrowser.h"
#include "desktop/dialogs/qtcommondialogs.h"
#include "desktop/printing/printing.h"
#include "support/modulefolder.h"
#include "support/programmodules.h"

namespace {

TEST(ModuleLoadersByName, NameAMissingModuleAndAnotherModule) {
    {
        SCOPED_TRACE("the browser engine");
        testsupport::expectMissingAndOtherModulesRefused(desktop::loadEngineModule, "cp_no_such_module",
                                                         "cp_printing", "browser engine module");
    }
    {
        SCOPED_TRACE("printing");
        testsupport::expectMissingAndOtherModulesRefused(desktop::loadPrinting, "cp_no_such_module",
                                                         "cp_webengine", "printing module");
    }
}

// What a web page says when the engine cannot be had: in the box's words (naming the address
// and each part of `why`) and on the page.
void expectWebPageRefused(const QStringList& why) {
    desktop::WebBrowser browser;
    QStringList said;
    QObject::connect(&browser, &desktop::WebBrowser::webPageNotShown,
                     [&](const QString& message) { said << message; });
    const QString address = QStringLiteral("http://127.0.0.1:9/news.html");
    EXPECT_FALSE(browser.navigate(address));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("The web page cannot be shown:\r\n") + address))
        << said[0].toStdString();
    for (const QString& part : why) {
        EXPECT_TRUE(said[0].contains(part)) << said[0].toStdString();
        EXPECT_TRUE(browser.toPlainText().contains(part)) << browser.toPlainText().toStdString();
    }
}

// The child side of the tests below; each skips itself when the program runs on its own.
TEST(ModuleFolderChild, EngineIsAnotherModuleAndPrintingIsMissing) {
    if (!testsupport::enterModuleFolder())
        GTEST_SKIP() << "runs only as the child of another test";
    const QString folder = testsupport::childModuleFolder();
    expectWebPageRefused(
        {QStringLiteral("the module cp_webengine is no browser engine module"),
         QStringLiteral("the file ") + folder + QStringLiteral("/libcp_webengine.so holds another")});

    desktop::QtCommonDialogs dialogs;
    core::PrintDialogRequest request;
    EXPECT_FALSE(dialogs.showPrintDialog(request));
    EXPECT_TRUE(request.failure.startsWith(
        QStringLiteral(
            "Nothing can be printed: the printing module is not available: the module cp_printing is in "
            "none of the folders ") +
        folder))
        << request.failure.toStdString();
}

TEST(ModuleFolderChild, EngineIsMissing) {
    if (!testsupport::enterModuleFolder())
        GTEST_SKIP() << "runs only as the child of another test";
    expectWebPageRefused({QStringLiteral("the module cp_webengine is in none of the folders ") +
                          testsupport::childModuleFolder()});
}

TEST(ModuleMessages, SayWhatIsWrongAndWhere) {
    const struct {
        const char* child;
        std::map<QString, QString> copies;
    } cases[] = {
        // The engine's file is the printing module, and printing is not there under its name.
        {"ModuleFolderChild.EngineIsAnotherModuleAndPrintingIsMissing", {{"cp_webengine", "cp_printing"}}},
        {"ModuleFolderChild.EngineIsMissing", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        testsupport::ModuleFolder folder(c.copies);
        EXPECT_TRUE(folder.runChild(c.child));
    }
}

}  // namespace
