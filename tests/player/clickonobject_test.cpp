/*
 * Checks what a mouse press on a page does, at two levels that share one log of calls. The lower
 * level calls ClickOnObject for a single object and compares the result code, the logged calls in
 * order and whether the press counts as taken. The upper level sends presses, moves and releases
 * through PagePointer, which picks the objects under the point and either goes on to the next
 * object or stops, depending on those results. The fakes for window, audio, links and editor write
 * to logs instead of acting, while edition, design mode and paths come from the shared application
 * state, which the tests set before acting.
 */
#include "player/actions/clickonobject.h"

#include <QDir>
#include <QFile>

#include "actionsfakes.h"
#include "core/editions/editionbehaviour.h"
#include "player/actions/clickmodifiers.h"
#include "player/actions/mouseover.h"
#include "player/actions/objectfilenames.h"
#include "player/actions/pagepointer.h"
#include "player/actions/pressstate.h"
#include "player/actions/wordlineplayer.h"
#include "player/pagecontext.h"
#include "support/bookfixture.h"
#include "support/editionbehaviours.h"
#include "support/fakemessageboxes.h"
#include "support/modifiernames.h"

namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;
using namespace actionsfakes;
using player::WordSoundSource;

// Gives an object covering 10 to 60 across and 10 to 40 down. The pointer tests press at (20, 20),
// inside it, and use points such as (300, 300) or (500, 20) to miss it.
PageObject clickableObject(T type) {
    PageObject o;
    o.fileType = 1;
    o.type = static_cast<quint8>(type);
    o.left = 10;
    o.top = 10;
    o.right = 60;
    o.bottom = 40;
    return o;
}

// Builds a ClickOnObject from fakes that all write into one log, so that a test can check the
// order of calls between the window and the audio, not only that they happened.
class ClickFixture : public BookFixture {
public:
    void SetUp() override {
        BookFixture::SetUp();
        // A tiny word archive: "good" is record 5 and "morning" record 7, but only record 5 has a
        // wave name. A line with both words therefore plays one word only.
        WordSoundSource words;
        words.getShortMeaning = [](const QString& word, qint32& record) {
            record = word == u"good" ? 5 : word == u"morning" ? 7 : -1;
            return QStringLiteral("M(") + word + u')';
        };
        // Record 7 gives an empty name, which makes "morning" a known word without a sound.
        words.waveNameOf = [](qint32 record) { return record == 5 ? QStringLiteral("GOOD0001") : QString(); };
        words.extractWave = [](const QString& name) {
            return QStringLiteral("/tmp/") + name + QStringLiteral(".wav");
        };
        // Created before the services below, because they hold a plain pointer to it.
        wordLines = std::make_unique<player::WordLinePlayer>(audio, words);
        player::ClickServices services(*paths, messages, links.neighbours());
        services.wordLines = wordLines.get();
        services.getShortMeaning = [](const QString& word) { return QStringLiteral("M(") + word + u')'; };
        // The one fake window fills four separate parameters, so calls that belong to different
        // interfaces still end up in one sequence.
        click = std::make_unique<player::ClickOnObject>(context, press, window, window, window, window, audio,
                                                        services);
    }

    // A learner's recording "rec1.wav" where the path manager looks for it.
    void makeRecording() {
        // The path comes from the same path manager the click uses, in its mode for learner
        // sounds, and is then resolved to a native path. A path written out by hand could miss the
        // place where the click looks.
        const QString native = platform::resolvePath(
            paths->filePath(QStringLiteral("rec1.wav"), {.mode = core::PathManager::LearnerSounds}));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(native).absolutePath()));
        QFile file(native);
        // The four bytes only make the file exist; the fake audio merely records the request.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }

    // Declared first because the fakes below take a reference to it in their initialisers; members
    // are built in this order and destroyed in reverse.
    Log log;
    FakeClickWindow window{log};
    FakeAudio audio{log};
    FakeLinks links{log};
    testsupport::FakeMessageBoxes messages;
    player::PageContext context;
    player::PressState press;
    std::unique_ptr<player::WordLinePlayer> wordLines;
    std::unique_ptr<player::ClickOnObject> click;
};

