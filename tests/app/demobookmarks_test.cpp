// Bookmarks in the real program on the demo course: a learner marks a page from the page
// window, starts the program again, finds the bookmark in the list, goes to its page, renames
// it and deletes it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "core/editions/editionstart.h"
#include "coursedata/bookmarks/bookmarklist.h"
#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "skins/button/button.h"
#include "support/waiting.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectType;

constexpr qint16 kAllInOnePack = 11;
const QString kBookmarkFile = QStringLiteral("program/Res/default/RelvanoAll.tag");
const QString kVisitFile = QStringLiteral("program/Res/default/RelvanoAllDates.tag");

// One run of the program on the demo course, up to its page window at the unit page of Part
// One. `keepsBookmarks`: the run names the bookmark files the way the all-in-one pack's start
// routine does (the demo's own pack names none, so it keeps no bookmarks).
class ProgramRun {
public:
    ProgramRun(const DemoRun& run, bool keepsBookmarks) {
        program_ =
            std::make_unique<app::ProgramSetup>(kEdition, run.programFolder(), [this] { ended = true; });
        boxes_ = std::make_unique<BoxAnswers>(*program_);
        if (!program_->start())
            return;
        if (keepsBookmarks) {
            const core::PackStartRow* allInOne = core::findPackStartRow(kAllInOnePack);
            core::appState().edition.tagFileName = allInOne->tagFileName;
            core::appState().edition.tagDatesFileName = allInOne->tagDatesFileName;
        }
        auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
        if (startPage == nullptr ||
            !testsupport::waitFor([&] { return boxes_->shown.contains(kTutorialQuestion); }))
            return;
        clickButton(startPage->buttonPush(0));
        page = waitForPageWindow();
    }
    // The program goes before the answers to its boxes.
    ~ProgramRun() { program_.reset(); }

    // The page window's modal dialogs run as they do for a learner; `answer` works the one shown.
    void answerDialogs(std::function<void(QDialog&)> answer) {
        page->setDialogRunner([answer = std::move(answer)](QDialog& dialog) {
            QTimer::singleShot(0, &dialog, [&dialog, answer] { answer(dialog); });
            return dialog.exec();
        });
    }

    bool showsPage(const char* pageCode) const {
        return testsupport::waitFor(
            [&] { return page->context().currentPageCode == QLatin1String(pageCode); });
    }

    player::FormMain* page = nullptr;
    bool ended = false;

private:
    std::unique_ptr<app::ProgramSetup> program_;
    std::unique_ptr<BoxAnswers> boxes_;
};

// The texts of the bookmark list's rows.
std::vector<QStringList> listRows(QDialog& list) {
    auto* view = list.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    std::vector<QStringList> rows;
    for (int r = 0; view != nullptr && r < view->topLevelItemCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < coursedata::BookmarkColumnCount; ++c)
            texts << view->topLevelItem(r)->text(c);
        rows.push_back(texts);
    }
    return rows;
}

