#pragma once
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "core/checks/displaymodes.h"
#include "core/disc/coursedisc.h"
#include "core/startup/programexit.h"
#include "launcher/launch/launchengine.h"
#include "launcher/launch/startpagecontrol.h"
#include "platform/fonts/programfonts.h"
#include "support/bookstate.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/fakevolumes.h"
#include "support/programstatefixture.h"

namespace launchertest {

// What the page window reads of the book layout when it opens.
struct BookSnapshot {
    QString bookCode;
    core::BookLayout book;
    QString archiveIndexName;
    QString archiveDataName;
    QString xmlFileName;
    QString xmlRootTag;
};

inline BookSnapshot currentBook() {
    const core::AppState& s = core::appState();
    return {s.edition.bookCode,       s.book,
            s.paths.archiveIndexName, s.paths.archiveDataName,
            s.edition.xmlFileName,    s.edition.xmlRootTag};
}

// The page-code field widths most books' launches write: one letter for
// the unit prefix and the lesson letter, two page digits, one separator and three record
// digits; the book code's length and the unit's digits differ.
inline void expectCodeFieldWidths(const core::BookLayout& book, int bookCodeLength, int unitDigits) {
    EXPECT_EQ(book.bookCodeLength, bookCodeLength);
    EXPECT_EQ(book.unitDigits, unitDigits);
    EXPECT_EQ(book.unitPrefixLength, 1);
    EXPECT_EQ(book.lessonLetterLength, 1);
    EXPECT_EQ(book.pageDigits, 2);
    EXPECT_EQ(book.recordSeparatorLength, 1);
    EXPECT_EQ(book.recordNumberDigits, 3);
}

// Every window the start page opens, recorded in one list of calls by the window's name.
class RecordingWindows : public testsupport::FakeNeighbours {
public:
    void showPageWindow() override {
        calls << QStringLiteral("FormMain");
        books.push_back(currentBook());
        if (onPageWindow)
            onPageWindow();
    }
    void showPageWindowAtPage(const QString& pageCode) override {
        calls << QStringLiteral("FormMain at ") + pageCode;
        books.push_back(currentBook());
    }
    std::optional<QString> showFormUser() override {
        calls << QStringLiteral("FormUser");
        return chosenLearner;
    }
    void showFormSettings() override { calls << QStringLiteral("FormSettings"); }
    void showFormHelp(const QString& name) override { calls << QStringLiteral("FormHelp ") + name; }
    void showFormHelpMovie() override { calls << QStringLiteral("FormHelpMovie"); }
    void navigateToUrl(const QString& url) override { calls << QStringLiteral("NavigateToURL ") + url; }
    void showFormAbout() override { calls << QStringLiteral("FormAbout"); }
    void showFormProducts() override { calls << QStringLiteral("FormProducts"); }
    void showFormCDPath() override { calls << QStringLiteral("FormCDPath"); }
    void loadFormInternet() override { calls << QStringLiteral("FormInternet"); }

    std::vector<BookSnapshot> books;
    std::function<void()> onPageWindow;  // what the page window's load does (unload the start page)
};

// The start page as the launch actions reach it, recorded.
class FakeStartPage : public launcher::StartPageControl {
public:
    void stopLogoAnimation() override { calls << QStringLiteral("stop logo"); }
    void minimize() override { calls << QStringLiteral("minimize"); }
    void unloadForm() override { calls << QStringLiteral("unload"); }
    QStringList calls;
};

// A display whose size the test sets; records the sizes applied and whether the resource
// library was already freed then.
class FakeDisplay : public core::DisplaySettings {
public:
    QSize currentSize() const override { return current; }
    int changeDisplaySettings(const QSize& size, bool testOnly) override {
        if (!testOnly) {
            applied.append(size);
            libraryFreedAtApply = core::appState().edition.resourceDllHandle == nullptr;
            current = size;
        }
        return core::dispchange::Successful;
    }
    QSize current{1024, 768};
    QList<QSize> applied;
    bool libraryFreedAtApply = false;
};

// A fresh program-wide state, settings stores on files of a temp folder, scripted message
// boxes, no course disc, and the start page's services recorded.
class LauncherFixture : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        core::appState().currentUser = QStringLiteral("default");
        testsupport::setBookArchiveNames();
        exit = std::make_unique<core::ProgramExit>(messages, *paths, fonts, [this] { ++ends; });
        disc = std::make_unique<core::CourseDisc>(volumes, messages, *settings, *exit);
        displayModes = std::make_unique<core::DisplayModes>(display);
        displayModes->rememberScreenSize();
    }

    launcher::LaunchServices services() {
        return {messages, *disc, *displayModes, *exit, windows.neighbours(), {}, nullptr};
    }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeVolumes volumes;
    platform::ProgramFonts fonts;
    int ends = 0;
    std::unique_ptr<core::ProgramExit> exit;
    std::unique_ptr<core::CourseDisc> disc;
    FakeDisplay display;
    std::unique_ptr<core::DisplayModes> displayModes;
    RecordingWindows windows;
};

}  // namespace launchertest