// One click on one object: what happened, in order, and the result code.
TEST_F(ClickFixture, DispatchByTypeShiftAndMode) {
    enum Mode { Learner, Design };
    // One row is one click. The setup changes the object and the fixture after the common reset,
    // and calls lists the complete log expected, so an extra call fails the row as much as a
    // missing one.
    struct Row {
        const char* name;
        T type;
        Qt::KeyboardModifiers modifiers;
        Mode mode;
        std::function<void(PageObject&, ClickFixture&)> setup;
        player::ClickResult result;
        QStringList calls;
        bool taken;  // the press was taken (the common ending)
    };
    const auto none = [](PageObject&, ClickFixture&) {};
    // The blanks around the name are deliberate: page data may be padded, and the click still has
    // to start the sound.
    const auto sound = [](PageObject& o, ClickFixture&) { o.text = QStringLiteral(" snd.wav "); };
    const auto line = [](PageObject& o, ClickFixture&) {
        o.associate = 14;
        o.picID = QStringLiteral("line.wav");
    };
    // Differs from the plain dialogue line in having solid at -1, words joined by an asterisk and
    // a text after two slashes. For this object a plain click looks up "good morning" and plays
    // its words one by one: "good" gives record 5, then GOOD0001, then the logged GOOD0001.wav.
    const auto wordLine = [](PageObject& o, ClickFixture&) {
        o.associate = 14;
        o.solid = -1;
        o.picID = QStringLiteral("good*morning");
        o.text = QStringLiteral("//good morning");
    };
    // Edition 14's word lines name their sound.
    const auto wordSound = [wordLine](PageObject& o, ClickFixture& f) {
        // The word line is applied first and its sound name replaced afterwards; the other way
        // round the joined words would overwrite it.
        wordLine(o, f);
        o.picID = QStringLiteral("hello1.wav");
    };
    // Wraps another setup so that it runs under a given edition. It captures by value because the
    // returned lambda outlives this call, and it works only because the loop resets the edition
    // before the setup, not after it.
    const auto edition = [](int id, auto then) {
        return [id, then](PageObject& o, ClickFixture& f) {
            core::appState().edition.editionId = id;
            then(o, f);
        };
    };
    // The object names "rec1" without an ending while the file is "rec1.wav", so the expected call
    // also shows that the ending is added.
    const auto recording = [](PageObject& o, ClickFixture& f) {
        o.text = QStringLiteral("rec1");
        f.makeRecording();
    };
    const auto film = [](PageObject& o, ClickFixture&) {
        o.text = QStringLiteral("film.wmv");
        o.picmask = QStringLiteral("film.tit");
    };
    // The point (5, 7) comes back in the expected "navigate D0U01L02 5 7 1", which shows that the
    // target position travels with the page code.
    const auto link = [](PageObject& o, ClickFixture&) {
        o.text = QStringLiteral("D0U01L02");
        o.pointX = 5;
        o.pointY = 7;
    };
    // The same name serves two rows. In design mode it is run as a Flash film, otherwise it is
    // treated as a page code and navigated to.
    const auto flash = [](PageObject& o, ClickFixture&) { o.text = QStringLiteral("intro.swf"); };
    const auto message = [](PageObject& o, ClickFixture&) {
        o.text = QStringLiteral("card.jpg");
        o.solid = -1;
    };
    const auto messageText = [](PageObject& o, ClickFixture&) { o.text = QStringLiteral(" hello "); };
    // Marks the message text as already open, so the same click closes it instead of showing it.
    const auto openText = [](PageObject& o, ClickFixture& f) {
        o.text = QStringLiteral("hello");
        f.window.textOpen = true;
    };
    // Adds three dialogue lines, two of them for TALK.wav. The role play names talk.wav before its
    // colon, so the expected "2 lines" shows that names are matched without regard to case and
    // that other.wav is left out. The last number logged is 0 for the plain play and 2 for the
    // test, the value given here as backColor. The object's own fields are set before the list
    // grows, so the reference is not used afterwards.
    const auto rolePlay = [](int extra) {
        return [extra](PageObject& o, ClickFixture& f) {
            o.text = QStringLiteral("talk.wav:Ann,Bob,");
            o.backColor = 2;
            o.endPosition = extra;
            PageObject lineA = clickableObject(T::SoundHL);
            lineA.picID = QStringLiteral("TALK.wav");
            PageObject other = lineA;
            other.picID = QStringLiteral("other.wav");
            f.context.document.appendObject(lineA);
            f.context.document.appendObject(other);
            f.context.document.appendObject(lineA);
        };
    };
    // With the answers shown, text boxes and check boxes must not change any more for the learner;
    // the rows using this setup expect no call unless design mode allows one.
    const auto checkDown = [](PageObject&, ClickFixture& f) { f.window.checkDown = true; };
    const auto hidden = [](PageObject& o, ClickFixture&) { o.invisible = true; };
    const auto ershad = [](PageObject& o, ClickFixture&) { o.invisibleErshad = true; };

    // In these rows a result of ClickEndPress goes with a press not taken, and ClickGoOn with one
    // that is taken. The one exception is the hidden object, which goes on untouched, as if it
    // were not there. Ctrl often turns an acting object into a passive one: a film or a link with
    // Ctrl logs nothing, yet the press still counts as taken.
    const std::vector<Row> rows = {
        {"sound", T::Sound, {}, Learner, sound, player::ClickGoOn, {"sound 0 anew", "pressed 0"}, true},
        {"sound with Ctrl",
         T::Sound,
         Qt::ControlModifier,
         Learner,
         sound,
         player::ClickGoOn,
         {"sound 0 Ctrl anew", "pressed 0"},
         true},
        {"dialogue line",
         T::SoundHL,
         {},
         Learner,
         line,
         player::ClickGoOn,
         {"sound 0 anew", "pressed 0"},
         true},
        {"word line",
         T::SoundHL,
         {},
         Learner,
         wordLine,
         player::ClickEndPress,
         {"sound 0 anew unplayed", "meaning M(good morning)", "word GOOD0001.wav"},
         false},
        {"word line with Ctrl plays as a line",
         T::SoundHL,
         Qt::ControlModifier,
         Learner,
         wordLine,
         player::ClickGoOn,
         {"sound 0 Ctrl anew", "pressed 0"},
         true},
        {"word line, edition 19",
         T::SoundHL,
         {},
         Learner,
         edition(19, wordLine),
         player::ClickEndPress,
         {"sound 0 anew unplayed", "dictionary good morning"},
         false},
        {"word line, edition 29",
         T::SoundHL,
         {},
         Learner,
         edition(29, wordLine),
         player::ClickEndPress,
         {"sound 0 anew unplayed", "pronounce good morning 1"},
         false},
        {"word line, edition 14, design",
         T::SoundHL,
         {},
         Design,
         edition(14, wordSound),
         player::ClickEndPress,
         {"sound 0 anew unplayed", "async hello1.wav"},
         false},
        {"word line, edition 14",
         T::SoundHL,
         {},
         Learner,
         edition(14, wordLine),
         player::ClickEndPress,
         {"sound 0 anew unplayed"},
         false},
        {"recording",
         T::Record,
         {},
         Learner,
         recording,
         player::ClickGoOn,
         {"recording rec1.wav", "pressed 0"},
         true},
        {"missing recording", T::Record, {}, Learner, none, player::ClickGoOn, {"pressed 0"}, true},
        {"film",
         T::Movie,
         {},
         Learner,
         film,
         player::ClickEndPress,
         {"stopAudio", "hourglass 1", "movie film.wmv film.tit 0", "hourglass 0"},
         false},
        {"film with Shift: the newer player",
         T::Movie,
         Qt::ShiftModifier,
         Learner,
         film,
         player::ClickEndPress,
         {"stopAudio", "hourglass 1", "movie film.wmv film.tit 1", "hourglass 0"},
         false},
        {"film with Ctrl", T::Movie, Qt::ControlModifier, Learner, film, player::ClickGoOn, {}, true},
        {"link",
         T::HyperLink,
         {},
         Learner,
         link,
         player::ClickEndPress,
         {"text1 D0U01L02", "pressed 0", "navigate D0U01L02 5 7 1"},
         false},
        {"H L I",
         T::HLI,
         {},
         Learner,
         link,
         player::ClickEndPress,
         {"text1 D0U01L02", "pressed 0", "navigate D0U01L02 5 7 1"},
         false},
        {"link with Ctrl", T::HyperLink, Qt::ControlModifier, Learner, link, player::ClickGoOn, {}, true},
        {"blank link", T::HyperLink, {}, Learner, none, player::ClickGoOn, {}, true},
        {"Flash film, design",
         T::HyperLink,
         {},
         Design,
         flash,
         player::ClickGoOn,
         {"text1 intro.swf", "flash intro.swf"},
         true},
        {"Flash name outside design mode is a page code",
         T::HyperLink,
         {},
         Learner,
         flash,
         player::ClickEndPress,
         {"text1 intro.swf", "pressed 0", "navigate intro.swf 0 0 1"},
         false},
        {"memo", T::Memo, {}, Learner, none, player::ClickGoOn, {"pressed 0"}, true},
        {"message",
         T::Message,
         {},
         Learner,
         message,
         player::ClickEndPress,
         {"pressed 0", "messagePicture 1"},
         false},
        {"message with Ctrl",
         T::Message,
         Qt::ControlModifier,
         Learner,
         message,
         player::ClickGoOn,
         {"pressed 0"},
         true},
        {"message text",
         T::MessageText,
         {},
         Learner,
         messageText,
         player::ClickEndPress,
         {"pressed 0", "messageText hello"},
         false},
        {"message text again closes it",
         T::MessageText,
         {},
         Learner,
         openText,
         player::ClickEndPress,
         {"pressed 0", "closeMessageText"},
         false},
        {"message text with Ctrl",
         T::MessageText,
         Qt::ControlModifier,
         Learner,
         messageText,
         player::ClickGoOn,
         {"pressed 0"},
         true},
        {"role play",
         T::RolePlay,
         {},
         Learner,
         rolePlay(0),
         player::ClickEndPress,
         {"stopForRolePlay", "rolePlay 0 talk.wav:Ann,Bob, 2 lines 0"},
         false},
        {"role-play test",
         T::RolePlay,
         {},
         Learner,
         rolePlay(1),
         player::ClickEndPress,
         {"stopForRolePlay", "rolePlay 1 talk.wav:Ann,Bob, 2 lines 2"},
         false},
        {"role play of another kind",
         T::RolePlay,
         {},
         Learner,
         rolePlay(2),
         player::ClickEndPress,
         {"stopForRolePlay"},
         false},
        {"role play with Ctrl",
         T::RolePlay,
         Qt::ControlModifier,
         Learner,
         rolePlay(0),
         player::ClickGoOn,
         {},
         true},
        {"text box", T::TextBox, {}, Learner, none, player::ClickGoOn, {"textBox 0"}, true},
        {"text box, answers shown", T::TextBox, {}, Learner, checkDown, player::ClickGoOn, {}, true},
        {"text box, answers shown, design",
         T::TextBox,
         {},
         Design,
         checkDown,
         player::ClickGoOn,
         {"textBox 0"},
         true},
        {"text box, answers shown, design, Ctrl",
         T::TextBox,
         Qt::ControlModifier,
         Design,
         checkDown,
         player::ClickGoOn,
         {},
         true},
        {"check box",
         T::CheckBox,
         {},
         Learner,
         none,
         player::ClickGoOn,
         {"checkBox 0", "activeCheckBox"},
         true},
        {"check box, answers shown", T::CheckBox, {}, Learner, checkDown, player::ClickGoOn, {}, true},
        {"check box, design", T::CheckBox, {}, Design, none, player::ClickGoOn, {}, true},
        {"check box, design, Shift",
         T::CheckBox,
         Qt::ShiftModifier,
         Design,
         none,
         player::ClickGoOn,
         {"checkBox 0", "activeCheckBox"},
         true},
        {"shape", T::Shape, {}, Learner, none, player::ClickGoOn, {}, true},
        // The page's document announces the deletion; the surface follows it.
        {"design, Ctrl+Alt deletes",
         T::Sound,
         Qt::ControlModifier | Qt::AltModifier,
         Design,
         sound,
         player::ClickEndPress,
         {},
         false},
        {"Ctrl+Alt outside design mode",
         T::Shape,
         Qt::ControlModifier | Qt::AltModifier,
         Learner,
         none,
         player::ClickGoOn,
         {},
         true},
        {"design, Ctrl+Shift duplicates",
         T::Movie,
         Qt::ControlModifier | Qt::ShiftModifier,
         Design,
         film,
         player::ClickEndPress,
         {"duplicate"},
         false},
        {"hidden", T::Sound, {}, Learner, hidden, player::ClickGoOn, {}, false},
        {"InvisibleErshad, filter off", T::Memo, {}, Learner, ershad, player::ClickGoOn, {"pressed 0"}, true},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Shared state is put back before the setup runs, because a setup may have changed the
        // edition, the window flags or the document in the row before.
        core::appState().edition.editionId = 1;
        core::appState().modes.designMode = row.mode == Design;
        context.document.setObjects({clickableObject(row.type)});
        // A fresh state is needed since a taken press would otherwise still be marked when the
        // next row is checked.
        press = player::PressState();
        window.checkDown = false;
        window.textOpen = false;
        log.calls.clear();
        messages.shown.clear();
        // The setup goes through the document rather than through a loose copy, so it can also
        // append further objects, as the role play does.
        context.document.changeObject(0, [&](coursedata::PageObject& o) { row.setup(o, *this); });
        // Copied before the click, because the click may delete the object and leave the list
        // empty.
        const PageObject clicked = context.document.objects()[0];

        EXPECT_EQ(click->clickOnObject(0, 4, 6, row.modifiers), row.result);
        // Compared as a whole list, so the order counts: a film, for example, has to stop the
        // audio before the hourglass and the player appear.
        EXPECT_EQ(log.calls, row.calls);
        EXPECT_EQ(press.objectClickTaken, row.taken);
        if (row.taken) {
            // A taken press also records where it happened; the point (4, 6) has two different
            // values so that swapped coordinates would show.
            EXPECT_EQ(QPoint(press.pressPointX, press.pressPointY), QPoint(4, 6));
        }
        // This row has the same visible calls as a played recording without the sound, so the
        // message box is what tells that the file was missed.
        if (QString::fromLatin1(row.name) == u"missing recording") {
            EXPECT_EQ(messages.count(QStringLiteral("File Not Found:")), 1);
        }
        if (row.modifiers == (Qt::ControlModifier | Qt::AltModifier) && row.mode == Design) {
            EXPECT_EQ(context.document.objects().size(), 0u);  // deleted and compacted
            EXPECT_TRUE(context.document.isModified());
        }
        if (row.modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && row.mode == Design) {
            // Duplicating also makes the clicked object the current one. It is compared with the
            // copy taken before the click.
            EXPECT_EQ(context.currentObject, clicked);
        }
        // The word-line row ends with a word still playing. Its remaining words have to be
        // dropped, or they could be played into the log of a later row.
        wordLines->cancel();
    }
}

