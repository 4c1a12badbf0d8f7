// The page window in design mode: the author's files, the editor's presses, keys and frame,
// and the author's controls.

#include "formmainfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <map>

#include "core/editions/makerwebsite.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "desktop/browser/webbrowser.h"
#include "platform/files/winpath.h"
#include "player/display/pagedisplay.h"
#include "player/navigation/booknavigator.h"
#include "player/pagefilemodes.h"
#include "player/pagewindowopener.h"
#include "player/skins/programbitmaps.h"
#include "player/window/pagewindowkeys.h"
#include "player/window/toolpaneldrag.h"
#include "player/window/windowframe.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/wheel/mousewheel.h"
#include "support/fixturelibrary.h"

namespace {

using namespace formmaintest;
using player::FormMain;

TEST_F(FormMainTest, DesignModeShowsTheAuthorsLooseFiles) {
    core::AppState& s = core::appState();
    s.modes.designMode = true;
    workspace.writeFile(QStringLiteral("disc/123.tzh/D0/D0U01L01.jpg"),
                        jpeg(plainPicture(QStringLiteral("loose"))));
    workspace.writeFile(QStringLiteral("disc/123.tzh/D0/D0U01L02.htm"),
                        htmlPage(QStringLiteral("Loose page"), {}));
    workspace.writeFile(QStringLiteral("disc/123.tzh/D0/D0U01L03.jpg"), QByteArray("not a picture"));
    s.book.unitCode = QStringLiteral("U01");
    s.book.lessonParts[0].letter = QStringLiteral("L");  // the first page is D0U01L01
    open();
    EXPECT_FALSE(c().command2->isHidden());
    EXPECT_FALSE(c().cmdPrev->isHidden());
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L01"));
    EXPECT_EQ(c().pictureMain->tag(), QStringLiteral("D0U01L01.jpg"));
    EXPECT_TRUE(near(surface(10, 10), colourOf(QStringLiteral("loose"))));
    EXPECT_FALSE(c().checkCorrectAnswer->isHidden());
    click(c().cmdPageNumber.at(1));
    EXPECT_FALSE(c().webBrowser1->isHidden());
    EXPECT_TRUE(c().webBrowser1->toPlainText().contains(QStringLiteral("Loose page")));
    click(c().cmdPageNumber.at(2));
    EXPECT_EQ(messages.count(QStringLiteral("Error Loading File in FormMain->SetPagebutton")), 1);
}

}  // namespace

namespace {

// The page's surface follows the changes of its objects, whoever makes them.
TEST_F(FormMainTest, TheSurfaceFollowsChangesOfThePagesObjects) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    ASSERT_TRUE(near(surface(70, 60), Qt::red));
    coursedata::PageDocument& document = form->document();
    document.changeObject(0, [](coursedata::PageObject& o) { o.backColor = 0x00FF00; });
    EXPECT_TRUE(near(surface(70, 60), Qt::green));
    document.appendObject(shape(150, 100, 200, 150, 0xFF0000));
    EXPECT_TRUE(near(surface(170, 120), Qt::blue));
    document.changeObject(1, [](coursedata::PageObject& o) { o.lock = true; });
    document.deleteLockedObjects();
    EXPECT_EQ(document.count(), 1);
    EXPECT_TRUE(near(surface(170, 120), colourOf(QStringLiteral("D0U01L02"))));
    EXPECT_TRUE(document.isModified());
}

// An editor that takes every press (as a grip of the current object would: the search then
// reaches no object), selects the object pressed and frames it in magenta, and takes Delete.
struct FramingEditor : testsupport::FakeNeighbours {
    bool pagePointerEvent(const contracts::PagePointerEvent& event) override {
        if (event.kind != contracts::PagePointerEvent::Kind::Press)
            return false;
        presses << event.page;
        selected = objectAt(editorHost->page.document(), event.page);
        editorHost->view.updateOverlay();
        return true;
    }
    bool pageKeyEvent(const contracts::PageKeyEvent& event) override {
        keys << event.keyCode;
        return event.keyCode == 46;
    }
    void paintOverlay(QPainter& painter) override {
        if (selected < 0)
            return;
        painter.setPen(QPen(Qt::magenta, 1));
        painter.setBrush(Qt::NoBrush);
        const coursedata::ObjectBounds b = coursedata::boundsOf(editorHost->page.document().at(selected));
        painter.drawRect(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)));
    }
    // The first object whose shape holds the page point, -1 none.
    static int objectAt(const coursedata::PageDocument& document, QPoint page) {
        for (int i = 0; i < document.count(); ++i) {
            const coursedata::PageObject& o = document.at(i);
            if (coursedata::isPointInObject(page.x(), page.y(), coursedata::boundsOf(o), o.type))
                return i;
        }
        return -1;
    }

    int selected = -1;
    QList<QPoint> presses;
    QList<int> keys;
};

