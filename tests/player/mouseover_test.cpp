/*
 * Each MouseOverTest case puts objects in a page context, moves the pointer from one object index
 * to another, and compares the ordered log of what MouseOver asked of a fake window. An index of
 * -1 stands for no object, and feedback for leaving the old object comes before feedback for
 * entering the new one. Edition, course version and design mode come from the global app state, so
 * they must be set before the move they are to affect. The MeaningTextsTest cases call the
 * placement and text functions directly, without a window.
 */
#include "player/actions/mouseover.h"

#include <gtest/gtest.h>

#include "actionsfakes.h"
#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "player/actions/meaningtexts.h"
#include "player/pagecontext.h"
#include "support/editionbehaviours.h"

namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;
using namespace actionsfakes;

// The object is 50 wide and 30 high. With the default top of 50, a label above it lands at y 30,
// which is the "move 10 30" in the expectations below.
PageObject hoverObject(T type, int left = 10, int top = 50) {
    PageObject o;
    o.type = static_cast<quint8>(type);
    o.left = left;
    o.top = top;
    o.right = left + 50;
    o.bottom = top + 30;
    return o;
}

class MouseOverTest : public ::testing::Test {
public:
    void SetUp() override {
        // The app state is global, so it is reset here and again in TearDown; otherwise an edition
        // or design mode set by one test would reach the next.
        core::appState() = core::AppState();
        core::appState().edition.editionId = 1;
        core::appState().edition.courseVersion = 2;
        // The fake lookup notes the word exactly as it arrives, after any clean-up by the caller,
        // and wraps it so that a caption shows it came from here.
        services.getShortMeaning = [this](const QString& word) {
            looked << word;
            return QStringLiteral("M(") + word + u')';
        };
        services.meaningMarkerText = QStringLiteral("M(unknown)");
        services.loadMessagePicture = [](const QString&) { return QImage(); };
        // One fake window fills four roles, so calls made through different interfaces fall into a
        // single log and their relative order can be checked.
        hover = std::make_unique<player::MouseOver>(context, window, window, window, window, services);
    }
    void TearDown() override { core::appState() = core::AppState(); }

    // One move of the pointer from `from` to `to`.
    QStringList move(int from, int to, Qt::KeyboardModifiers modifiers = {}) {
        // Cleared first, so the returned list covers this move alone.
        log.calls.clear();
        // mouseOver() changes the old index through a reference, so it gets a local copy; lastOld
        // keeps the outcome for the test to check.
        int old = from;
        hover->mouseOver(to, old, modifiers);
        lastOld = old;
        return log.calls;
    }

    // Declared ahead of window, which is bound to it; hover comes after the context, window and
    // services it is built from, and so is destroyed before them.
    Log log;
    FakeHoverWindow window{log};
    player::PageContext context;
    player::HoverServices services;
    QStringList looked;
    std::unique_ptr<player::MouseOver> hover;
    int lastOld = 0;
};

TEST_F(MouseOverTest, FromAToBLeavesAThenEntersBOnce) {
    PageObject a = hoverObject(T::Sound);
    a.picID = QStringLiteral("Snd");
    a.picMove = QStringLiteral("SndMove");
    // With its top at 5, a label above would start at y -15, off the page, so it goes under the
    // object at 5 + 30 = 35.
    PageObject b = hoverObject(T::ShapeTip, 100, 5);
    // The outer spaces are trimmed: the caption logged is "tip".
    b.text = QStringLiteral(" tip ");
    context.document.setObjects({a, b});

    EXPECT_EQ(move(-1, 0), QStringList{"draw SndMove"});
    EXPECT_EQ(lastOld, 0);
    EXPECT_EQ(move(0, 0), QStringList());  // moving within one object draws nothing again
    // A's feedback taken back, then B's given; the label goes under B (above is off the page).
    EXPECT_EQ(move(0, 1), (QStringList{"stopFilmStrip", "draw Snd", "font Arial 12 1", "caption tip",
                                       "move 100 35", "showLabel", "alignLeft"}));
    EXPECT_EQ(lastOld, 1);
    EXPECT_EQ(move(1, -1), QStringList{"hideLabel"});
    EXPECT_EQ(lastOld, 1);  // the caller sets -1 after a move off the objects
}