// Covers the third result code. A sound taken by the media player stops the search through the
// objects but does not mark the press as taken, and it asks for the page to be kept still.
TEST_F(ClickFixture, MediaPlayerSoundsEndThePressWithoutTakingIt) {
    context.document.setObjects({clickableObject(T::Sound)});
    audio.takesMedia = true;
    EXPECT_EQ(click->clickOnObject(0, 0, 0, {}), player::ClickStopScan);
    EXPECT_TRUE(press.soundKeepsPageStill);
    EXPECT_FALSE(press.objectClickTaken);
    EXPECT_EQ(log.calls.last(), QStringLiteral("pressed 0"));

    // The media player has not opened the file yet: no bar, no pressed look, result 0.
    audio.barShown = false;
    log.calls.clear();
    // Until the bar is shown the result is ClickGoOn, so the search may reach the objects below,
    // but the press is still not taken.
    EXPECT_EQ(click->clickOnObject(0, 0, 0, {}), player::ClickGoOn);
    EXPECT_FALSE(press.objectClickTaken);
    EXPECT_FALSE(log.calls.contains(QStringLiteral("pressed 0")));
}

TEST_F(ClickFixture, FilmAndPictureNamesWithFoldersAreRefused) {
    // Three ways to leave the film folder: steps upwards, a subfolder and a drive prefix without
    // any slash. A check for slashes alone would let the last one through.
    for (const char* name : {"..\\..\\secret.wmv", "sub/film.wmv", "C:film.wmv"}) {
        SCOPED_TRACE(name);
        log.calls.clear();
        context.document.setObjects({clickableObject(T::Movie)});
        context.document.changeObject(0,
                                      [&](coursedata::PageObject& o) { o.text = QString::fromLatin1(name); });
        EXPECT_EQ(click->clickOnObject(0, 0, 0, {}), player::ClickEndPress);
        // Only the audio was stopped. The name is refused before the hourglass appears and before
        // the player is called, yet the click still ends the press.
        EXPECT_EQ(log.calls, QStringList{"stopAudio"});
    }
    // A subtitle name with a folder refuses the film too.
    log.calls.clear();
    // The film name is made valid here, so that the refusal that follows can only come from the
    // subtitle name.
    context.document.changeObject(0, [&](coursedata::PageObject& o) { o.text = QStringLiteral("film.wmv"); });
    context.document.changeObject(
        0, [&](coursedata::PageObject& o) { o.picmask = QStringLiteral("..\\x.tit"); });
    click->clickOnObject(0, 0, 0, {});
    EXPECT_EQ(log.calls, QStringList{"stopAudio"});

    // Flash films run in design mode only, so the mode has to be set for the name to be handled as
    // a film at all.
    core::appState().modes.designMode = true;
    log.calls.clear();
    context.document.setObjects({clickableObject(T::HyperLink)});
    context.document.changeObject(
        0, [&](coursedata::PageObject& o) { o.text = QStringLiteral("..\\other.swf"); });
    click->clickOnObject(0, 0, 0, {});
    // The text of the link is shown as usual, but no "flash" call follows it.
    EXPECT_EQ(log.calls, QStringList{"text1 ..\\other.swf"});

    EXPECT_TRUE(player::isPlainFileName(QStringLiteral("card.jpg")));
    // Two leading dots are refused even without a slash, so the rule is stricter than looking for
    // separators.
    EXPECT_FALSE(player::isPlainFileName(QStringLiteral("..card.jpg")));
    EXPECT_TRUE(player::loadMessagePicture(*paths, QStringLiteral("..\\card.jpg")).isNull());
}

