#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "skins/button/button.h"
#include "skins/messageform/formmessage.h"
#include "skins/messageform/messagetextfit.h"
#include "skins/messageform/messagetickrow.h"
#include "skins/messageform/programmessageboxes.h"
#include "support/fakemessageboxes.h"
#include "support/fixturelibrary.h"
#include "support/programstatefixture.h"
#include "support/waiting.h"

namespace {

const QRgb kBackground = qRgb(200, 220, 240);
const QRgb kBand = qRgb(230, 230, 200);
constexpr int kBandTop = 104;

class FormMessageTest : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        boxes = std::make_unique<skins::ProgramMessageBoxes>(plain, *settings);
        useLibrary(true);
    }

    void useLibrary(bool withBackground) {
        testsupport::FixtureLibrary library;
        if (withBackground) {
            // The text area over a band of the buttons' colour, 6 pixels above the OK button.
            QImage background = testsupport::solidImage(400, 150, kBackground);
            for (int y = kBandTop; y < background.height(); ++y)
                for (int x = 0; x < background.width(); ++x)
                    background.setPixel(x, y, kBand);
            library.addPicture(QStringLiteral("MessageBox_Background"), background);
        }
        for (const char* name : {"Messagebox_Ok", "Messagebox_Cancel"}) {
            library.addPicture(QString::fromLatin1(name) + QStringLiteral("_Up"),
                               testsupport::solidImage(60, 20, qRgb(0, 128, 0)));
            library.addPicture(QString::fromLatin1(name) + QStringLiteral("_Down"),
                               testsupport::solidImage(60, 20, qRgb(0, 64, 0)));
        }
        for (const char* name : {"MainForm_Tools_Text_Delete", "MainForm_Tools_Text_Exit"}) {
            for (const char* state : {"_Up", "_Down", "_Move"})
                library.addPicture(QString::fromLatin1(name) + QString::fromLatin1(state),
                                   testsupport::solidImage(16, 16, qRgb(128, 0, 0)));
        }
        core::appState().edition.resourceDllHandle =
            library.open(workspace.filePath(QStringLiteral("CorvelleV2.dll")));
        ASSERT_NE(core::appState().edition.resourceDllHandle, nullptr);
    }

    // Shows a box and answers it through `answer`; what the box looked like is kept.
    int show(const core::MessageFormRequest& request,
             const std::function<void(skins::FormMessage&)>& answer) {
        boxes->setAnswerHook([&](skins::FormMessage& form) {
            buttonPlaces.clear();
            for (skins::Button* b : form.myButtons())
                buttonPlaces.push_back(b->geometry());
            labelGeometry = form.label1()->geometry();
            labelFont = form.label1()->font();
            labelAlignment = form.label1()->alignment();
            labelDirection = form.label1()->layoutDirection();
            windowSize = form.size();
            image = form.grab().toImage();
            answer(form);
        });
        return boxes->showMessageForm(request);
    }
    // Where a key typed now goes: the box's focus widget, once the box is the active window.
    static QWidget* keyTarget(skins::FormMessage& form) {
        EXPECT_TRUE(testsupport::waitFor([&] { return form.isActiveWindow(); }));
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == &form || form.isAncestorOf(focus));
        return focus != nullptr ? focus : &form;
    }
    static void click(skins::FormMessage& form, int index) {
        QTest::mouseClick(form.myButtons()[static_cast<size_t>(index)], Qt::LeftButton, {}, QPoint(3, 3));
    }

    testsupport::FakeMessageBoxes plain;
    std::unique_ptr<skins::ProgramMessageBoxes> boxes;

    std::vector<QRect> buttonPlaces;
    QRect labelGeometry;
    QFont labelFont;
    Qt::Alignment labelAlignment;
    Qt::LayoutDirection labelDirection = Qt::LeftToRight;
    QSize windowSize;
    QImage image;
};