QPushButton* button(QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// The list's search: the text, in every column, with Find; the name of the row it selected.
void findInEveryColumn(QDialog& list, const QString& text, QString& selectedName) {
    auto* search = list.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* everyColumn = list.findChild<QRadioButton*>(QStringLiteral("OptionSearchType1"));
    auto* view = list.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    ASSERT_TRUE(search != nullptr && everyColumn != nullptr && view != nullptr);
    search->setText(text);
    everyColumn->setChecked(true);
    clickButton(button(list, "CmdFind"));
    if (view->currentItem() != nullptr)
        selectedName = view->currentItem()->text(coursedata::ColumnName);
}

// The name box: the name it offers, then the new name typed over it and Ok.
void nameBookmark(QDialog& box, QString& offered, const QString& name) {
    auto* text = box.findChild<QLineEdit*>(QStringLiteral("TextName"));
    ASSERT_NE(text, nullptr);
    offered = text->text();
    text->selectAll();
    QTest::keyClicks(text, name);
    clickButton(button(box, "CmdOk"));
}

TEST(DemoCourseBookmarks, TheDemosOwnPackKeepsNoBookmarksAndOffersNone) {
    DemoRun run;
    ProgramRun program(run, false);
    ASSERT_NE(program.page, nullptr);
    const player::PageWindowControls& c = program.page->controls();
    EXPECT_FALSE(c.imageTag->isVisible());
    EXPECT_FALSE(c.cmdShowTags->isVisible());
    EXPECT_FALSE(QFile::exists(run.workspace.filePath(kBookmarkFile)));
}

TEST(DemoCourseBookmarks, APageMarkedInThePageWindowIsInTheListAfterTheProgramStartsAgain) {
    DemoRun run;
    {
        ProgramRun first(run, true);
        ASSERT_NE(first.page, nullptr);
        player::FormMain& page = *first.page;
        const player::PageWindowControls& c = page.controls();
        // The mark left of the page buttons and "Show Tags" in the bottom bar beside the
        // dictionary button, both in the window.
        ASSERT_TRUE(c.imageTag->isVisible());
        ASSERT_TRUE(c.cmdShowTags->isVisible());
        EXPECT_FALSE(c.imageTag->pixmap().isNull());
        EXPECT_TRUE(page.rect().contains(c.imageTag->geometry()));
        EXPECT_TRUE(page.rect().contains(c.cmdShowTags->geometry()));
        EXPECT_EQ(c.cmdShowTags->y(), c.buttonControl.at(2)->y());
        EXPECT_FALSE(c.imageTag->property("bookmarked").toBool());
        const QImage unmarked = c.imageTag->pixmap().toImage();

        // To the second dialogue page of Unit 1, and mark it.
        const PageObject* unitLink =
            firstOfType(page.context().document.objects(), PageObjectType::HyperLink);
        ASSERT_NE(unitLink, nullptr);
        clickObject(page, *unitLink);
        ASSERT_TRUE(first.showsPage("D0U01L01"));
        clickButton(c.cmdPageNumber.at(1));
        ASSERT_TRUE(first.showsPage("D0U01L02"));
        QString offered = QStringLiteral("(the name box was not shown)");
        first.answerDialogs([&](QDialog& box) { nameBookmark(box, offered, QStringLiteral("Ordering")); });
        QTest::mouseClick(c.imageTag, Qt::LeftButton);
        EXPECT_EQ(offered, QString());
        EXPECT_TRUE(c.imageTag->property("bookmarked").toBool());
        EXPECT_NE(c.imageTag->pixmap().toImage(), unmarked);
        EXPECT_EQ(run.workspace.readFile(kBookmarkFile).size(), 87);
        EXPECT_FALSE(first.ended);
    }
    core::appState() = core::AppState();  // a new process

    ProgramRun second(run, true);
    ASSERT_NE(second.page, nullptr);
    player::FormMain& page = *second.page;
    const player::PageWindowControls& c = page.controls();
    ASSERT_TRUE(second.showsPage("D0UAAq01"));
    EXPECT_FALSE(c.imageTag->property("bookmarked").toBool());

    // The list holds the bookmark; a search of every column finds it by its name's beginning;
    // its go-to opens its page behind the list, which stays open.
    std::vector<QStringList> rows;
    QString found;
    QString pageBehindTheList;
    second.answerDialogs([&](QDialog& list) {
        rows = listRows(list);
        findInEveryColumn(list, QStringLiteral("order"), found);
        clickButton(button(list, "Cmdgoto"));
        if (second.showsPage("D0U01L02") && list.isVisible())
            pageBehindTheList = page.context().currentPageCode;
        clickButton(button(list, "CmdCancel"));
    });
    clickButton(c.cmdShowTags);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][coursedata::ColumnName], QStringLiteral("Ordering"));
    EXPECT_EQ(rows[0][coursedata::ColumnUnit], QStringLiteral("01"));
    EXPECT_EQ(rows[0][coursedata::ColumnSession], QStringLiteral("Lesson"));
    EXPECT_EQ(rows[0][coursedata::ColumnPage], QStringLiteral("02"));
    EXPECT_EQ(rows[0][coursedata::ColumnBook], QStringLiteral("D0"));
    EXPECT_EQ(found, QStringLiteral("Ordering"));
    EXPECT_EQ(pageBehindTheList, QStringLiteral("D0U01L02"));
    EXPECT_EQ(page.context().history.entries().last(), QStringLiteral("D0U01L02"));
    EXPECT_TRUE(c.imageTag->property("bookmarked").toBool());
    EXPECT_EQ(run.workspace.readFile(kVisitFile).size(), 25);

    // The mark of a bookmarked page offers its name for a new one.
    QString offered;
    second.answerDialogs([&](QDialog& box) { nameBookmark(box, offered, QStringLiteral("Ordering food")); });
    QTest::mouseClick(c.imageTag, Qt::LeftButton);
    EXPECT_EQ(offered, QStringLiteral("Ordering"));

    // The list shows the new name, and deletes the bookmark when the learner confirms.
    int rowsAfterDelete = -1;
    second.answerDialogs([&](QDialog& list) {
        rows = listRows(list);
        clickButton(button(list, "CmdDelete"));
        rowsAfterDelete = static_cast<int>(listRows(list).size());
        clickButton(button(list, "CmdCancel"));
    });
    clickButton(c.cmdShowTags);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][coursedata::ColumnName], QStringLiteral("Ordering food"));
    EXPECT_EQ(rowsAfterDelete, 0);
    // The record stays as a free slot.
    EXPECT_EQ(run.workspace.readFile(kBookmarkFile).size(), 87);
    clickButton(c.cmdPageNumber.at(0));
    ASSERT_TRUE(second.showsPage("D0U01L01"));
    clickButton(c.cmdPageNumber.at(1));
    ASSERT_TRUE(second.showsPage("D0U01L02"));
    EXPECT_FALSE(c.imageTag->property("bookmarked").toBool());
    EXPECT_FALSE(second.ended);
}

}  // namespace