// The film's path is put together from the edition's book code, the given book code and the unit
// code, and there is none when a code does not fit.
TEST_F(ClickFixture, TheUnitsGameFilm) {
    core::appState().paths.dataRoot = QStringLiteral("/disc/");
    core::appState().edition.bookCode = QStringLiteral("D0");
    // The second case shows where each part comes from. The folder stays D0, the edition's book
    // code set above, while the given DD2 becomes FF2 with F for each D, followed by the unit:
    // FF2U12.wmv. The last two cases have a unit without digits and a book code with a slash, and
    // both give no film.
    const struct {
        const char* bookCode;
        const char* unitCode;
        const char* film;  // "" none
    } cases[] = {
        {"D0", "U01", "/disc/123.tzh\\MPG\\D0\\F0U01.wmv"},
        {"DD2", "U12", "/disc/123.tzh\\MPG\\D0\\FF2U12.wmv"},
        {"D0", "UAA", ""},
        {"D/", "U01", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bookCode + std::string(" ") + c.unitCode);
        const std::optional<QString> film =
            player::movieGamePath(*paths, QString::fromLatin1(c.bookCode), QString::fromLatin1(c.unitCode));
        // No film is an empty optional. It is turned into an empty string here so that all four
        // cases share one comparison.
        EXPECT_EQ(film.value_or(QString()), QString::fromLatin1(c.film));
    }
}

