// The page editor's work where the page window has its part: the window's keys, its author
// controls and palettes, its page turns, its "Info" numbers and its defaults file.
#include <QComboBox>
#include <QFileInfo>

#include "editorwindowfixture.h"
#include "player/display/pagecanvas.h"
#include "player/display/pagedisplay.h"

namespace {

using namespace editorwindowtest;

const QString kCon = QStringLiteral("D0U01L01.Con");

// A new Sound's built-in icon names go into its default, which the window's close writes to
// "param1.def"; the next opening's Sound takes the names the file holds.
TEST_F(EditorInPageWindowTest, ASoundsIconNamesGoThroughTheDefaultsFile) {
    buildDesignBook();
    open();
    editor->cmdObjectClick(0);
    click({500, 300});
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(coursedata::fieldText(objects()[0].picID), QStringLiteral("Sound"));
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.Con")).size(), 1u);
    form->close();
    const QString file = learnerFolder + QStringLiteral("/param1.def");
    ASSERT_EQ(QFileInfo(file).size(), 30 * coursedata::PageObjectRecordSize);
    coursedata::DefaultPropValues defaults;
    ASSERT_TRUE(defaults.read(file));
    EXPECT_EQ(coursedata::fieldText(defaults[0].picID), QStringLiteral("Sound"));
    EXPECT_EQ(coursedata::fieldText(defaults[0].picMove), QStringLiteral("soundMove"));
    EXPECT_EQ(coursedata::fieldText(defaults[0].picDown), QStringLiteral("SoundDown"));

    defaults[0].picID = QStringLiteral("Bell");
    defaults[0].picMove = QStringLiteral("BellMove");
    defaults[0].picDown = QStringLiteral("BellDown");
    ASSERT_TRUE(defaults.write(file));
    form.reset();
    // The start page's book button opens the window again.
    core::appState().book.currentLessonPart = 1;
    core::appState().book.currentPage = 1;
    open();
    ASSERT_EQ(objects().size(), 1u);
    editor->cmdObjectClick(0);
    click({300, 300});
    ASSERT_EQ(objects().size(), 2u);
    EXPECT_EQ(coursedata::fieldText(objects()[1].picID), QStringLiteral("Bell"));
    EXPECT_EQ(coursedata::fieldText(objects()[1].picDown), QStringLiteral("BellDown"));
}

// The authoring panel: its buttons arm their tools; "Select" arms on a read-only page without
// asking, the other panel buttons ask and arm nothing; a tool bar button asks and arms.
TEST_F(EditorInPageWindowTest, ThePalettesAndTheReadOnlyQuestion) {
    buildDesignBook();
    open();
    ASSERT_NE(c().cmdObject.at(13), nullptr);
    EXPECT_EQ(c().cmdObject.at(13)->text(), QStringLiteral("Script"));
    QTest::mouseClick(c().cmdObject.at(15), Qt::LeftButton);
    EXPECT_EQ(editor->state().tool.activeToolType, 12);
    EXPECT_EQ(editor->state().tool.activeToolAssociate, -1);
    QTest::mouseClick(c().cmdObject.at(13), Qt::LeftButton);
    EXPECT_EQ(editor->state().tool.activeToolAssociate, 14);
    click({400, 300});  // a script line, its size at least 4 by 4
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects()[0].associate, 14);
    EXPECT_EQ(rectOf(objects()[0]).size(), QSize(5, 5));

    c().checkReadonly->setChecked(true);
    const QString question = editor::readonlyQuestion();
    editor->cmdObjectClick(17);
    EXPECT_EQ(messages.count(question), 0);
    EXPECT_EQ(editor->state().tool.activeToolType, 16);
    messages.answers = {core::msgbox::No};
    editor->cmdObjectClick(7);
    EXPECT_EQ(messages.count(question), 1);
    EXPECT_EQ(editor->state().tool.activeToolType, 16);
    messages.answers = {core::msgbox::Yes};
    QTest::mouseClick(c().buttonTools.at(0), Qt::LeftButton);
    EXPECT_EQ(messages.count(question), 2);
    EXPECT_EQ(editor->state().tool.activeToolType, 2);
    EXPECT_FALSE(c().checkReadonly->isChecked());

