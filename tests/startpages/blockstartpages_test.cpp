// The start pages of editions 5 and 20 (every element in a block of its own) and the partner
// brand's header-only pages (pack 5 of editions 5, 10 and 19) on the real start page, against a
// fixture library (their elements are checked against their skin rows in
// startpageproperties_test.cpp): the media path button, where the background goes, the Flash
// area, and the books their elements open.
#include <gtest/gtest.h>

#include <QHash>
#include <QLabel>
#include <QScreen>

#include "formselectbookfixture.h"
#include "skins/button/button.h"
#include "startpages/skinengine.h"
#include "support/fixturelibrary.h"

using core::appState;

namespace {

struct Page {
    qint32 edition;
    qint16 pack;
};
const Page kBlockPages[] = {{5, 0}, {20, 0}, {5, 5}, {10, 5}, {19, 5}};

bool isPartnerBrand(const Page& page) {
    return page.pack == 5;
}

const QSize kBackgroundSize(700, 520);
const QSize kMainSize(640, 480);
const QSize kDesignSize(800, 600);

class BlockStartPagesTest : public launchertest::FormSelectBookTest {
protected:
    // The page dressed from a library with every bitmap of the skins and both backgrounds
    // (of sizes of their own); `missing` (a whole bitmap name) is left out.
    void startPage(const Page& page, bool windowed = true, const QString& missing = {}) {
        static QHash<QString, QByteArray> built;
        testsupport::setEdition(page.edition, page.pack);
        const startpages::StartPageSkin* skin = launchertest::skinOf(page.edition, page.pack);
        ASSERT_NE(skin, nullptr);
        const QString key = QString::number(reinterpret_cast<quintptr>(skin)) + u' ' + missing;
        if (!built.contains(key)) {
            testsupport::FixtureLibrary library;
            library.addPicture(
                QStringLiteral("FirstPage_Background"),
                testsupport::solidImage(kBackgroundSize.width(), kBackgroundSize.height(), 0xFF203040u));
            library.addPicture(QStringLiteral("FirstPage_main"),
                               testsupport::solidImage(kMainSize.width(), kMainSize.height(), 0xFF405060u));
            launchertest::addSkinPictures(library, {QStringLiteral("FirstPage_main"), missing}, skin);
            built.insert(key, library.build());
        }
        appState().edition.resourceDllHandle =
            launchertest::openLibrary(workspace.filePath(QStringLiteral("Block.dll")), built.value(key));
        ASSERT_NE(appState().edition.resourceDllHandle, nullptr);
        settings->setProgramFlag(QStringLiteral("OptionBlackBack"), windowed);
        form->showFormSelectBook();
    }

    QWidget* flashArea() const {
        return form->findChild<QWidget*>(QStringLiteral("ShockwaveFlashStartPage"));
    }
};

struct ModeCase {
    Page page;
    bool design;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << "edition " << c.page.edition << " pack " << c.page.pack << (c.design ? " design" : "");
}

std::vector<ModeCase> pagesInBothModes() {
    std::vector<ModeCase> cases;
    for (const Page& page : kBlockPages) {
        for (const bool design : {false, true})
            cases.push_back({page, design});
    }
    return cases;
}

class BlockPageModeTest : public BlockStartPagesTest {
protected:
    void check(const ModeCase& c);
};

// In and outside design mode: cmdEnglish hidden on the partner brand's pages also in design
// mode, on edition 20 outside it; the Flash area over the page below the header only on the
// partner brand's pages, empty.
TEST_F(BlockPageModeTest, MediaPathButtonAndFlashArea) {
    eachCase(pagesInBothModes(), [this](const ModeCase& c) { check(c); });
}

void BlockPageModeTest::check(const ModeCase& c) {
    appState().modes.designMode = c.design;
    startPage(c.page);
    const bool englishShown = isPartnerBrand(c.page) ? false : c.page.edition == 20 ? c.design : true;
    EXPECT_EQ(form->cmdEnglish().isVisibleTo(form.get()), englishShown);
    ASSERT_NE(flashArea(), nullptr);
    EXPECT_EQ(flashArea()->isVisibleTo(form.get()), isPartnerBrand(c.page));
    if (isPartnerBrand(c.page)) {
        EXPECT_EQ(flashArea()->geometry(), QRect(0, 17, 800, 583));
        EXPECT_TRUE(flashArea()->children().isEmpty()) << "the area is an empty picture box";
    }
}

struct BackgroundCase {
    Page page;
    bool windowed;  // "OptionBlackBack"
    bool onWindow;  // the background is the window's own picture, else PictureBackground's
};

// Edition 5's background "FirstPage_main" goes on PictureBackground also with "OptionBlackBack"
// True, on both its pages: the window keeps its design size and is centred. The other pages
// put theirs on the window in windowed mode, and the window takes its size.
TEST_F(BlockStartPagesTest, BackgroundGoesWhereThePageSays) {
    const BackgroundCase cases[] = {
        {{5, 0}, true, false},   {{5, 5}, true, false}, {{5, 0}, false, false}, {{20, 0}, true, true},
        {{20, 0}, false, false}, {{10, 5}, true, true}, {{19, 5}, true, true},  {{19, 5}, false, false},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.page.edition) + " pack " + std::to_string(c.page.pack) +
                     (c.windowed ? " windowed" : " full screen"));
        startPage(c.page, c.windowed);
        const QSize background = c.page.edition == 5 ? kMainSize : kBackgroundSize;
        const QImage& placed = c.onWindow ? form->picture() : form->pictureBackground().picture();
        EXPECT_EQ(placed.size(), background);
        EXPECT_TRUE((c.onWindow ? form->pictureBackground().picture() : form->picture()).isNull());
        if (c.windowed) {
            EXPECT_EQ(form->size(), c.onWindow ? background : kDesignSize);
            const QRect screen = form->screen()->geometry();
            EXPECT_EQ(form->frameGeometry().center().x(), screen.center().x());
        } else {
            EXPECT_TRUE(form->isFullScreen());
        }
        form->unloadForm();
    }
}