// The words are chained by the callback that reports the end of a word. The test fires that
// callback by hand, which makes each step visible without a real sound.
TEST_F(ClickFixture, WordsOfAWordLineFollowOneAnother) {
    WordSoundSource words;
    QStringList looked;
    words.getShortMeaning = [&looked](const QString& word, qint32& record) {
        looked << word;
        // The record number is the length of the word, so the expected names can be worked out:
        // "one" gives W3, "three" W5 and "four" W4. "silent" gets -1, a word without a sound.
        record = word == u"silent" ? -1 : static_cast<qint32>(word.size());
        return QString();
    };
    words.waveNameOf = [](qint32 record) { return QStringLiteral("W%1").arg(record); };
    words.extractWave = [](const QString& name) {
        // An empty path means that the archive has no such wave. Only "four" leads to W4, so this
        // is the second way for a word to be skipped.
        return name == u"W4" ? QString() : name + QStringLiteral(".wav");
    };
    player::WordLinePlayer player(audio, words);

    player.play({"one", "silent", "three", "four", "seven"});
    // The first word plays; the click returned, nothing else is looked up yet.
    EXPECT_EQ(log.calls, QStringList{"word W3.wav"});
    // Looking up all the words at once would delay the return from the click, so only the word
    // about to play may have been asked for.
    EXPECT_EQ(looked, QStringList{"one"});
    EXPECT_TRUE(player.playing());

    audio.finishWord();  // "silent" has no sound, "three" follows
    EXPECT_EQ(log.calls, (QStringList{"word W3.wav", "word W5.wav"}));
    audio.finishWord();  // "four" has no wave in the archive, "seven" follows
    EXPECT_EQ(log.calls.last(), QStringLiteral("word W5.wav"));
    // Five words make three calls, W3, W5 and W5, since "three" and "seven" both have five
    // letters. Without the count, the last entry alone could be the older W5.
    EXPECT_EQ(log.calls.size(), 3);
    audio.finishWord();
    // Only the end of the last word ends the playing; the skipped words before it do not.
    EXPECT_FALSE(player.playing());

    // Another sound takes the page audio: the rest of the words are dropped.
    log.calls.clear();
    player.play({"one", "three"});
    // The callback is copied before the cancel and fired after it, as happens when a sound ends
    // just after another one took over. The player has to ignore it, so "three" is not played.
    auto stale = audio.pendingWord;
    player.cancel();
    stale();
    EXPECT_EQ(log.calls, QStringList{"word W3.wav"});
}

