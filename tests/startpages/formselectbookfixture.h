#pragma once
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "core/editions/makerwebsite.h"
#include "launcher/launcherfixture.h"
#include "launcher/startpage/formselectbook.h"
#include "launcher/startpage/startpagedispatch.h"
#include "platform/winlib/resourcelibrary.h"
#include "skins/button/button.h"
#include "skins/controls/controltimer.h"
#include "startpagelibrary.h"

// The start page shown for an edition against the fixture library, and the check of an element
// against a row.
namespace launchertest {

inline const QString kExitQuestion = QStringLiteral("Are you sure you want to exit?");
inline const QString kTutorialQuestion = QStringLiteral("Do you want to watch the Tutorial Help?");

// The skin of the start page of that edition and PackNumber, with the pack codes as they are set;
// none for an edition without a start page.
inline const startpages::StartPageSkin* skinOf(qint32 edition, qint16 packNumber) {
    const launcher::StartPageRow* row = launcher::findStartPageRow(edition, packNumber);
    return row != nullptr ? startpages::findStartPageSkin(row->skin) : nullptr;
}

inline QImage pictureOf(const char* stem, const char* suffix) {
    if (suffix == nullptr || *stem == '\0')
        return QImage();
    return pictureOf(QString::fromLatin1(stem), QString::fromLatin1(suffix));
}

inline void expectPicture(const QImage& actual, const QImage& expected, const char* what) {
    SCOPED_TRACE(what);
    if (expected.isNull()) {
        EXPECT_TRUE(actual.isNull());
        return;
    }
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual.pixel(0, 0), expected.pixel(0, 0));
}

inline void expectElement(const skins::Button* button, const ElementRow& row, QPoint shift, QWidget& window) {
    SCOPED_TRACE("element " + std::to_string(row.index));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->pos(), row.position + shift);
    EXPECT_EQ(button->isVisibleTo(&window), row.visible);
    EXPECT_EQ(button->isEnabled(), row.enabled);
    const QString tip =
        std::string(row.toolTip) == "WWW" ? core::makerWebSite() : QString::fromLatin1(row.toolTip);
    EXPECT_EQ(button->toolTip(), tip);
    expectPicture(button->picture(), pictureOf(row.stem, row.up), "Picture");
    expectPicture(button->pictureMove(), pictureOf(row.stem, row.move), "PictureMove");
    expectPicture(button->pictureDown(), pictureOf(row.stem, row.down), "PictureDown");
    expectPicture(button->pictureDisable(), pictureOf(row.stem, row.disable), "PictureDisable");
    const QSize size = *row.stem != '\0' ? sizeOfStem(QString::fromLatin1(row.stem)) : QSize(2, 2);
    EXPECT_EQ(button->size(), size);
}

class FormSelectBookTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        form = std::make_unique<launcher::FormSelectBook>(*settings, services());
    }
    void TearDown() override {
        form.reset();
        LauncherFixture::TearDown();
    }

    // The state a start routine leaves, then the start page shown, its library holding the
    // pictures of the page's skin.
    void start(qint32 edition, qint16 pack, bool windowed = true, QSize background = {800, 600}) {
        testsupport::setEdition(edition, pack);
        core::appState().edition.resourceDllHandle = startPageLibrary(
            workspace.filePath(QStringLiteral("Skin.dll")), background, {}, skinOf(edition, pack));
        ASSERT_NE(core::appState().edition.resourceDllHandle, nullptr);
        if (edition == 10 && pack >= 6 && pack <= 9) {
            const char* books[] = {"Intro.xml", "Book1.xml", "Book2.xml", "Book3.xml"};
            core::appState().edition.xmlFileName = QString::fromLatin1(books[pack - 6]);
        }
        settings->setProgramFlag(QStringLiteral("OptionBlackBack"), windowed);
        form->showFormSelectBook();
    }

    skins::ControlTimer* timer(const char* name) {
        return form->findChild<skins::ControlTimer*>(QString::fromLatin1(name));
    }

    // Runs the check on each case in turn, as on a fresh start page: the page of the case
    // before unloaded, the recorded windows and messages cleared.
    template <typename Cases, typename Check>
    void eachCase(const Cases& cases, Check&& check) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c));
            check(c);
            if (form->isVisible())
                form->unloadForm();
            windows.calls.clear();
            windows.books.clear();
            messages.shown.clear();
            messages.answers.clear();
        }
    }

    void click(int index) {
        skins::Button* button = form->buttonPush(index);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(1, 1));
    }

    std::unique_ptr<launcher::FormSelectBook> form;
};

}  // namespace launchertest