    form->setDesignMode(false);
    EXPECT_TRUE(c().picture1->isHidden());
}

// The window's keys reach the editor through its key preview, whichever control has the focus,
// in design mode only; outside it the same keys do nothing.
TEST_F(EditorInPageWindowTest, TheWindowsKeysReachTheEditorInDesignModeOnly) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"),
                      {pageObject(T::Text, 10, 20, 60, 40), pageObject(T::Text, 100, 20, 150, 40)}}});
    open();
    struct Row {
        bool design;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::size_t objectsAfter;  // the page starts with two
        QString said;
    };
    const Row rows[] = {
        {true, Qt::Key_F9, {}, 3, {}},
        {true, Qt::Key_F10, {}, 3, {}},
        {true, Qt::Key_F2, {}, 2, QStringLiteral("Character ID Set To :2")},
        {false, Qt::Key_F9, {}, 2, {}},
        {false, Qt::Key_F2, {}, 2, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.design << " " << row.key);
        form->document().changeObjects([](coursedata::PageObjectList& list) { list.resize(2); });
        form->setDesignMode(row.design);
        messages.shown.clear();
        messages.answers = {1};
        QWidget* focus = c().cmdPageNumber.at(0);
        focus->setFocus();
        QTest::keyClick(focus, row.key, row.modifiers);
        EXPECT_EQ(objects().size(), row.objectsAfter);
        EXPECT_EQ(messages.shown.size(), row.said.isEmpty() ? 0u : 1u);
        if (!row.said.isEmpty()) {
            EXPECT_EQ(messages.count(row.said), 1);
        }
    }
}

// The page load sets the box from the files it reads; that change acts on the page now shown,
// never on the page left.
TEST_F(EditorInPageWindowTest, APageLoadProtectsOnlyItsOwnFiles) {
    const QString next = QStringLiteral("D0U01L02.Con");
    const auto writable = [this](const QString& name) {
        return (QFile::permissions(workspace.filePath(QStringLiteral("disc/123.tzh/UNI/") + name)) &
                QFileDevice::WriteOwner) != 0;
    };
    buildDesignBook(
        {{kCon, {pageObject(T::Box, 120, 120, 200, 200)}}, {next, {pageObject(T::Box, 10, 10, 50, 50)}}});
    open();
    c().checkReadonly->setChecked(true);
    ASSERT_FALSE(writable(kCon));
    ASSERT_TRUE(writable(next));
    QTest::mouseClick(c().cmdPageNumber.at(1), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(form->document().pageCode(), QStringLiteral("D0U01L02"));
    EXPECT_FALSE(c().checkReadonly->isChecked());
    EXPECT_FALSE(writable(kCon));
    EXPECT_TRUE(writable(next));
}

// "Info" in design mode: the fill-in boxes' numbers white on black at their top-right corners;
// without it the back buffer there is the page again.
TEST_F(EditorInPageWindowTest, InfoShowsTheReadingOrder) {
    buildDesignBook(
        {{kCon, {pageObject(T::TextBox, 300, 100, 360, 130), pageObject(T::TextBox, 100, 100, 160, 130)}}});
    open();
    const auto counts = [this](QPoint corner) {
        const QImage& buffer = form->display().canvas().pictureTemp();
        int black = 0, white = 0;
        for (int x = corner.x(); x < corner.x() + 10; ++x) {
            for (int y = corner.y(); y < corner.y() + 20; ++y) {
                // The number's strokes are smoothed: their brightest pixels may stop short of pure
                // white, depending on the font the machine gives for "Arial".
                const QRgb p = buffer.pixel(x, y) & 0xFFFFFF;
                black += p == 0 ? 1 : 0;
                white += qGray(p) >= 192 ? 1 : 0;
            }
        }
        return std::pair(black, white);
    };
    const auto [blackBefore, whiteBefore] = counts({160, 100});
    c().checkInfo->setChecked(true);
    const auto [black, white] = counts({160, 100});
    EXPECT_GT(black, blackBefore);
    EXPECT_GT(white, 0);
    EXPECT_GT(counts({360, 100}).first, 0);
    c().checkInfo->setChecked(false);
    EXPECT_EQ(counts({160, 100}), std::pair(blackBefore, whiteBefore));
}

}  // namespace
