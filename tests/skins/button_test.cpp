#include "skins/button/button.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "contracts/voicecommandhub.h"
#include "core/state/appstate.h"
#include "skins/button/optionbuttongroup.h"
#include "support/fixturelibrary.h"
#include "support/modifiernames.h"
#include "support/waiting.h"

using skins::Button;
using testsupport::solidImage;

namespace {

constexpr QRgb AtRest = 0xFFFF0000u;
constexpr QRgb Pressed = 0xFF00FF00u;
constexpr QRgb Hover = 0xFF0000FFu;
constexpr QRgb Disabled = 0xFF808080u;
constexpr QRgb Frame1 = 0xFF00FFFFu;
constexpr QRgb Frame2 = 0xFFFF00FFu;
constexpr QRgb Frame3 = 0xFFFFFF00u;
constexpr int Width = 40;
constexpr int Height = 20;
const QPoint Inside(5, 5);

QImage strip(std::initializer_list<QRgb> colours) {
    QImage image(Width, Height * int(colours.size()), QImage::Format_RGB32);
    int n = 0;
    for (QRgb c : colours) {
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x)
                image.setPixel(x, n * Height + y, c);
        }
        ++n;
    }
    return image;
}

// A shown window with one button in it, dressed with a picture of one colour per state.
class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        QCursor::setPos(0, 0);
        window.setGeometry(100, 100, 200, 100);
        button = new Button(&window);
        button->move(50, 40);
        button->setPicture(solidImage(Width, Height, AtRest));
        button->setPictureDown(solidImage(Width, Height, Pressed));
        button->setPictureMove(solidImage(Width, Height, Hover));
        button->setPictureDisable(solidImage(Width, Height, Disabled));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { core::appState() = core::AppState(); }

    QRgb shown(QPoint at = Inside) const { return button->surface().pixel(at); }
    QRgb onScreen(QPoint at = Inside) const { return button->grab().toImage().pixel(at); }
    // The cursor leaves the button; its leave watch notices within a few ticks.
    void leave() {
        QTest::mouseMove(&window, QPoint(5, 5));
        QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
    }

    QWidget window;
    Button* button = nullptr;
};

}  // namespace