class EditorRoomTest : public FormMainTest {
protected:
    QColor shown(int x, int y) { return c().pictureMain->grab().toImage().pixelColor(x, y); }
    FramingEditor editor;
};

// The page window's pointer hands the editor its step of a press, in page pixels. In design
// mode, switched on while the window is open, the editor's frame is painted above the page
// without entering it and the window's keys reach the editor first; switched off, the frame is
// gone.
TEST_F(EditorRoomTest, TheEditorTakesThePressAndFramesTheObjectInDesignMode) {
    buildStandardBook();
    player::FormMainServices services{*paths, *settings, messages, *clips};
    quietparts::skin(services);
    quietparts::audio(services);
    form = std::make_unique<FormMain>(services, editor.neighbours());
    form->showForCurrentBook();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    ASSERT_EQ(editor.editorHost != nullptr, true);

    form->setDesignMode(true);
    EXPECT_TRUE(editor.calls.contains(QStringLiteral("designModeChanged 1")));
    QTest::mouseClick(c().pictureMain, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(editor.selected, 0);
    EXPECT_EQ(editor.presses, QList<QPoint>{QPoint(50, 50)});
    EXPECT_TRUE(near(shown(20, 30), Qt::magenta));     // the frame's corner
    EXPECT_TRUE(near(shown(20, 60), Qt::magenta));     // its left edge
    EXPECT_TRUE(near(shown(70, 60), Qt::red));         // the object inside it
    EXPECT_FALSE(near(surface(20, 60), Qt::magenta));  // the page itself holds no frame

    QTest::keyClick(form.get(), Qt::Key_Delete);
    EXPECT_EQ(editor.keys.value(0), 46);

    form->setDesignMode(false);
    EXPECT_FALSE(near(shown(20, 30), Qt::magenta));
    form.reset();
    EXPECT_EQ(editor.editorHost, nullptr);  // the window took its leave of the editor
}

// An editor that notes the author's controls the window hands it.
struct ControlsEditor : testsupport::FakeNeighbours {
    void authorButtonClicked(contracts::AuthorButton button) override { buttons << button; }
    void paletteToolClicked(int index) override { paletteTools << index; }
    QList<contracts::AuthorButton> buttons;
    QList<int> paletteTools;
};

// The room hands the editor each of the author's buttons and boxes of the window as its author
// button, and each tool of the authoring panel by its index.
TEST_F(FormMainTest, TheAuthorsControlsReachTheEditor) {
    buildStandardBook();
    ControlsEditor editor;
    player::FormMainServices services{*paths, *settings, messages, *clips};
    quietparts::skin(services);
    quietparts::audio(services);
    form = std::make_unique<FormMain>(services, editor.neighbours());
    form->showForCurrentBook();
    using B = contracts::AuthorButton;
    const std::pair<QAbstractButton*, B> rows[] = {
        {c().cmdSave, B::Save},
        {c().cmdControlProps, B::ControlProps},
        {c().cmdDelExtraControls, B::DelExtraControls},
        {c().cmdConvertTextToTextbox, B::ConvertTextToTextBox},
        {c().checkReadonly, B::ReadOnly},
        {c().checkInfo, B::Info},
        {c().cmdSpell, B::SpellCheck},
        {c().cmdCheckLinkedScripts, B::CheckLinkedScripts},
        {c().cmdLinkedScriptGoftari, B::LinkedScriptGoftari},
    };
    for (const auto& [control, button] : rows) {
        SCOPED_TRACE(control->objectName().toStdString());
        editor.buttons.clear();
        control->click();
        EXPECT_EQ(editor.buttons, QList<B>{button});
    }
    QList<int> every;
    for (int i = 0; i < c().cmdObject.count(); ++i) {
        if (QPushButton* tool = c().cmdObject.at(i)) {
            tool->click();
            every << i;
        }
    }
    ASSERT_FALSE(every.isEmpty());
    EXPECT_EQ(editor.paletteTools, every);
    form.reset();  // before the editor it works with
}

}  // namespace