// The page's gestures are built from Shift, Ctrl and Alt, and pageModifiers reduces what Qt
// reports to these three. With AltGr, both Ctrl and Alt are dropped, or typing a special character
// could trigger the Ctrl+Alt gesture that deletes an object in design mode.
TEST(ClickModifiersTest, AltGrIsNoCtrlAlt) {
    using M = Qt::KeyboardModifiers;
    EXPECT_EQ(player::pageModifiers(Qt::ControlModifier | Qt::AltModifier),
              Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(player::pageModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier),
              Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(player::pageModifiers(Qt::KeypadModifier), M());
    EXPECT_EQ(player::pageModifiers(Qt::ControlModifier | Qt::AltModifier | Qt::GroupSwitchModifier), M());
    // Shift is a key of its own and stays, even while AltGr is held.
    EXPECT_EQ(player::pageModifiers(Qt::ShiftModifier | Qt::GroupSwitchModifier), M(Qt::ShiftModifier));
}

// The press handling over several objects under one point.
class PointerFixture : public ClickFixture {
protected:
    // The base set-up has to run first, since it creates the click handler that is passed on here
    // by reference. The hover object gets empty services, as these tests only look at which object
    // it takes.
    void SetUp() override {
        ClickFixture::SetUp();
        hover = std::make_unique<player::MouseOver>(context, hoverWindow, hoverWindow, hoverWindow,
                                                    hoverWindow, player::HoverServices());
        // The host stands in for three interfaces and is therefore passed three times; links takes
        // the editor's part until a test puts another one in its place.
        pointer =
            std::make_unique<player::PagePointer>(context, press, *click, *hover, host, host, host, links);
    }

    // The page window as the pointer sees it. It logs only the repaint, the storing of an edit box
    // and the script-line request; the remaining calls do nothing, so they do not appear in the
    // expected lists.
    struct Host : player::PagePointer::Host, player::PageRepaint, player::PageScroll {
        explicit Host(Log& l) : log(l) {}
        player::PointerModes pointerModes() const override {
            // Falls back to the application state, so most tests can set the mode there. A test
            // that fills modes checks that the pointer believes its window instead.
            return modes ? *modes : player::pointerModesFromAppState();
        }
        void showBackBuffer() override { log.add(QStringLiteral("bitblt")); }
        void showPressedLook(int) override {}
        void printObjects2PictureBox() override {}
        void repaintPage() override {}
        QImage& pictureTemp() override { return backBuffer; }
        // The scroll position is 100 across and 0 down, so a press at (20, 20) reaches the actions
        // as (-80, 20). Unequal values reveal a mix-up of the two directions.
        QPoint scrollPosition() const override { return {100, 0}; }
        int viewHeight() const override { return 400; }
        int hScrollBarHeight() const override { return 17; }
        void setVScrollValue(int) override {}
        // Logs only when a box is open, so a "commit" in the log means that there was something to
        // store.
        void storeOpenEditBox() override {
            if (open)
                log.add(QStringLiteral("commit"));
        }
        void setLinkCursor(bool) override {}
        void scriptLineRightPress(int index, core::ScriptLineRightPress offer, int x, int y) override {
            log.add(QStringLiteral("scriptLine %1 %2 %3 %4").arg(index).arg(int(offer)).arg(x).arg(y));
        }
        Log& log;
        QImage backBuffer;
        bool open = false;
        std::optional<player::PointerModes> modes;  // none: the program's
    };

    Host host{log};
    FakeHoverWindow hoverWindow{log};
    std::unique_ptr<player::MouseOver> hover;
    std::unique_ptr<player::PagePointer> pointer;
};

// Follows one press through five objects, four of them under the point, to show how the result of
// each decides whether the next one is reached.
TEST_F(PointerFixture, OverlappingObjectsActInListOrder) {
    PageObject snd = clickableObject(T::Sound);
    snd.text = QStringLiteral("snd.wav");
    PageObject hiddenMemo = clickableObject(T::Memo);
    hiddenMemo.invisible = true;
    PageObject link = clickableObject(T::HyperLink);
    link.text = QStringLiteral("D0U01L02");
    PageObject memo = clickableObject(T::Memo);
    PageObject elsewhere = clickableObject(T::Memo);
    // Moved to 200 to 220 across, away from the press, but kept in the list so that it takes up an
    // index.
    elsewhere.left = 200;
    elsewhere.right = 220;
    context.document.setObjects({snd, hiddenMemo, elsewhere, link, memo});

    // A sound returns 0 where the press is the page's (the wave device), so the link under it
    // acts too and ends the press; the hidden memo is passed over, the memo after the link never
    // acts.
    pointer->mouseDown(Qt::LeftButton, {}, 20, 20);
    // The link is number 3 because the hidden memo and the distant one are counted too. The
    // numbers in the log are positions in the document, not in the set of objects hit.
    EXPECT_EQ(log.calls, (QStringList{"bitblt", "sound 0 anew", "pressed 0", "text1 D0U01L02", "pressed 3",
                                      "navigate D0U01L02 0 0 1"}));
    EXPECT_EQ(press.currentObjectIndex, 3);
    // The click point handed to the actions is on the surface, less the scroll values.
    EXPECT_EQ(press.pressPointX, 20 - 100);

    EXPECT_EQ(links.pageKeptStill, std::nullopt);  // the link ended the press

    // Two objects that both go on: both act, the later one stays current.
    context.document.setObjects({snd, memo});
    log.calls.clear();
    // The press state is replaced because the first press was never followed by a release.
    press = player::PressState();
    pointer->mouseDown(Qt::LeftButton, {}, 20, 20);
    EXPECT_EQ(log.calls.last(), QStringLiteral("pressed 1"));
    EXPECT_EQ(press.currentObjectIndex, 1);
    EXPECT_TRUE(press.objectClickTaken);
    // The value false, unlike the empty one above, shows that the search ran to its end and the
    // editor was told that no sound holds the page still.
    EXPECT_EQ(links.pageKeptStill, false);

    // A press that no object takes stores an open edit box.
    pointer->mouseUp(Qt::LeftButton, {}, 20, 20);
    host.open = true;
    log.calls.clear();
    // The point (300, 300) is outside both objects. The edit box is stored by the press itself,
    // without any object taking part.
    pointer->mouseDown(Qt::LeftButton, {}, 300, 300);
    EXPECT_EQ(log.calls, (QStringList{"bitblt", "commit"}));
}

// A sound that its device takes with the press (the media player) keeps the page still: the
// editor hears so after the search, and the press is not the page's. The next press starts
// afresh.
TEST_F(PointerFixture, ASoundItsDeviceTookKeepsThePageStillForThatPressOnly) {
    context.document.setObjects({clickableObject(T::Sound)});
    audio.takesMedia = true;
    audio.barShown = false;  // not open yet: the search goes on and reaches the editor
    // The bar is not shown yet, so the click returns ClickGoOn. With the bar shown it would return
    // ClickStopScan instead, as the fixture test above checks.
    pointer->mouseDown(Qt::LeftButton, {}, 20, 20);
    EXPECT_EQ(links.pageKeptStill, true);
    EXPECT_TRUE(press.soundKeepsPageStill);
    EXPECT_FALSE(press.objectClickTaken);

    audio.takesMedia = false;
    pointer->mouseUp(Qt::LeftButton, {}, 20, 20);
    pointer->mouseDown(Qt::LeftButton, {}, 20, 20);
    EXPECT_EQ(links.pageKeptStill, false);
    // The flag was set by the press before. Were it not cleared at the start of a press, an
    // ordinary sound would keep the page still as well.
    EXPECT_FALSE(press.soundKeepsPageStill);
    EXPECT_TRUE(press.objectClickTaken);
}

// The page editor's share of a press, recorded: it reports a grip or an armed tool as told; the
// points it hears of are the surface's (the page point less the scroll values).
struct RecordingEditor : testsupport::FakeNeighbours {
    explicit RecordingEditor(Log& l) : log(l) {}
    bool pagePointerEvent(const contracts::PagePointerEvent& event) override {
        using Kind = contracts::PagePointerEvent::Kind;
        // Undoes the host's scroll position of (100, 0). The event carries the page point, so a
        // press at (20, 20) is logged as -80 20.
        const QPoint at = event.page - QPoint(100, 0);
        switch (event.kind) {
            // The return value is the answer to the question about a grip: true takes the press
            // away from the objects on the page.
            case Kind::Press: log.add(QStringLiteral("grip? %1 %2").arg(at.x()).arg(at.y())); return onGrip;
            case Kind::PressEnd:
                log.add(QStringLiteral("after %1%2 %3 %4")
                            .arg(event.button == Qt::LeftButton ? "left" : "other")
                            .arg(modifierNames(event.modifiers))
                            .arg(at.x())
                            .arg(at.y()));
                return true;
            case Kind::Move: log.add(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())); return true;
            case Kind::Release: log.add(QStringLiteral("release")); return true;
            default: return false;
        }
    }
    bool toolActive() const override { return armed; }
    // Refusing also disarms the tool, so one press can log only one refusal even with several
    // objects under the point.
    void refuseToolOnObject() override {
        armed = false;
        log.add(QStringLiteral("refused"));
    }
    // The number shows up again as the colour of a dialogue line after the Shift+Alt gesture.
    int selectedRole() const override { return 3; }
    Log& log;
    bool onGrip = false;
    bool armed = false;
};