// Edition 5's exit element asks for "_Down" under the pointer and "_down" pressed: the lookup
// ignores case, so both are the one bitmap the library holds.
TEST_F(BlockStartPagesTest, MorvaneExitShowsItsPressedPictureUnderThePointer) {
    startPage({5, 0});
    const skins::Button* exit = form->buttonPush(5);
    ASSERT_NE(exit, nullptr);
    ASSERT_FALSE(exit->pictureMove().isNull());
    EXPECT_EQ(exit->pictureMove(), exit->pictureDown());
    EXPECT_EQ(exit->pictureDown().pixel(0, 0),
              launchertest::colourOf(QStringLiteral("FIRSTPAGE_BUTTON_6_DOWN")));
    EXPECT_NE(exit->pictureMove(), exit->picture());
}

struct BlockBookCase {
    Page page;
    int element;
    const char* bookCode;  // "Q9": the book the start routine opened (a "current" element)
    qint16 unitCount;      // 9: the start routine's
};

void PrintTo(const BlockBookCase& c, std::ostream* os) {
    *os << "edition " << c.page.edition << " pack " << c.page.pack << " element " << c.element;
}

const BlockBookCase kBooks[] = {
    {{5, 0}, 0, "P1", 12},    {{5, 0}, 1, "P2", 12},   {{20, 0}, 0, "Q9", 15},  {{20, 0}, 1, "U1", 15},
    {{20, 0}, 2, "U2", 15},   {{20, 0}, 3, "U3", 15},  {{5, 5}, 0, "P1", 12},   {{5, 5}, 1, "P2", 12},
    {{10, 5}, 0, "D0", 16},   {{10, 5}, 1, "D1", 16},  {{10, 5}, 2, "D2", 16},  {{10, 5}, 3, "D3", 16},
    {{10, 5}, 11, "F1", 24},  {{10, 5}, 12, "F2", 24}, {{10, 5}, 13, "F3", 24}, {{19, 5}, 0, "Q9", 9},
    {{19, 5}, 1, "V1", 60},   {{19, 5}, 2, "V2", 60},  {{19, 5}, 3, "V3", 100}, {{19, 5}, 11, "V4", 100},
    {{19, 5}, 12, "V5", 100},
};

class BlockBookTest : public BlockStartPagesTest {
protected:
    void check(const BlockBookCase& c);
};

// Every visible book element of the five pages, pressed, hands its book to the page window;
// the undressed 2 by 2 elements of the partner brand's pages too.
TEST_F(BlockBookTest, OpensItsBook) {
    eachCase(kBooks, [this](const BlockBookCase& c) { check(c); });
}

void BlockBookTest::check(const BlockBookCase& c) {
    windows.onPageWindow = [this] { form->unloadForm(); };
    appState().edition.bookCode = QStringLiteral("Q9");
    appState().book.unitCount = 9;
    startPage(c.page);
    ASSERT_TRUE(form->buttonPush(c.element)->isVisibleTo(form.get()));
    click(c.element);
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].bookCode, QString::fromLatin1(c.bookCode));
    EXPECT_EQ(windows.books[0].book.unitCount, c.unitCount);
    EXPECT_FALSE(form->isVisible());
}