TEST_F(FormMessageTest, EachStyleShowsItsButtonsAndAnswersByIndex) {
    struct Case {
        int style;
        int buttons;
        int pressed;
        int result;
        int closeResult;
        int escResult;  // Cancel where the style has it, else the close button
    };
    const Case cases[] = {
        {1, 1, 0, 1, 1, 1},     {4, 2, 0, 1, 2, 2},     {4, 2, 1, 2, 2, 2},     {123, 2, 1, 2, 2, 2},
        {-3355, 3, 0, 1, 7, 2}, {-3355, 3, 1, 2, 7, 2}, {-3355, 3, 2, 7, 7, 2}, {-3356, 3, 2, 7, 7, 2},
        {-3354, 4, 1, 2, 2, 2}, {-3354, 4, 2, 7, 2, 2}, {-3354, 4, 3, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + " button " + std::to_string(c.pressed));
        EXPECT_EQ(show({QStringLiteral("Question?"), c.style, false, 0, QString()},
                       [&](skins::FormMessage& f) { click(f, c.pressed); }),
                  c.result);
        ASSERT_EQ(static_cast<int>(buttonPlaces.size()), c.buttons);
        EXPECT_EQ(windowSize, QSize(400, 150));
        if (c.style == 1) {
            EXPECT_EQ(buttonPlaces[0], QRect(170, 110, 60, 20));  // centred
        } else {
            EXPECT_EQ(buttonPlaces[0], QRect(128, 110, 60, 20));
            EXPECT_EQ(buttonPlaces.back(), QRect(384, 0, 16, 16));  // close, top right
        }
        if (c.buttons >= 3) {
            EXPECT_EQ(buttonPlaces[1].topLeft(), QPoint(227, 110));
        }
        if (c.buttons == 4) {
            EXPECT_EQ(buttonPlaces[2].topLeft(), QPoint(200, 77));
        }

        // The keys reach the box wherever its focus is, never a picture button. Enter presses
        // OK; Esc presses Cancel or the close button.
        for (const auto& [key, expected] : {std::pair{Qt::Key_Escape, c.escResult}, std::pair{Qt::Key_Return, 1},
                                            std::pair{Qt::Key_Enter, 1}}) {
            EXPECT_EQ(show({QStringLiteral("Again"), c.style, false, 0, QString()},
                           [key = key](skins::FormMessage& f) { QTest::keyClick(keyTarget(f), key); }),
                      expected);
        }
        // The window manager's close gives the style's close answer, never the last one.
        EXPECT_EQ(show({QStringLiteral("Again"), c.style, false, 0, QString()},
                       [](skins::FormMessage& f) { f.close(); }),
                  c.closeResult);
    }
    EXPECT_TRUE(plain.shown.empty());
}

TEST_F(FormMessageTest, PersianTextRunsRightToLeft) {
    const QString persian = QString::fromUtf8("خروج از برنامه؟");
    show({persian, 1, true, 0, QString()}, [](skins::FormMessage& f) { click(f, 0); });
    EXPECT_EQ(labelDirection, Qt::RightToLeft);
    EXPECT_TRUE(labelAlignment & Qt::AlignRight);
    EXPECT_EQ(labelFont.family(), QStringLiteral("tahoma"));
    EXPECT_EQ(labelFont.pointSize(), 9);
    EXPECT_TRUE(labelFont.bold());
    EXPECT_EQ(labelGeometry, QRect(32, 28, 335, 81));

    show({QStringLiteral("Hello"), 1, false, 0, QString()}, [](skins::FormMessage& f) { click(f, 0); });
    EXPECT_EQ(labelDirection, Qt::LeftToRight);
    EXPECT_TRUE(labelAlignment & Qt::AlignLeft);
    EXPECT_EQ(labelFont.family(), QStringLiteral("Arial"));
    EXPECT_EQ(labelFont.pointSize(), 10);

    show({persian, 1, true, 8, QString()}, [](skins::FormMessage& f) { click(f, 0); });
    EXPECT_EQ(labelFont.pointSize(), 8);
    show({QStringLiteral("Hello"), 1, false, 8, QString()}, [](skins::FormMessage& f) { click(f, 0); });
    EXPECT_EQ(labelFont.pointSize(), 8);
}