TEST_F(ButtonTest, ShowsEachStatesPicture) {
    EXPECT_EQ(button->size(), QSize(Width, Height));
    EXPECT_EQ(shown(), AtRest);
    EXPECT_EQ(onScreen(), AtRest);

    QSignalSpy out(button, &Button::mouseMoveOut);
    QTest::mouseMove(button, Inside);
    EXPECT_EQ(shown(), Hover);
    EXPECT_EQ(onScreen(), Hover);
    EXPECT_TRUE(button->leaveTimerRunning());

    QTest::mousePress(button, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(shown(), Pressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(shown(), AtRest);

    QTest::mouseMove(button, Inside + QPoint(1, 0));
    EXPECT_EQ(shown(), Hover);
    out.clear();
    leave();
    EXPECT_TRUE(testsupport::waitFor([&] { return out.count() > 0; }));
    EXPECT_EQ(shown(), AtRest);
    EXPECT_FALSE(button->leaveTimerRunning());

    button->setEnabled(false);
    EXPECT_EQ(shown(), Disabled);
    QTest::mouseMove(button, Inside);
    EXPECT_EQ(shown(), Disabled);
    button->setEnabled(true);
    EXPECT_EQ(shown(), AtRest);
}

// Pictures given to be made on first use are made when the button first shows their state,
// each once, and look as pictures at hand do; a strip's frames are counted from its size
// alone, before it is made.
TEST_F(ButtonTest, StatePicturesAreMadeWhenFirstShown) {
    using State = Button::State;
    std::map<State, int> made;
    const auto onFirstUse = [&made](State state, const QImage& picture) {
        return skins::SkinPicture::onFirstUse(picture.size(), [&made, state, picture] {
            ++made[state];
            return picture;
        });
    };
    button->setPictureDown(onFirstUse(State::Down, solidImage(Width, Height, Pressed)));
    button->setPictureDisable(onFirstUse(State::Disable, solidImage(Width, Height, Disabled)));
    button->setPictureMove(onFirstUse(State::Move, strip({Frame1, Frame2})));
    EXPECT_TRUE(button->moveAnimate());

    // What each step shows when its picture is painted at once (a strip's frames follow later).
    const struct {
        const char* step;
        std::function<void()> act;
        std::set<State> madeSoFar;
        std::optional<QRgb> shows;
    } steps[] = {
        {"dressed and shown", [] {}, {}, AtRest},
        {"hovered", [&] { QTest::mouseMove(button, QPoint(21, 10)); }, {State::Move}, std::nullopt},
        {"pressed",
         [&] { QTest::mousePress(button, Qt::LeftButton, {}, Inside); },
         {State::Move, State::Down},
         Pressed},
        {"released",
         [&] { QTest::mouseRelease(button, Qt::LeftButton, {}, Inside); },
         {State::Move, State::Down},
         AtRest},
        {"disabled",
         [&] { button->setEnabled(false); },
         {State::Move, State::Down, State::Disable},
         Disabled},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        for (State state : {State::Down, State::Move, State::Disable}) {
            EXPECT_EQ(button->pictureMade(state), step.madeSoFar.contains(state)) << int(state);
            EXPECT_EQ(made[state], step.madeSoFar.contains(state) ? 1 : 0) << int(state);
        }
        if (step.shows) {
            EXPECT_EQ(shown(), *step.shows);
        }
    }
    // The strip steps through its frames as one given at hand, made no more than once.
    button->setEnabled(true);
    QTest::mouseMove(button, QPoint(22, 10));
    for (QRgb frame : {Frame1, Frame2})
        EXPECT_TRUE(testsupport::waitFor([&] { return shown() == frame; })) << std::hex << frame;
    EXPECT_EQ(made[State::Move], 1);
}

// The size always follows the at-rest picture.
TEST_F(ButtonTest, SizeFollowsThePicture) {
    QSignalSpy resized(button, &Button::resized);
    button->resize(100, 100);
    EXPECT_EQ(button->size(), QSize(Width, Height));
    button->setPicture(solidImage(30, 12, AtRest));
    EXPECT_EQ(button->size(), QSize(30, 12));
    EXPECT_EQ(resized.count(), 1);
    EXPECT_EQ(shown(QPoint(29, 11)), AtRest);

    button->hide();
    button->resize(100, 100);
    EXPECT_EQ(button->size(), QSize(30, 12));
}

// A button held down while the cursor leaves keeps its pressed picture.
TEST_F(ButtonTest, HeldButtonKeepsPressedPictureWhenCursorLeaves) {
    QSignalSpy out(button, &Button::mouseMoveOut);
    QTest::mouseMove(button, Inside);
    QTest::mousePress(button, Qt::LeftButton, {}, Inside);
    out.clear();
    leave();
    EXPECT_TRUE(testsupport::waitFor([&] { return out.count() > 0; }));
    EXPECT_EQ(shown(), Pressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-30, -30));
    EXPECT_EQ(shown(), AtRest);
}

// Every left press raises MouseMoveOut before MouseDown; a right press raises neither MouseDown
// nor Click, but its release raises MouseUp. The events keep Shift, Ctrl and Alt only.
TEST_F(ButtonTest, PressEventsAndOtherButtons) {
    QStringList events;
    const auto name = [](Qt::MouseButton b) { return b == Qt::LeftButton ? "left" : "right"; };
    QObject::connect(button, &Button::mouseMoveOut, [&] { events << QStringLiteral("out"); });
    QObject::connect(
        button, &Button::mouseDown, [&](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
            events << QStringLiteral("down %1%2 %3 %4").arg(name(b)).arg(modifierNames(m)).arg(x).arg(y);
        });
    QObject::connect(button, &Button::mouseUp,
                     [&](Qt::MouseButton b) { events << QStringLiteral("up %1").arg(name(b)); });
    QObject::connect(button, &Button::click, [&] { events << QStringLiteral("click"); });

    QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier | Qt::MetaModifier, QPoint(7, 3));
    EXPECT_EQ(events, QStringList({"out", "down left Shift 7 3", "up left", "click"}));

    events.clear();
    QTest::mousePress(button, Qt::RightButton, {}, Inside);
    EXPECT_EQ(shown(), AtRest);
    QTest::mouseRelease(button, Qt::RightButton, {}, Inside);
    EXPECT_EQ(events, QStringList({"up right"}));

    // A release outside is no click.
    events.clear();
    QTest::mousePress(button, Qt::LeftButton, {}, Inside);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(Width + 5, 2));
    EXPECT_FALSE(events.contains(QStringLiteral("click")));
}