// The Flash area offers no book: a press in its middle opens nothing. Edition 19's exit button
// lies over it and asks the exit question.
TEST_F(BlockStartPagesTest, FlashAreaOffersNoBooks) {
    for (const Page& page : {Page{5, 5}, Page{10, 5}, Page{19, 5}}) {
        SCOPED_TRACE("edition " + std::to_string(page.edition));
        startPage(page);
        QWidget* under = form->childAt(400, 300);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(qobject_cast<skins::Button*>(under), nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(form.get(), QPoint(400, 300)));
        EXPECT_TRUE(windows.books.empty());
        EXPECT_TRUE(form->isVisible());
        form->unloadForm();
    }
    startPage({19, 5});
    messages.answers = {2};
    QWidget* exit = form->childAt(504, 519);
    ASSERT_EQ(exit, form->buttonPush(7));
    QTest::mouseClick(exit, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(messages.count(launchertest::kExitQuestion), 1);
    EXPECT_EQ(ends, 0);
}

// Without "Button_2_Up" edition 20's element 2 has no size but stands at its place with its
// tool tip, and its press opens its book.
TEST_F(BlockStartPagesTest, AlvastraBookWithoutPictureStillOpens) {
    startPage({20, 0}, true, QStringLiteral("Button_2_Up"));
    const skins::Button* two = form->buttonPush(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->size(), QSize(0, 0));
    EXPECT_EQ(two->pos(), QPoint(37, 404));
    EXPECT_EQ(two->toolTip(), QStringLiteral("Book2"));
    form->buttonPushClick(2);
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].bookCode, QStringLiteral("U2"));
}

// The skin's own steps for the background and the window size, seen on a recording surface:
// edition 19's partner page takes 800 by 600 pixels, not its picture's size; edition 5's pages
// put the background on PictureBackground whatever "OptionBlackBack" says.
class RecordingSurface : public startpages::StartPageSurface {
public:
    void setWindowPicture(const QImage&) override { calls << QStringLiteral("window picture"); }
    void setBackgroundPicture(const QImage&) override { calls << QStringLiteral("PictureBackground"); }
    void sizeWindowToPicture() override { calls << QStringLiteral("size to picture"); }
    void resizeWindow(QSize size) override {
        calls << QStringLiteral("size %1 x %2").arg(size.width()).arg(size.height());
    }
    skins::Button& loadElement(int index) override {
        auto& slot = buttons[index];
        if (!slot) {
            slot = std::make_unique<skins::Button>(&page);
            slot->setArrayIndex(index);
        }
        return *slot;
    }
    QList<skins::Button*> elements() const override {
        QList<skins::Button*> list;
        for (const auto& [index, button] : buttons)
            list.append(button.get());
        return list;
    }
    skins::Button& settingsButton() override { return loadElement(-1); }

    QWidget page;
    std::map<int, std::unique_ptr<skins::Button>> buttons;
    QStringList calls;
};

struct SizeCase {
    const char* skin;
    bool optionBlackBack;
    QStringList calls;
};

TEST(BlockStartPageSkins, BackgroundAndWindowSizeSteps) {
    const QString window = QStringLiteral("window picture");
    const QString box = QStringLiteral("PictureBackground");
    const QString fromPicture = QStringLiteral("size to picture");
    const QString fixed = QStringLiteral("size 800 x 600");
    const SizeCase cases[] = {
        {"setPicturesToControlsMorvane", true, {box, fromPicture}},
        {"setPicturesToControlsMorvaneOmbrith", true, {box, fromPicture}},
        {"setPicturesToControlsAlvastra", true, {window, fromPicture}},
        {"setPicturesToControlsAlvastra", false, {box, fromPicture}},
        {"setPicturesToControlsCorvelle3Ombrith", true, {window, fromPicture}},
        {"setPicturesToControlsWrenfoldOmbrith", true, {window, fixed}},
        {"setPicturesToControlsWrenfoldOmbrith", false, {box, fixed}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + (c.optionBlackBack ? " windowed" : " full screen"));
        const startpages::StartPageSkin* skin = startpages::findStartPageSkin(QString::fromLatin1(c.skin));
        ASSERT_NE(skin, nullptr);
        RecordingSurface surface;
        startpages::dressStartPage(*skin, surface, {nullptr, c.optionBlackBack});
        EXPECT_EQ(surface.calls, c.calls);
    }
}

}  // namespace