// With the editor, a press asks for a grip first (a grip takes the press from every object),
// then searches with the design gestures and the armed tool's refusal, then hands the editor
// the rest; moves and releases are the editor's, on the surface's points.
TEST_F(PointerFixture, TheEditorsStepsAroundTheSearch) {
    RecordingEditor link(log);
    // The fixture's pointer is replaced by one that talks to the recording editor; the click and
    // hover objects stay the same.
    pointer = std::make_unique<player::PagePointer>(context, press, *click, *hover, host, host, host, link);
    core::appState().modes.designMode = true;
    // The box comes first and the line second, both under the press, so the index in each check
    // below tells how far the search went.
    PageObject box = clickableObject(T::Box);
    box.backColor = 0x00FF00;
    PageObject line = clickableObject(T::SoundHL);
    line.associate = 14;
    line.picID = QStringLiteral("Dialog1.wav");
    context.document.setObjects({box, line});

    link.onGrip = true;
    pointer->mouseDown(Qt::LeftButton, {}, 20, 20);
    // The grip goes straight from the question to the end of the press. No object logs a call in
    // between, and the list of objects is unchanged.
    EXPECT_EQ(log.calls, (QStringList{"bitblt", "grip? -80 20", "after left -80 20"}));
    EXPECT_EQ(context.document.objects(), (coursedata::PageObjectList{box, line}));

    // Ctrl+Shift turns the back colour of a picture-less object and goes on; Shift+Alt gives
    // a dialogue line the speaker number and ends the press.
    link.onGrip = false;
    log.calls.clear();
    pointer->mouseDown(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, 20, 20);
    // Each bit is flipped, not only the 24 colour bits, so the value becomes negative and a second
    // turn gives the old colour back.
    EXPECT_EQ(context.document.at(0).backColor, ~0x00FF00);
    log.calls.clear();
    pointer->mouseDown(Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier, 20, 20);
    // The line is number 1, so the search passed over the box, for which this gesture has no
    // meaning.
    EXPECT_EQ(context.document.at(1).color, 3);
    // There is no "after" entry: a gesture that ends the press also keeps the editor from getting
    // the rest of it.
    EXPECT_EQ(log.calls, (QStringList{"bitblt", "grip? -80 20"}));

    // An armed tool refuses the press on the first object and ends it.
    link.armed = true;
    log.calls.clear();
    pointer->mouseDown(Qt::LeftButton, {}, 20, 20);
    // Two objects are under the point but the refusal is logged once, and here too the editor gets
    // no "after".
    EXPECT_EQ(log.calls, (QStringList{"bitblt", "grip? -80 20", "refused"}));

    log.calls.clear();
    pointer->mouseMove(Qt::LeftButton, {}, 150, 30);
    pointer->mouseUp(Qt::LeftButton, {}, 150, 30);
    // The page point 150 less the scroll value 100 gives 50. The button is held during the move,
    // and still the editor receives it.
    EXPECT_EQ(log.calls, (QStringList{"move 50 30", "release"}));
}