// A toggle flips on each click and shows its state; while it is down it shows no hover
// picture and raises no MouseMove. Released outside, it shows the state that stands.
TEST_F(ButtonTest, ToggleStyle) {
    button->setButtonStyle(Button::ToggleStyle);
    QSignalSpy moves(button, &Button::mouseMove);

    QTest::mouseClick(button, Qt::LeftButton, {}, Inside);
    EXPECT_TRUE(button->isButtonDown());
    EXPECT_EQ(shown(), Pressed);
    moves.clear();
    QTest::mouseMove(button, Inside + QPoint(2, 2));
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(shown(), Pressed);

    QTest::mousePress(button, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(shown(), AtRest);  // what it becomes
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(Width + 1, Height + 1));
    EXPECT_EQ(shown(), Pressed);  // released outside: still down
    EXPECT_TRUE(button->isButtonDown());

    QTest::mouseClick(button, Qt::LeftButton, {}, Inside);
    EXPECT_FALSE(button->isButtonDown());
    EXPECT_EQ(shown(), AtRest);
}

// Option buttons of one group exclude each other through their host's group.
TEST_F(ButtonTest, OptionButtonsOfOneGroupExcludeEachOther) {
    auto* second = new Button(&window);
    second->move(100, 40);
    second->setPicture(solidImage(Width, Height, AtRest));
    second->setPictureDown(solidImage(Width, Height, Pressed));
    second->show();
    button->setButtonStyle(Button::OptionStyle);
    second->setButtonStyle(Button::OptionStyle);
    skins::OptionButtonGroup group;
    group.addButton(button);
    group.addButton(second);

    QSignalSpy clicks(button, &Button::click);
    QTest::mouseClick(button, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->value(), 1);
    EXPECT_EQ(second->value(), 0);
    EXPECT_EQ(group.chosen(), button);
    EXPECT_EQ(shown(), Pressed);

    QTest::mouseClick(second, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(second->value(), 1);
    EXPECT_EQ(button->value(), 0);
    EXPECT_EQ(group.chosen(), second);
    EXPECT_EQ(shown(), AtRest);
    EXPECT_EQ(second->surface().pixel(Inside), Pressed);

    // A chosen option shows no hover picture.
    QTest::mouseMove(second, Inside);
    EXPECT_EQ(second->surface().pixel(Inside), Pressed);

    group.choose(button);
    EXPECT_EQ(button->value(), 1);
    EXPECT_EQ(second->value(), 0);
}

// A hover picture taller than the at-rest one is a strip: it switches MoveAnimate on and its
// frames are painted in turn while the cursor stays; at the centre the strip stands still.
TEST_F(ButtonTest, StepsItsFilmStripOnHover) {
    button->setPictureMove(strip({Frame1, Frame2, Frame3}));
    EXPECT_TRUE(button->moveAnimate());

    // Close to the centre (20, 10): frames follow each other quickly.
    QTest::mouseMove(button, QPoint(21, 10));
    EXPECT_TRUE(button->animateTimerRunning());
    for (QRgb frame : {Frame1, Frame2, Frame3})
        EXPECT_TRUE(testsupport::waitFor([&] { return shown() == frame; })) << std::hex << frame;
    EXPECT_TRUE(button->hoverShown());

    QTest::mouseMove(button, QPoint(20, 10));
    EXPECT_EQ(button->animateInterval(), 0);
    EXPECT_FALSE(button->animateTimerRunning());
    const QRgb standing = shown();
    const int frame = button->frameIndex();
    // The strip stands still: time for several of its steps elsewhere brings none here.
    testsupport::runEventsFor(120);
    EXPECT_EQ(shown(), standing);
    EXPECT_EQ(button->frameIndex(), frame);

    // Leaving stops the strip and shows the at-rest picture.
    leave();
    EXPECT_TRUE(testsupport::waitFor([&] { return shown() == AtRest; }));
    EXPECT_FALSE(button->animateTimerRunning());
}

// After a click on the exact centre of an animated button the strip must start again on
// the next hover.
TEST_F(ButtonTest, StripStartsAgainAfterStandingAtTheCentre) {
    button->setPictureMove(strip({Frame1, Frame2}));
    QTest::mouseMove(button, QPoint(21, 10));
    EXPECT_TRUE(testsupport::waitFor([&] { return button->hoverShown(); }));
    QTest::mouseMove(button, QPoint(20, 10));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(shown(), AtRest);
    QTest::mouseMove(button, QPoint(25, 10));
    EXPECT_TRUE(testsupport::waitFor([&] { return shown() != AtRest; }));
}

// The start page's offset of -1 copies the pressed and hover pictures one row higher; the
// disabled picture is always copied at 0.
TEST_F(ButtonTest, PaintOffsetOfTheStartPage) {
    core::appState().buttonPaintOffset = -1;
    button->paintMouseDown();
    EXPECT_EQ(shown(QPoint(3, 0)), Pressed);
    EXPECT_EQ(shown(QPoint(3, Height - 1)), AtRest);
    button->paintMouseDisable();
    EXPECT_EQ(shown(QPoint(3, Height - 1)), Disabled);
}

// Value paints the pressed or the at-rest state.
TEST_F(ButtonTest, ValuePaintsItsState) {
    button->setValue(1);
    EXPECT_EQ(shown(), Pressed);
    button->setValue(0);
    EXPECT_EQ(shown(), AtRest);
}

// A transparent button takes the shape of its mask picture without the mask colour.
TEST_F(ButtonTest, TransparentButtonIsShapedByItsMask) {
    QImage mask = solidImage(Width, Height, 0xFF000000u);
    for (int y = 0; y < Height; ++y) {
        for (int x = Width / 2; x < Width; ++x)
            mask.setPixel(x, y, 0xFFFFFFFFu);
    }
    button->setMaskColor(skins::olecolor::White);
    button->setMaskPicture(mask);
    EXPECT_TRUE(button->mask().isEmpty());  // opaque back style: no shape
    button->setBackStyle(0);
    EXPECT_TRUE(button->mask().contains(QPoint(2, 2)));
    EXPECT_FALSE(button->mask().contains(QPoint(Width - 2, 2)));
    button->setBackStyle(1);
    EXPECT_TRUE(button->mask().isEmpty());
}

// Assignments are marked changed under the property's own name.
TEST_F(ButtonTest, MarksAssignmentsChanged) {
    QSignalSpy changed(button, &Button::propertyChanged);
    button->setCaption(QStringLiteral("OK"));
    button->setIsButtonDown(true);
    button->setLoopAnimate(true);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("Caption"));
    EXPECT_EQ(changed[1][0].toString(), QStringLiteral("isButtonDown"));
    EXPECT_EQ(changed[2][0].toString(), QStringLiteral("loopAnimate"));
}

