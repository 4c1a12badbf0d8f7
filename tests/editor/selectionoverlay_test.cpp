#include "editor/selectionoverlay.h"

#include <QImage>
#include <set>

#include "editor/grips.h"
#include "pageeditorfixture.h"

namespace {

using namespace editortest;

// Every grip square is centred where a press takes a grip (the hit test of the hover scan, with
// Ctrl held as an author resizing a link holds it), and a square is drawn for each grip the
// object offers there: none for an object without grips.
TEST(SelectionOverlayTest, EveryGripSquareSitsWhereAPressTakesAGrip) {
    struct Case {
        T type;
        bool checkAnswersDown;
        size_t squares;
    };
    const Case cases[] = {
        {T::Box, false, 5},       {T::Shape, false, 5},   {T::ShapeTip, false, 5}, {T::Select, false, 5},
        {T::HyperLink, false, 5}, {T::SoundHL, false, 5}, {T::TextBox, false, 0},  {T::TextBox, true, 5},
        {T::CheckBox, true, 5},   {T::Line, false, 2},    {T::Memo, false, 0},     {T::Picture, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PageObject o;
        o.type = static_cast<quint8>(c.type);
        o.left = 40;
        o.top = 30;
        o.right = 140;
        o.bottom = 90;
        const std::vector<QRect> squares = editor::gripSquares(o, c.checkAnswersDown);
        EXPECT_EQ(squares.size(), c.squares);
        const editor::GripContext ctrl{Qt::ControlModifier, true, true, c.checkAnswersDown};
        for (const QRect& square : squares) {
            const QPoint at = square.center();
            EXPECT_EQ(square.width(), 2 * editor::GripHalfSide + 1);
            if (c.type == T::Line) {
                EXPECT_TRUE(editor::lineEndAt(o, at.x(), at.y()));
                continue;
            }
            const editor::ResizeDirection grip = editor::gripAt(o, at.x(), at.y());
            EXPECT_NE(grip, editor::NothingUnder) << at.x() << "," << at.y();
            EXPECT_FALSE(editor::gripWithheld(o, grip, ctrl));
        }
    }
}

// The editor's marks on the page: the pixels where the surface shows more than the page's own
// picture.
class SelectionOverlayPageTest : public PageEditorTest {
protected:
    std::vector<QPoint> marks() {
        const QImage withOverlay = shown();
        const QImage page = view.surfaceImage.convertToFormat(QImage::Format_RGB32);
        std::vector<QPoint> differing;
        for (int y = 0; y < std::min(withOverlay.height(), page.height()); ++y)
            for (int x = 0; x < std::min(withOverlay.width(), page.width()); ++x)
                if (withOverlay.pixel(x, y) != page.pixel(x, y))
                    differing.emplace_back(x, y);
        return differing;
    }

    // The marks of a box at `box` (page pixels, the page not scrolled): a frame one pixel
    // outside it, dashed, and the five grip squares; nothing else.
    void expectFrameAndGripsAround(const QRect& box) {
        const std::vector<QPoint> drawn = marks();
        ASSERT_FALSE(drawn.empty());
        const QRect ring = box.adjusted(-1, -1, 1, 1);
        std::vector<QRect> squares = editor::gripSquares(objects()[0], false);
        ASSERT_EQ(squares.size(), 5u);
        int onLeftSide = 0;
        int onGrips = 0;
        for (const QPoint& p : drawn) {
            const bool onRing = ring.contains(p) && (p.x() == ring.left() || p.x() == ring.right() ||
                                                     p.y() == ring.top() || p.y() == ring.bottom());
            const bool onGrip =
                std::any_of(squares.begin(), squares.end(), [&p](const QRect& s) { return s.contains(p); });
            EXPECT_TRUE(onRing || onGrip) << "a mark at " << p.x() << "," << p.y();
            onLeftSide += p.x() == ring.left() && p.y() > box.top() + 5 && p.y() < box.bottom() - 5;
            onGrips += onGrip;
        }
        // A dashed line: at least a third of the left side is drawn.
        EXPECT_GT(onLeftSide, (box.height() - 10) / 3);
        // Each square's border (its inside is white) shows.
        for (const QRect& s : squares) {
            const auto inSquare = [&s](const QPoint& p) { return s.contains(p); };
            EXPECT_GE(std::count_if(drawn.begin(), drawn.end(), inSquare), 8) << s.x() << "," << s.y();
        }
        EXPECT_GT(onGrips, 0);
    }
};

// Selection, move and resize reach the editor as the page window hands them on, and its overlay
// shows the current object's frame and grips where the object is now, never in the page's files.
// (That the window paints no overlay outside design mode is the window's: EditorRoomTest.)
TEST_F(SelectionOverlayPageTest, TheFrameAndGripsFollowSelectionMoveAndResize) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::Box, 300, 100, 400, 200)}}});
    open();
    EXPECT_TRUE(marks().empty());

    click({350, 150});
    expectFrameAndGripsAround(QRect(QPoint(300, 100), QPoint(400, 200)));

    drag({350, 150}, {380, 170});
    ASSERT_EQ(rectOf(objects()[0]), QRect(QPoint(330, 120), QPoint(430, 220)));
    expectFrameAndGripsAround(rectOf(objects()[0]));

    hover({430, 220});  // the bottom-right corner's grip
    EXPECT_EQ(pointer(), Shape::SizeNWSE);
    drag({430, 220}, {460, 260});
    ASSERT_EQ(rectOf(objects()[0]), QRect(QPoint(330, 120), QPoint(460, 260)));
    expectFrameAndGripsAround(rectOf(objects()[0]));

    // The marks are never written into the page's files or picture.
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.Con")).at(0), objects()[0]);
}

// The frame belongs to the page it was made on: the next page shows none until an object there
// is made current.
TEST_F(SelectionOverlayPageTest, AnotherPageShowsNoFrameUntilTheAuthorPointsAtAnObject) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::Box, 300, 100, 400, 200)}},
                     {QStringLiteral("D0U01L02.Con"), {pageObject(T::Box, 20, 20, 120, 80)}}});
    open();
    click({350, 150});
    ASSERT_FALSE(marks().empty());
    showPage(QStringLiteral("D0U01L02"));
    ASSERT_EQ(page->pageCode(), QStringLiteral("D0U01L02"));
    EXPECT_TRUE(marks().empty());
    click({70, 50});
    expectFrameAndGripsAround(QRect(QPoint(20, 20), QPoint(120, 80)));
}

}  // namespace