// A name in a message (a file, a folder, a learner) is shown as it is, never read as markup.
TEST_F(FormMessageTest, TheTextIsShownAsItIs) {
    const QString text = QStringLiteral("An earlier save of the page <h1><font color=red>Expired<br><a href=x>Renew could not be completed.");
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    show({text, 1, false, 0, QString()}, [&](skins::FormMessage& f) {
        format = f.label1()->textFormat();
        shown = f.label1()->text();
        click(f, 0);
    });
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

TEST_F(FormMessageTest, DontShowNextTimeWritesTheSettingWhicheverButton) {
    const QString key = QStringLiteral("ShowHelpMovie");
    bool tickShown = false;
    // Unticked: nothing is written.
    show({QStringLiteral("Watch the tutorial?"), -3355, false, 0, key}, [&](skins::FormMessage& f) {
        tickShown = f.checkShowNextTime()->isVisibleTo(&f) && f.labelShowNextTime()->isVisibleTo(&f);
        click(f, 0);
    });
    EXPECT_TRUE(tickShown);
    EXPECT_EQ(settings->getProgramSetting(key), QString());

    // Ticked through its label, then closed: written all the same.
    EXPECT_EQ(show({QStringLiteral("Watch the tutorial?"), -3355, false, 0, key},
                   [](skins::FormMessage& f) {
                       QTest::mouseClick(f.labelShowNextTime(), Qt::LeftButton);
                       click(f, 2);
                   }),
              7);
    EXPECT_TRUE(settings->getProgramFlag(key));

    // No key: no tick box.
    show({QStringLiteral("Plain"), 4, false, 0, QString()}, [&](skins::FormMessage& f) {
        tickShown = f.checkShowNextTime()->isVisibleTo(&f);
        click(f, 1);
    });
    EXPECT_FALSE(tickShown);
}

TEST_F(FormMessageTest, DrawsItsSkinAndIsDraggedByItsBackground) {
    QPoint movedBy;
    bool dragging = false;
    show({QStringLiteral("Drag me"), 4, false, 0, QString()}, [&](skins::FormMessage& f) {
        const QPoint start = f.pos();
        QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(50, 60));
        dragging = f.isDragging();
        QCursor::setPos(start + QPoint(150, 100));
        // The move timer carries the window after the pointer, less the press point.
        EXPECT_TRUE(testsupport::waitFor([&] { return f.pos() == start + QPoint(100, 40); }));
        movedBy = f.pos() - start;
        QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(50, 60));
        click(f, 0);
    });
    EXPECT_TRUE(dragging);
    EXPECT_EQ(movedBy, QPoint(100, 40));
    EXPECT_EQ(image.pixel(10, 60), kBackground);
    EXPECT_EQ(image.pixel(10, 140), kBand);
    EXPECT_EQ(image.pixel(130, 112), qRgb(0, 128, 0));  // the OK picture
}

// A text taller than the room above the buttons makes the box grow: no line is cut, none is
// drawn over the button band, and the band with its buttons and tick box moves down.
TEST_F(FormMessageTest, ALongTextMakesTheBoxGrowAboveItsButtons) {
    const QString line = QStringLiteral("A line of the message that fills the width of the box. ");
    for (const qint16 skinStyle : {qint16(0), qint16(1)}) {
        SCOPED_TRACE("skin style " + std::to_string(skinStyle));
        core::appState().edition.skinStyle = skinStyle;
        const int okTop = skinStyle == 1 ? 100 : 110;
        int textHeight = 0;
        QRect tick;
        show({line.repeated(8), -3355, false, 0, QStringLiteral("Key")}, [&](skins::FormMessage& f) {
            textHeight = f.label1()->heightForWidth(f.label1()->width());
            tick = f.checkShowNextTime()->geometry();
            click(f, 0);
        });
        ASSERT_FALSE(buttonPlaces.empty());
        const int grow = buttonPlaces[0].y() - okTop;
        EXPECT_GT(grow, 0);
        // The tick box moved down with the band; here it then goes on under the buttons, which
        // its caption would meet in its designed place, and the box grows for it too.
        EXPECT_GE(tick.y(), buttonPlaces[0].bottom() + 1);
        EXPECT_GT(windowSize.height(), 150 + grow);
        // The whole text fits in the label, clear of the band, and the label ends where the
        // band begins.
        EXPECT_EQ(labelGeometry.height(), textHeight + skins::MessageTextClearance);
        EXPECT_EQ(labelGeometry.bottom() + 1, okTop - 6 + grow);
        // The text area is drawn longer; the band moved down with the buttons.
        EXPECT_EQ(image.pixel(10, okTop - 7 + grow), kBackground);
        EXPECT_EQ(image.pixel(300, windowSize.height() - 5), kBand);

        // A short text keeps the designed box.
        show({QStringLiteral("Short"), -3355, false, 0, QString()}, [](skins::FormMessage& f) { click(f, 0); });
        EXPECT_EQ(windowSize, QSize(400, 150));
        EXPECT_EQ(buttonPlaces[0].y(), okTop);
    }
}