// A press with the right button: outside design mode a sound link or script line is the page
// window's (what the edition offers the learner for it, nothing included, and the search ends
// there); every other object the other buttons reach, and every object in design mode, goes to
// the page editor.
TEST_F(PointerFixture, TheRightButtonOnAScriptLineIsTheLearnersChoice) {
    using Offer = core::ScriptLineRightPress;
    // Writes the entry the host logs for a script line, with the offer as its number and the press
    // at (20, 20) already shifted to -80 20.
    const auto scriptLine = [](int index, Offer offer) {
        return QStringLiteral("scriptLine %1 %2 -80 20").arg(index).arg(static_cast<int>(offer));
    };
    // The editor's counterpart, found in the log of links and not in the common one. The two lists
    // are therefore checked apart, and the order between them is not tested.
    const auto edit = [](int index) { return QStringLiteral("editObject %1 -80 20").arg(index); };
    PageObject line = clickableObject(T::SoundHL);
    line.associate = 14;
    line.picID = QStringLiteral("Dialog1.wav");
    line.text = QStringLiteral("salam//Hello.");
    // Lies under the same point as the line, so it shows whether the search went on after the line
    // or stopped there.
    PageObject memo = clickableObject(T::Memo);
    memo.fileType = 2;  // the learner's own
    // One row is one right press on a line and a memo. With an authored line in edition 1 the line
    // gives nothing and the memo at index 1 is edited. With the memo first in a product-line pack,
    // the memo at 0 is edited and the search still goes on to the line at 1. In design mode both
    // go to the editor, in list order.
    struct Case {
        const char* name;
        qint32 edition;
        qint16 pack;
        const char* book;
        bool design;
        // 1 is an authored line and 2 the learner's own; in edition 1 this alone decides whether
        // the line or the memo answers.
        quint8 lineFileType;
        bool memoFirst;
        QStringList pointer;  // what the page window was asked, after the repaint
        QStringList editor;
    };
    // Looked up by its behaviour instead of written as a number, so the row stays right when
    // another edition becomes the first to offer the choice.
    const auto choosing = testsupport::editionWhere([](const core::EditionBehaviour& b) {
        return b.scriptLineRightPress == core::ScriptLineRightPress::LearnerChoice;
    });
    // clang-format off
    const Case cases[] = {
        {"edition 1, an authored line", 1, 0, "D0", false, 1, false, {}, {edit(1)}},
        {"edition 1, the learner's own line", 1, 0, "D0", false, 2, false, {scriptLine(0, Offer::Nothing)}, {}},
        {"a product-line pack", 10, 6, "D0", false, 1, false, {scriptLine(0, Offer::LearnerChoice)}, {}},
        {"the first edition offering the learner's choice", choosing.editionId, choosing.pack, "D0", false, 1,
            false, {scriptLine(0, Offer::LearnerChoice)}, {}},
        {"edition 14", 14, 0, "D0", false, 1, false, {scriptLine(0, Offer::CompareVoice)}, {}},
        {"the all-in-one pack, a book of edition 19", 10, 11, "V1", false, 1, false,
            {scriptLine(0, Offer::Nothing)}, {}},
        {"the all-in-one pack, a book of edition 28", 10, 11, "AA1", false, 1, false,
            {scriptLine(0, Offer::LearnerChoice)}, {}},
        {"a product-line pack, the learner's memo over the line", 10, 6, "D0", false, 1, true,
            {scriptLine(1, Offer::LearnerChoice)}, {edit(0)}},
        {"design mode", 22, 0, "D0", true, 1, false, {}, {edit(0), edit(1)}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::setEdition(c.edition, c.pack);
        // Set after the edition because the all-in-one pack decides by the book: V1 and AA1 give
        // different offers under the same edition and pack.
        core::appState().edition.bookCode = QString::fromLatin1(c.book);
        core::appState().modes.designMode = c.design;
        // The line is shared by the rows, so its file type has to be set before it is copied into
        // the document.
        line.fileType = c.lineFileType;
        context.document.setObjects(c.memoFirst ? coursedata::PageObjectList{memo, line}
                                                : coursedata::PageObjectList{line, memo});
        log.calls.clear();
        links.calls.clear();
        pointer->mouseDown(Qt::RightButton, {}, 20, 20);
        // The repaint comes first in every row, also where the page window is asked nothing else.
        EXPECT_EQ(log.calls, QStringList{"bitblt"} + c.pointer);
        EXPECT_EQ(links.calls, c.editor);
    }
    // Put back by hand, since the design row is the last and leaves the mode switched on in the
    // shared state.
    core::appState().modes.designMode = false;
}

// A gesture is handled in the mode and the edition the window gives the pointer: here design
// mode and the content filter, while the program runs in neither.
TEST_F(PointerFixture, AGestureFollowsTheModesItsWindowGives) {
    PageObject line = clickableObject(T::SoundHL);
    line.associate = 14;
    line.picID = QStringLiteral("Dialog1.wav");
    line.fileType = 2;  // the learner's own: outside design mode the right button offers the line
    context.document.setObjects({line});
    // Only the window's modes say design; the application state is left alone. Had the pointer
    // asked that state instead, the line would have been offered to the learner and "scriptLine"
    // logged.
    host.modes = player::PointerModes{.designMode = true};
    pointer->mouseDown(Qt::RightButton, {}, 20, 20);
    EXPECT_EQ(log.calls, QStringList{"bitblt"});
    EXPECT_EQ(links.calls, QStringList{"editObject 0 -80 20"});

    PageObject filtered = clickableObject(T::ShapeTip);
    filtered.invisibleErshad = true;
    context.document.setObjects({filtered});
    bool overLink = false;
    // With plain modes the object counts and is found at index 0, which shows that the miss below
    // comes from the filter alone.
    host.modes = player::PointerModes{};
    EXPECT_EQ(pointer->hoverTarget(20, 20, overLink), 0);
    host.modes = player::PointerModes{.filterContent = true};
    EXPECT_EQ(pointer->hoverTarget(20, 20, overLink), -1);
}

// Hovering differs from pressing: a press passes over a hidden object to the one below, while the
// hover scan ends at the first object under the point, hidden or not.
TEST_F(PointerFixture, TheHoverScanTakesTheFirstObjectTouched) {
    PageObject hidden = clickableObject(T::ShapeTip);
    hidden.invisible = true;
    PageObject tip = clickableObject(T::ShapeTip);
    tip.text = QStringLiteral("tip");
    context.document.setObjects({tip, hidden});
    bool overLink = false;
    // The visible tip is first, so the hidden object after it does not matter.
    EXPECT_EQ(pointer->hoverTarget(20, 20, overLink), 0);
    context.document.setObjects({hidden, tip});
    EXPECT_EQ(pointer->hoverTarget(20, 20, overLink), -1);  // a hidden object counts as nothing
    context.document.setObjects({clickableObject(T::HyperLink)});
    EXPECT_EQ(pointer->hoverTarget(20, 20, overLink), 0);
    // Set through the reference parameter, so the caller learns from the same scan whether to show
    // the link cursor.
    EXPECT_TRUE(overLink);
    EXPECT_EQ(pointer->hoverTarget(500, 20, overLink), -1);

    context.document.setObjects({tip});
    // With no button down, a move updates the hovered object in the page context instead of
    // dragging.
    pointer->mouseMove(Qt::NoButton, {}, 20, 20);
    EXPECT_EQ(context.hoveredObject, 0);
    pointer->mouseMove(Qt::NoButton, {}, 500, 20);
    // Leaving the object resets the index to -1 and hides its label, so no tip stays behind on the
    // page.
    EXPECT_EQ(context.hoveredObject, -1);
    EXPECT_EQ(log.calls.last(), QStringLiteral("hideLabel"));
}

}  // namespace