namespace {

class FakeVoiceWindow : public contracts::VoiceCommandHub {
public:
    void setVoiceCommand(const QString&, int, bool) override {}
    void bindVoiceCommands(int, contracts::VoiceCommandBinding) override {}
    bool voiceCommandLoaded() const override { return true; }
    bool playVoiceCommands() const override { return play; }
    bool isReachable() const override { return reachable; }
    QString labelPhrase() const override { return label; }
    void setLabelPhrase(const QString& phrase) override { label = phrase; }
    void stopAgent() override { ++stops; }
    void speakPhrase(const QString& phrase) override { spoken << phrase; }
    void showFormVoiceCommand() override {}

    bool play = true;
    bool reachable = true;
    QString label;
    int stops = 0;
    QStringList spoken;
};

}  // namespace

// While voice commands are on, hovering shows and speaks the phrase once; leaving empties
// the label. An unreachable voice window ends the move at once (MouseMove only).
TEST_F(ButtonTest, VoicePhraseOnHover) {
    FakeVoiceWindow voice;
    button->setVoiceCommandWindow(&voice);
    button->setToolTip(QStringLiteral("Exit"));
    core::appState().modes.voiceCommandAvailable = true;

    QTest::mouseMove(button, Inside);
    QTest::mouseMove(button, Inside + QPoint(1, 1));
    EXPECT_EQ(voice.label, QStringLiteral("Exit"));
    EXPECT_EQ(voice.spoken, QStringList({"Exit"}));
    button->setVoiceCommand(QStringLiteral("Close window"));
    QTest::mouseMove(button, Inside);
    EXPECT_EQ(voice.spoken, QStringList({"Exit", "Close window"}));

    QSignalSpy out(button, &Button::mouseMoveOut);
    leave();
    EXPECT_TRUE(testsupport::waitFor([&] { return out.count() > 0; }));
    EXPECT_TRUE(voice.label.isEmpty());

    voice.reachable = false;
    QSignalSpy moves(button, &Button::mouseMove);
    QTest::mouseMove(button, Inside);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(shown(), AtRest);
    EXPECT_FALSE(button->leaveTimerRunning());

    // Off when the setting is off, or voice commands are not available.
    voice.reachable = true;
    voice.play = false;
    voice.spoken.clear();
    QTest::mouseMove(button, Inside + QPoint(1, 0));
    EXPECT_TRUE(voice.spoken.isEmpty());
}
