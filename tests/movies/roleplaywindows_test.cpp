// The role-play windows offscreen: the start window over a fake page role play and over a
// film's role play with its character pictures, the test window with the speech class's fake
// recogniser, and the role-play object's dialog.
#include "movies/roleplay/roleplaywindows.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>

#include "movies/roleplay/formroleplaystart.h"
#include "movies/roleplay/roleplayobjectdialog.h"
#include "movies/roleplay/roleplaytestwindow.h"
#include "roleplayfixture.h"
#include "skins/button/button.h"
#include "speech/fakerecognizer.h"
#include "speech/recognition/srlistener.h"
#include "support/fakecommondialogs.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/fixturelibrary.h"
#include "support/shownnames.h"
#include "support/silentwaveaudio.h"

namespace {

using namespace movies;
using roleplaytest::dialogueLine;

// Builds the services that the windows under test take, from fakes and the fixture's own program
// state. A test prepares a session, builds a window from it, works the buttons by calling their
// click handlers, and reads back what the windows did from page.calls, messages.shown and the
// learner folder.
class RolePlayWindowsTest : public roleplaytest::RolePlayFixture {
protected:
    void SetUp() override {
        RolePlayFixture::SetUp();
        // The list is positional, so its order has to follow the fields of RolePlayWindowServices.
        // The base SetUp runs first because paths and settings are dereferenced here.
        services = std::make_unique<RolePlayWindowServices>(RolePlayWindowServices{
            *paths,
            messages,
            *settings,
            *clips,
            neighbours,
            [this] { return withPage ? &page : nullptr; },
            [this](contracts::HeardSpeech heard) {
                // The caller gets ownership of the listener, so the raw pointer is taken before
                // the return. It is good only as long as the caller keeps the listener alive.
                auto listener = std::make_unique<speech::SrListener>(harness.services(), std::move(heard));
                listening = listener.get();
                return listener;
            },
            {},
            [] { return 42u; }});
    }
    // The sound is derived from the definition, so the two always agree. A test that needs
    // dialogue lines or a chosen role sets roleObjects and selectedRole itself.
    RolePlaySession session(int kind, const QString& definition = QStringLiteral("A.wav:Ann,Bob,")) {
        RolePlaySession s;
        s.kind = kind;
        s.definition = definition;
        s.soundFile = rolePlaySound(definition);
        return s;
    }
    static QStringList entries(const FormRolePlayStart& window) {
        QStringList list;
        for (int i = 0; i < window.listChars->count(); ++i)
            list.append(window.listChars->item(i)->text());
        return list;
    }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    speech::Harness harness;
    speech::SrListener* listening = nullptr;  // the last listener made
    // Read each time the services ask for the page, not once in SetUp, so a change made later in a
    // test still takes effect.
    bool withPage = true;
    // Filled in SetUp, once the state it refers to exists. Being the last member, it is destroyed
    // before the fakes above it.
    std::unique_ptr<RolePlayWindowServices> services;
};

TEST_F(RolePlayWindowsTest, StartWindowListsAndPreselectsTheMode) {
    RolePlaySession page0 = session(PageRolePlayKind);
    FormRolePlayStart fresh(*services, page0);
    EXPECT_EQ(entries(fresh), (QStringList{"Ann", "Bob", "All"}));
    EXPECT_EQ(fresh.listChars->currentRow(), 0);
    EXPECT_EQ(fresh.pressedMode(), FormRolePlayStart::Record);
    EXPECT_FALSE(fresh.myButtons[FormRolePlayStart::Delete]->isEnabled());
    // isVisibleTo asks whether the button would show if the window did. The window itself is never
    // shown here, so isVisible would be false for every button.
    EXPECT_TRUE(fresh.myButtonMedia[FormRolePlayStart::Record]->isVisibleTo(&fresh));

    makeRecording(QStringLiteral("A_3400.wav"));
    FormRolePlayStart recorded(*services, page0);
    EXPECT_EQ(recorded.pressedMode(), FormRolePlayStart::Play);
    EXPECT_TRUE(recorded.myButtons[FormRolePlayStart::Delete]->isEnabled());

    // The test: the names alone, 270 pixels high, no mode buttons.
    RolePlaySession test1 = session(RolePlayTestKind);
    FormRolePlayStart test(*services, test1);
    EXPECT_EQ(entries(test), (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(test.height(), 270);
    EXPECT_FALSE(test.myButtonMedia[FormRolePlayStart::Play]->isVisibleTo(&test));
    EXPECT_FALSE(test.myButtonMedia[FormRolePlayStart::Record]->isVisibleTo(&test));

    // A definition without ":" lists nothing but "All".
    RolePlaySession bare = session(MovieRolePlayKind, QStringLiteral("A.wav"));
    FormRolePlayStart movie(*services, bare);
    EXPECT_EQ(entries(movie), (QStringList{"All"}));
}

// AB_1200.wav has the same start time and the same first letter as A_1200.wav, so a match on the
// time alone, or on a bare prefix "A", would delete it too.
TEST_F(RolePlayWindowsTest, DeleteAsksThenRemovesOnlyThisRolePlaysRecordings) {
    makeRecording(QStringLiteral("A_1200.wav"));
    makeRecording(QStringLiteral("AB_1200.wav"));
    RolePlaySession s = session(PageRolePlayKind);
    FormRolePlayStart window(*services, s);
    // Only the first question gets this answer. The second click finds no Cancel waiting, and the
    // test expects it to go through with the deletion.
    messages.answers = {core::msgbox::Cancel};
    window.myButtonsClick(FormRolePlayStart::Delete);
    EXPECT_EQ(recordings().size(), 2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Are You sure you want to delete recorded files?"));
    window.myButtonsClick(FormRolePlayStart::Delete);
    EXPECT_EQ(recordings(), (QStringList{"AB_1200.wav"}));
    EXPECT_FALSE(window.myButtons[FormRolePlayStart::Delete]->isEnabled());
}

TEST_F(RolePlayWindowsTest, StartRunsThePageWalkForTheChosenEntry) {
    const struct {
        int row;
        int mode;
        // What the fake page writes down: sound, role, mode. The role is the row plus one, so row
        // 1 gives role 2, except that the last row, "All", gives -1. Record is passed as 2 and
        // Play as 1.
        const char* begun;
    } cases[] = {
        {0, FormRolePlayStart::Record, "begin A.wav 1 2"},
        {1, FormRolePlayStart::Play, "begin A.wav 2 1"},
        {2, FormRolePlayStart::Record, "begin A.wav -1 2"},  // "All": every line the learner's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.begun);
        // The fake page outlives each window, so the calls of the case before would otherwise be
        // compared as well.
        page.calls.clear();
        RolePlaySession s = session(PageRolePlayKind);
        FormRolePlayStart window(*services, s);
        window.listChars->setCurrentRow(c.row);
        window.myButtonMediaClick(c.mode);
        window.myButtonsClick(FormRolePlayStart::Start);
        // The whole list is compared, so the order counts: the audio bar is hidden before the walk
        // begins, and nothing else is asked of the page.
        EXPECT_EQ(page.calls, (QStringList{"hideAudioBar", QString::fromLatin1(c.begun)}));
        EXPECT_EQ(window.outcome(), FormRolePlayStart::Outcome::WalkStarted);
    }
    RolePlaySession s = session(PageRolePlayKind);
    FormRolePlayStart window(*services, s);
    page.calls.clear();
    window.myButtonsClick(FormRolePlayStart::Exit);
    EXPECT_EQ(page.calls, (QStringList{"clear"}));
    // The window writes its result into the session it was given, so the session is declared first
    // and has to outlive the window.
    EXPECT_EQ(s.selectedRole, -1);
    EXPECT_TRUE(window.isUnloaded());
}

// The walk closes the start window and shows a new one after the last line: a Record walk
// that left recordings reopens it with Play pressed.
TEST_F(RolePlayWindowsTest, WalkClosesTheWindowAndShowsItAgain) {
    RolePlayWindows windows(*services);
    std::vector<FormRolePlayStart::ButtonIndex> clicks{FormRolePlayStart::Start, FormRolePlayStart::Exit};
    std::vector<int> modesShown;
    windows.setShownHook([&](QWidget& shown) {
        auto& window = static_cast<FormRolePlayStart&>(shown);
        modesShown.push_back(window.pressedMode());
        // The clicks are used up after two windows; front() on an empty vector would be undefined.
        if (clicks.empty())
            return;
        // Copied and removed before the click, because Start runs the walk inside the click, and
        // the walk asks for the window again. Left in place, Start would be found a second time,
        // and the walk would begin over and over.
        const FormRolePlayStart::ButtonIndex click = clicks.front();
        clicks.erase(clicks.begin());
        window.myButtonsClick(click);
    });
    // Plays the part of the page during the walk. The recording has to exist before the window is
    // shown again, since the preselected mode depends on it.
    page.duringWalk = [&] {
        windows.closeStartWindow();
        makeRecording(QStringLiteral("A_1200.wav"));
        windows.showStartWindowAgain();
    };
    contracts::RolePlayRequest request;
    request.definition = QStringLiteral("A.wav:Ann,Bob,");
    const contracts::RolePlayChoice choice = windows.startRolePlay(request);
    // The second window was left with Exit, so no choice comes back although a walk has run in
    // between.
    EXPECT_FALSE(choice.chosen);
    EXPECT_EQ(modesShown, (std::vector<int>{FormRolePlayStart::Record, FormRolePlayStart::Play}));
    EXPECT_EQ(page.calls, (QStringList{"hideAudioBar", "begin A.wav 1 2", "clear"}));
}

TEST_F(RolePlayWindowsTest, MovieRolePlayHandsTheChoiceBack) {
    RolePlayWindows windows(*services);
    windows.setShownHook([](QWidget& shown) {
        auto& window = static_cast<FormRolePlayStart&>(shown);
        window.listChars->setCurrentRow(2);
        window.myButtonMediaClick(FormRolePlayStart::Play);
        window.myButtonsClick(FormRolePlayStart::Start);
    });
    contracts::RolePlayRequest request;
    request.rolePlayType = MovieRolePlayKind;
    request.definition = QStringLiteral(":Ann,Bob,");
    const contracts::RolePlayChoice choice = windows.startRolePlay(request);
    EXPECT_TRUE(choice.chosen);
    EXPECT_EQ(choice.entry, QStringLiteral("All"));
    // For a film, "All" comes back as its place in the list, row 2 plus one, and not as the -1
    // that the page walk is given.
    EXPECT_EQ(choice.selectedRole, 3);
    EXPECT_EQ(choice.rolePlayMode, RolePlayPlayMode);
}

coursedata::PageObjectList dialogue(int turns) {
    coursedata::PageObjectList lines;
    for (int i = 0; i < turns; ++i)
        lines.push_back(
            dialogueLine(i + 1, i % 2 + 1, i * 1000, i * 1000 + 900, QStringLiteral("Line %1.").arg(i)));
    return lines;
}

TEST_F(RolePlayWindowsTest, TestWindowRefusesAShortDialogue) {
    RolePlaySession s = session(RolePlayTestKind);
    s.roleObjects = dialogue(3);
    s.selectedRole = 1;
    RolePlayTestWindow window(*services, s);
    EXPECT_FALSE(window.canRun());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("too short")));
}

// Role names with markup, as a crafted definition gives them, show as they are written: in the
// test window's labels and in the tooltips of the start window's character pictures.
TEST_F(RolePlayWindowsTest, RoleNamesWithMarkupShowAsTheyAreWritten) {
    const QString ann = testsupport::MarkupName;
    const QString bob = QStringLiteral("<i>Bob  & Co");  // spaces and "&" as written too
    // Commas separate the names in a definition, so neither name may contain one. The two-argument
    // arg() fills both places in one pass, so nothing inside the first name is taken for a place
    // marker.
    const QString names = QStringLiteral("%1,%2,").arg(ann, bob);
    RolePlaySession s = session(RolePlayTestKind, QStringLiteral("A.wav:") + names);
    s.roleObjects = dialogue(6);
    s.selectedRole = 2;
    RolePlayTestWindow window(*services, s);
    ASSERT_TRUE(window.canRun());
    EXPECT_EQ(testsupport::labelsShowing(window, ann), QStringList{ann});
    EXPECT_EQ(testsupport::labelsShowing(window, bob), QStringList{bob});

    // A film's role play in an edition whose films have a library of character pictures.
    core::EditionSetup& edition = core::appState().edition;
    // The edition is part of the program's shared state and is set before the start window is
    // built. The book code "D0" also appears in the file name of the picture library below.
    edition.editionId = 10;
    edition.packNumber = 6;
    edition.bookCode = QStringLiteral("D0");
    testsupport::FixtureLibrary pictures;
    // The key is the film's file name without its extension, "_" and the role's name with its
    // markup unchanged. Only the first role gets a picture, yet all three entries are expected to
    // have a picture widget.
    pictures.addPicture(QStringLiteral("Film_") + ann, testsupport::solidImage(80, 60, qRgb(200, 0, 0)));
    workspace.makeFolder(QStringLiteral("Res/dll"));
    ASSERT_NE(pictures.open(workspace.filePath(QStringLiteral("Res/dll/RelvanoMovieD0.dll"))), nullptr);
    RolePlaySession film = session(MovieRolePlayKind, QStringLiteral(":") + names);
    film.moviePath = QStringLiteral("C:\\Films\\Film.mpg");
    FormRolePlayStart start(*services, film);
    ASSERT_EQ(start.imagePersonaj.size(), 3u);
    QStringList tips;
    for (const skins::PictureWidget* image : start.imagePersonaj)
        tips.append(testsupport::shownToolTip(*image));
    EXPECT_EQ(tips, (QStringList{ann, bob, "All"}));
    // The picture enlarged is still the one of the name.
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event before it returns, so the enlarged picture can be checked at
    // once, without a real mouse. The size 80 by 60 is that of the picture added above.
    QCoreApplication::sendEvent(start.imagePersonaj[0], &enter);
    EXPECT_EQ(start.imageZoom->picture().size(), QSize(80, 60));
}

// Pair by pair with the fake recogniser: the boxes' texts are what it listens for, a wrong one
// turns red, the right one goes on; the last answer closes the window.
TEST_F(RolePlayWindowsTest, TestWindowRunsPairByPair) {
    RolePlaySession s = session(RolePlayTestKind);
    // Six lines make three pairs of one line by Ann and one by Bob, which is why the loop below
    // runs three times.
    s.roleObjects = dialogue(6);
    s.selectedRole = 2;  // Bob: Ann speaks first, her line stands above the boxes
    RolePlayTestWindow window(*services, s);
    ASSERT_TRUE(window.canRun());
    EXPECT_LT(window.labelConstant->y(), window.textSR[0]->y());
    EXPECT_EQ(window.labelAnswer->text(), QStringLiteral("Bob"));
    window.activate();
    ASSERT_NE(harness.fake, nullptr);
    EXPECT_TRUE(harness.fake->listening);
    EXPECT_EQ(window.labelConstant->text(), QStringLiteral("Line 0."));
    for (int pair = 0; pair < 3; ++pair) {
        SCOPED_TRACE(pair);
        const auto& boxes = window.test().boxes();
        // Finds the box with the right answer and the last of the wrong ones: with the right one
        // at 1, wrong ends as 2. Both are used as indexes, so each pair needs a box of either
        // sort.
        int right = -1;
        int wrong = -1;
        for (int k = 0; k < 3; ++k)
            (boxes[static_cast<std::size_t>(k)].ok ? right : wrong) = k;
        // Each box's text has to stand in the recogniser's command string followed by "/", before
        // anything is answered.
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(listening->sr().srWordCommands.contains(
                window.textSR[static_cast<std::size_t>(k)]->toPlainText() + u'/'));
        window.phraseRecognized(window.textSR[static_cast<std::size_t>(wrong)]->toPlainText());
        EXPECT_EQ(window.test().boxes()[static_cast<std::size_t>(wrong)].colour, BoxColour::Red);
        // The index counts lines, not pairs, so it is 0, 2 and 4 over the three rounds. A wrong
        // answer leaves it where it was.
        EXPECT_EQ(window.test().pairIndex(), pair * 2);
        window.phraseRecognized(window.textSR[static_cast<std::size_t>(right)]->toPlainText());
    }
    EXPECT_TRUE(window.isUnloaded());
}

class RolePlayObjectDialogTest : public RolePlayWindowsTest {
protected:
    coursedata::PageObject object() {
        coursedata::PageObject o;
        o.type = static_cast<quint8>(coursedata::PageObjectType::RolePlay);
        o.text = QStringLiteral("A.wav:Ann,Bob,");
        // In capitals on purpose for the checks below: the icon is found all the same, and OK
        // stores the name as "TestRolePlay".
        o.picID = QStringLiteral("TESTROLEPLAY");
        o.backColor = 1;
        o.endPosition = 1;
        return o;
    }
    testsupport::FakeCommonDialogs dialogs;
};

TEST_F(RolePlayObjectDialogTest, OkRoundTripsCancelKeepsDeleteLocks) {
    RolePlayObjectDialog dialog(object(), messages, &dialogs);
    EXPECT_EQ(dialog.currentIcon(), 11);
    EXPECT_EQ(dialog.textSoundFileName->text(), QStringLiteral("A.wav"));
    EXPECT_EQ(dialog.textNames->text(), QStringLiteral("Ann,Bob,"));
    EXPECT_EQ(dialog.comboRolePlayType->currentText(), QStringLiteral("Role Play Test"));
    // Blanks around the whole text are dropped and the missing last comma is added, while the
    // blank before the inner comma stays: the result is "Ann , Old Bob,".
    dialog.textNames->setText(QStringLiteral(" Ann , Old Bob "));
    // The colour the fake dialog will return has to be set before the click that opens it.
    dialogs.colors = {0x123456};
    dialog.labelBackColorClick();
    dialog.cmdOkClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.currentObject().text, QStringLiteral("A.wav:Ann , Old Bob,"));
    EXPECT_EQ(dialog.currentObject().picID, QStringLiteral("TestRolePlay"));
    EXPECT_EQ(dialog.currentObject().endPosition, 1);
    EXPECT_EQ(dialog.currentObject().color, 0x123456);

    // Opens the stored object again, to show that the spelling written by OK leads to the same
    // icon.
    RolePlayObjectDialog again(dialog.currentObject(), messages, &dialogs);
    EXPECT_EQ(again.currentIcon(), 11);

    RolePlayObjectDialog cancelled(object(), messages, &dialogs);
    cancelled.textNames->setText(QStringLiteral("X,"));
    cancelled.cmdCancelClick();
    EXPECT_EQ(cancelled.currentObject(), object());

    RolePlayObjectDialog deleted(object(), messages, &dialogs);
    // Delete does not empty the object; it sets its lock flag, which the caller can read from
    // currentObject().
    deleted.cmdDeleteClick();
    EXPECT_TRUE(deleted.currentObject().lock);

    RolePlayObjectDialog refused(object(), messages, &dialogs);
    // A number field that holds no number makes OK refuse: the dialog is not accepted, a message
    // is shown and the object stays as it was passed in.
    refused.textPersonajNumber->setText(QStringLiteral("first"));
    refused.cmdOkClick();
    EXPECT_NE(refused.result(), QDialog::Accepted);
    EXPECT_EQ(refused.currentObject(), object());
    ASSERT_FALSE(messages.shown.empty());
}

}  // namespace