// Each row puts the object under test at index 0 and a plain picture at index 1, then moves from 1
// to 0 and back. The picture has no feedback of its own, so both logs belong to the row's object
// alone.
TEST_F(MouseOverTest, EnterAndLeaveByType) {
    enum Mode { Learner, Design };
    struct Row {
        const char* name;
        T type;
        Mode mode;
        // It receives the fixture as well as the object, because some rows change the window or
        // the app state instead of the object.
        std::function<void(PageObject&, MouseOverTest&)> setup;
        QStringList enter;
        QStringList leave;
    };
    const auto none = [](PageObject&, MouseOverTest&) {};
    const auto hoverPicture = [](PageObject& o, MouseOverTest&) {
        o.picID = QStringLiteral("Icon");
        o.picMove = QStringLiteral("IconMove");
    };
    // Holds only for an object at the default place, since the position 10 30 is fixed here.
    const auto labelWith = [](const QString& caption) {
        return QStringList{"font Arial 12 1", "caption " + caption, "move 10 30", "showLabel", "alignLeft"};
    };
    // Neighbouring rows differ in one condition to show what decides the feedback. A message
    // active by mouse move opens its popup only when it has a hover picture, and a check box shows
    // only the text after its colon, so "Q1" alone gives no label. Leaving can give feedback where
    // entering gave none, as with the plain text box, whose label is hidden regardless.
    const std::vector<Row> rows = {
        {"link, design", T::HyperLink, Design, none, {"outline 10 #ff0000"}, {"outline 10 #000000"}},
        {"link", T::HyperLink, Learner, none, {}, {}},
        {"sound link, design", T::SoundHL, Design, none, {"outline 10 #ff0000"}, {"outline 10 #000000"}},
        {"sound link of course version 1",
         T::SoundHL,
         Design,
         [](PageObject&, MouseOverTest&) { core::appState().edition.courseVersion = 1; },
         {},
         {"outline 10 #000000"}},
        {"sound with a hover picture",
         T::Sound,
         Learner,
         hoverPicture,
         {"draw IconMove"},
         {"stopFilmStrip", "draw Icon"}},
        {"film strip",
         T::Movie,
         Learner,
         [](PageObject& o, MouseOverTest&) {
             o.picID = QStringLiteral("Film");
             o.picMove = QStringLiteral("Strip");
         },
         {"filmStrip Strip"},
         {"stopFilmStrip", "draw Film"}},
        {"record without a hover picture", T::Record, Learner, none, {}, {}},
        {"message active by mouse move",
         T::Message,
         Learner,
         [hoverPicture](PageObject& o, MouseOverTest& t) {
             hoverPicture(o, t);
             o.associate = -1;
         },
         {"draw IconMove", "messagePopup"},
         {"stopFilmStrip", "draw Icon"}},
        {"message active by mouse move, no hover picture",
         T::Message,
         Learner,
         [](PageObject& o, MouseOverTest&) { o.associate = -1; },
         {},
         {}},
        {"message link",
         T::MessageText,
         Learner,
         [](PageObject& o, MouseOverTest&) {
             o.solid = -1;
             o.text = QStringLiteral("See page 4");
         },
         labelWith("See page 4"),
         {"hideLabel"}},
        {"text box, answers shown",
         T::TextBox,
         Learner,
         [](PageObject&, MouseOverTest& t) { t.window.checkDown = true; },
         {"font Arial 12 1", "correctAnswerOf 0", "caption went/gone/", "move 10 30", "showLabel",
          "alignLeft"},
         {"hideLabel"}},
        {"text box", T::TextBox, Learner, none, {}, {"hideLabel"}},
        {"check box",
         T::CheckBox,
         Learner,
         [](PageObject& o, MouseOverTest&) { o.text = QStringLiteral("Q1: Which one? "); },
         labelWith("Which one?"),
         {"hideLabel"}},
        {"check box without a colon",
         T::CheckBox,
         Learner,
         [](PageObject& o, MouseOverTest&) { o.text = QStringLiteral("Q1"); },
         {},
         {"hideLabel"}},
        {"shape tip, an edition with a label font of its own",
         T::ShapeTip,
         Learner,
         [](PageObject& o, MouseOverTest&) {
             // The edition is found by its label font instead of by number, so the row does not
             // depend on which number has that font.
             testsupport::editionWhere([](const core::EditionBehaviour& b) {
                 return b.hoverLabelFont == QStringLiteral("B Zar");
             }).run();
             o.text = QStringLiteral("tip");
         },
         {"font B Zar 12 1", "caption tip", "move 10 30", "showLabel", "alignLeft"},
         {"hideLabel"}},
        {"box", T::Box, Design, none, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows may change the edition, the course version and the check state, so these go back to
        // their defaults on each round or one row would affect the next.
        core::appState().edition.editionId = 1;
        core::appState().edition.courseVersion = 2;
        core::appState().modes.designMode = row.mode == Design;
        window.checkDown = false;
        context.document.setObjects({hoverObject(row.type), hoverObject(T::Picture, 300)});
        // The setup runs after the defaults are in place, so a row can override them, as the
        // course version 1 row does. It works on the object already stored in the document.
        context.document.changeObject(0, [&](coursedata::PageObject& o) { row.setup(o, *this); });
        EXPECT_EQ(move(1, 0), row.enter);
        EXPECT_EQ(move(0, 1), row.leave);
    }
}

TEST_F(MouseOverTest, ShiftGivesDesignInformationOrNothing) {
    context.document.setObjects({hoverObject(T::Picture), hoverObject(T::ShapeTip, 10, 100)});
    context.document.changeObject(1, [&](coursedata::PageObject& o) { o.text = QStringLiteral("tip"); });
    // Ctrl, or Shift outside design mode: only the leave feedback; the old index still moves on.
    EXPECT_EQ(move(1, 0, Qt::ControlModifier), QStringList{"hideLabel"});
    EXPECT_EQ(lastOld, 0);
    // From -1 there is nothing to leave, and Shift holds back the label, so the log stays empty
    // even though the object has a tip.
    EXPECT_EQ(move(-1, 1, Qt::ShiftModifier), QStringList());

    core::appState().modes.designMode = true;
    // Width and height come from the edges: 60 - 10 = 50 and 130 - 100 = 30. The label stands
    // above the object at y 80, and its own tip text is not shown.
    EXPECT_EQ(move(-1, 1, Qt::ShiftModifier),
              (QStringList{"caption ID = 1\r\nLeft: \t10\r\nTop: \t100\r\nWidth: \t50\r\nheight: \t30\r\n",
                           "move 10 80", "alignLeft", "showLabel"}));
}

TEST_F(MouseOverTest, AnOldIndexOfAnotherPageIsPassedOver) {
    PageObject tip = hoverObject(T::ShapeTip);
    tip.text = QStringLiteral("tip");
    context.document.setObjects({tip});
    // The page has one object, so index 7 must not be looked up. The five entries are those of
    // entering a tip: font, caption, move, showLabel and alignLeft.
    EXPECT_EQ(move(7, 0).size(), 5);  // no leave for object 7, then the enter feedback
    EXPECT_EQ(lastOld, 0);
}

TEST_F(MouseOverTest, WordLineMeaningLeavesThePageAlone) {
    core::appState().edition.editionId = 10;
    PageObject line = hoverObject(T::SoundHL);
    line.associate = 14;
    line.solid = -1;
    // The lookup should receive "dont stop": the apostrophe is dropped and the asterisk becomes a
    // space.
    line.picID = QStringLiteral("don't*stop");
    context.document.setObjects({line});
    window.translate = true;

    const QStringList calls = move(-1, 0);
    EXPECT_EQ(looked, QStringList{"dont stop"});
    EXPECT_TRUE(calls.contains(QStringLiteral("caption M(dont stop)")));
    EXPECT_TRUE(window.labelVisible);
    // The object keeps its text: the apostrophe went from a copy.
    EXPECT_EQ(context.document.objects()[0].picID, QStringLiteral("don't*stop"));

    // The translation switched off for this line: the label is not shown.
    context.document.changeObject(0, [&](coursedata::PageObject& o) { o.backColor = -1; });
    // Cleared by hand because the first move left it true, and the check below would otherwise
    // read that old value.
    window.labelVisible = false;
    move(-1, 0);
    EXPECT_FALSE(window.labelVisible);
}

TEST_F(MouseOverTest, TextMeaningOfADialogueLine) {
    PageObject line = hoverObject(T::SoundHL);
    line.associate = 14;
    // The part before "//" is the meaning and the part after it is the English line. The space and
    // line break around the meaning are gone by the time it is shown.
    line.text = QStringLiteral(" meaning\r\n//Hello there");
    context.document.setObjects({line});
    window.translate = true;
    // The fake wrapper puts its arguments into its result, so the caption proves both the text and
    // the width, 680, that were passed. The line break it adds at the end does not appear in the
    // caption.
    services.wrapPersian = [](const QString& text, double width) {
        return QStringLiteral("[%1@%2]\r\n").arg(text).arg(width);
    };
    // Made again after wrapPersian is set, so the new function is in place when MouseOver is
    // constructed.
    hover = std::make_unique<player::MouseOver>(context, window, window, window, window, services);

    EXPECT_EQ(move(-1, 0), (QStringList{"fontFamily Deh_iran", "alignRight", "meaning2 meaning",
                                        "caption [meaning@680]", "move 10 30", "showLabel"}));

    // An author checking answers sees the English line in a larger font.
    core::appState().modes.designMode = true;
    // This is set together with design mode. The red outline at the head of the log is the sound
    // link's usual design feedback, and the English caption does not go through the wrapper.
    core::appState().edition.checkAnswerEnabled = true;
    EXPECT_EQ(move(-1, 0),
              (QStringList{"outline 10 #ff0000", "font arial 15 0", "showMeaning2", "meaning2 meaning",
                           "caption Hello there", "move 10 30", "showLabel"}));
}

TEST(MeaningTextsTest, LabelPlacement) {
    PageObject o = hoverObject(T::ShapeTip, 100, 200);
    // The label sits directly above the object: 200 - 20 = 180.
    EXPECT_EQ(player::labelPlace(o, {80, 20}, 0, 0, 600), QPoint(100, 180));
    // The offsets 30 and 190 are subtracted first, giving 70, 10. Above would be 10 - 20 = -10, so
    // the label goes under, at 10 + 30 = 40.
    EXPECT_EQ(player::labelPlace(o, {80, 20}, 30, 190, 600), QPoint(70, 40));  // under: above is off
    // From x 100 an 80 wide label would end at 180, past the width of 150, so it starts at 150 -
    // 80 = 70.
    EXPECT_EQ(player::labelPlace(o, {80, 20}, 0, 0, 150), QPoint(70, 180));    // pulled back from the right
}

TEST(MeaningTextsTest, Edition14LookupWord) {
    // Spaces, extension and trailing digits are removed and the rest is put in capitals.
    EXPECT_EQ(player::edition14LookupWord(QStringLiteral(" hello1.wav ")), QStringLiteral("HELLO"));
    EXPECT_EQ(player::edition14LookupWord(QStringLiteral("pizza.wav")), QStringLiteral("PIZZA"));
    EXPECT_EQ(player::edition14LookupWord(QStringLiteral("abz12.mp3")), QStringLiteral("ABZ"));
    // A name made only of digits keeps them, so the lookup word does not end up empty.
    EXPECT_EQ(player::edition14LookupWord(QStringLiteral("123.wav")), QStringLiteral("123"));
}

TEST(MeaningTextsTest, MeaningCleanUp) {
    using testsupport::behaviourOf;
    // Clean-up depends on the edition: edition 1 trims the ends and removes the line break,
    // edition 7 returns the same text unchanged, and edition 10 drops the apostrophe.
    EXPECT_EQ(player::cleanMeaning(QStringLiteral(" a\r\nb "), behaviourOf(1)), QStringLiteral("ab"));
    EXPECT_EQ(player::cleanMeaning(QStringLiteral(" a\r\nb "), behaviourOf(7)), QStringLiteral(" a\r\nb "));
    EXPECT_EQ(player::cleanMeaning(QStringLiteral("it's"), behaviourOf(10)), QStringLiteral("its"));
    // The Persian kaf is shown as itself, not as the Arabic kaf.
    EXPECT_EQ(player::cleanMeaning(QString(QChar(0x06A9)), behaviourOf(1)), QString(QChar(0x06A9)));
    EXPECT_EQ(player::meaningPartOf(QStringLiteral("m//e")), QStringLiteral("m"));
    // Without a "//" there is no English part, and the result is an empty string instead of the
    // whole text.
    EXPECT_EQ(player::englishPartOf(QStringLiteral("m")), QString());
}

}  // namespace