TEST_F(FormMessageTest, WithoutSkinPicturesTheBoxCanStillBeAnswered) {
    core::appState().edition.resourceDllHandle.reset();
    EXPECT_EQ(show({QStringLiteral("No skin"), -3355, false, 0, QString()},
                   [](skins::FormMessage& f) { click(f, 1); }),
              2);
    ASSERT_EQ(buttonPlaces.size(), 3u);
    for (const QRect& place : buttonPlaces)
        EXPECT_FALSE(place.isEmpty());
    EXPECT_FALSE(windowSize.isEmpty());
}

TEST_F(FormMessageTest, ProductLineSkinAndVoiceCommands) {
    core::appState().edition.skinStyle = 1;
    core::appState().modes.voiceCommandAvailable = true;
    core::appState().modes.voiceCommandOn = true;
    QString words;
    int formId = 0;
    boxes->setVoiceCommandHook([&](const QString& w, int id, bool) {
        words = w;
        formId = id;
    });
    // The hub presses index 3 for "Close" even where the style has no fourth button.
    EXPECT_EQ(show({QStringLiteral("Sure?"), -3355, false, 0, QString()},
                   [](skins::FormMessage& f) { f.myButtonsClick(3); }),
              2);
    EXPECT_EQ(words, QStringLiteral("Ok/Cancel/Yes/No/Close window/Close/Exit/"));
    EXPECT_EQ(formId, 14);
    ASSERT_EQ(buttonPlaces.size(), 3u);
    EXPECT_EQ(buttonPlaces[0].topLeft(), QPoint(131, 100));
    EXPECT_EQ(buttonPlaces[1].topLeft(), QPoint(274, 100));
    EXPECT_EQ(buttonPlaces[2].x(), 10000);  // the close button is never seen
    EXPECT_EQ(labelGeometry, QRect(85, 45, 282, 81));

    // An index outside the array leaves the box open.
    EXPECT_EQ(show({QStringLiteral("Sure?"), 1, false, 0, QString()},
                   [](skins::FormMessage& f) {
                       f.myButtonsClick(5);
                       EXPECT_TRUE(f.isVisible());
                       f.myButtonsClick(0);
                   }),
              1);
}

// Where the "Don't show next time" row goes in a box of 400 x 150 with the designed tick box at
// (5, 108) and its caption at (23, 110), 110 x 21; a caption's text in a large font is taller
// than its designed box.
TEST(MessageTickRowTest, TheRowKeepsItsPlaceUnlessItsCaptionWouldMeetAButton) {
    const QRect check(5, 108, 15, 16);
    const QRect label(23, 110, 110, 21);
    const QSize box(400, 150);
    struct Case {
        const char* what;
        QSize caption;
        std::vector<QRect> buttons;
        int expectedTop;  // the tick box's top
        int expectedGrow;
    };
    const Case cases[] = {
        {"the buttons further right", {100, 15}, {QRect(200, 110, 60, 20)}, 108, 0},
        {"a wider caption clear of them", {160, 15}, {QRect(200, 110, 60, 20)}, 108, 0},
        {"a wider caption that reaches OK", {190, 15}, {QRect(200, 110, 60, 20)}, 134, 11},
        {"OK over the designed caption", {100, 15}, {QRect(128, 110, 60, 20)}, 134, 11},
        {"under the lower of two buttons", {100, 15}, {QRect(128, 100, 60, 30), QRect(90, 96, 30, 40)}, 140, 17},
        {"a button never seen", {100, 15}, {QRect(10000, 0, 16, 16), QRect(200, 110, 60, 20)}, 108, 0},
        {"room enough under the buttons", {100, 15}, {QRect(128, 95, 60, 20)}, 119, 0},
        {"a tall caption kept in place", {100, 30}, {QRect(200, 110, 60, 20)}, 108, 0},
        {"a taller caption kept in place", {100, 40}, {QRect(200, 110, 60, 20)}, 108, 4},
        {"a tall caption under OK", {100, 30}, {QRect(128, 110, 60, 20)}, 134, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const skins::MessageTickRow row = skins::placeMessageTickRow(check, label, c.caption, c.buttons, box);
        EXPECT_EQ(row.check.top(), c.expectedTop);
        EXPECT_EQ(row.grow, c.expectedGrow);
        // The tick box keeps its size, the caption grows to its text; their left edges and their
        // offset stay.
        EXPECT_EQ(row.check.size(), check.size());
        EXPECT_EQ(row.check.left(), check.left());
        EXPECT_EQ(row.label.topLeft() - row.check.topLeft(), label.topLeft() - check.topLeft());
        EXPECT_EQ(row.label.size(), label.size().expandedTo(c.caption));
        // Whole, clear of every button in the box, and inside the grown box with room below.
        const QRect whole = row.check.united(row.label);
        for (const QRect& button : c.buttons)
            EXPECT_FALSE(button.intersects(whole) && button.intersects(QRect(QPoint(0, 0), box)));
        const QRect grown(0, 0, box.width(), box.height() + row.grow);
        EXPECT_TRUE(grown.contains(whole));
        EXPECT_GE(grown.bottom() - whole.bottom(), skins::MessageTickRowGap);
        // The box grows from a line below every button in it.
        if (row.grow > 0) {
            EXPECT_LE(row.bandTop, whole.bottom());
            for (const QRect& button : c.buttons) {
                if (button.intersects(QRect(QPoint(0, 0), box))) {
                    EXPECT_LE(button.bottom(), row.bandTop);
                }
            }
        }
    }
}

// In every style and both looks the box shows the whole caption of its tick box, clear of its
// buttons, on the box's own band.
TEST_F(FormMessageTest, TheTickRowShowsItsWholeCaptionClearOfTheButtons) {
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSize(18);
    for (const auto& [font, skinStyle] : {std::pair{usual, qint16(0)}, std::pair{usual, qint16(1)},
                                           std::pair{large, qint16(0)}, std::pair{large, qint16(1)}}) {
        QApplication::setFont(font);
        core::appState().edition.skinStyle = skinStyle;
        for (const int style : {1, 4, -3355, -3354}) {
            SCOPED_TRACE("skin style " + std::to_string(skinStyle) + ", style " + std::to_string(style) +
                         ", font " + std::to_string(font.pointSize()));
            QRect tick;
            QRect caption;
            QSize captionText;
            show({QStringLiteral("Watch the tutorial?"), style, false, 0, QStringLiteral("Key")},
                 [&](skins::FormMessage& f) {
                     tick = f.checkShowNextTime()->geometry();
                     caption = f.labelShowNextTime()->geometry();
                     const QFontMetrics metrics(f.labelShowNextTime()->font());
                     captionText = QSize(metrics.horizontalAdvance(f.labelShowNextTime()->text()), metrics.height());
                     click(f, 0);
                 });
            EXPECT_GE(caption.width(), captionText.width());
            EXPECT_GE(caption.height(), captionText.height());
            const QRect box(QPoint(0, 0), windowSize);
            EXPECT_TRUE(box.contains(tick.united(caption)));
            for (const QRect& button : buttonPlaces) {
                if (button.intersects(box)) {
                    EXPECT_FALSE(button.intersects(tick)) << button.x() << "," << button.y();
                    EXPECT_FALSE(button.intersects(caption)) << button.x() << "," << button.y();
                }
            }
            // The grown box continues its band under the row.
            EXPECT_EQ(image.pixel(windowSize.width() - 20, windowSize.height() - 3), kBand);
        }
    }
    QApplication::setFont(usual);
}

}  // namespace
