/*
 * Works the learner window in its two styles, a combo box with passwords and an editable list, and
 * checks which learner is chosen and what the list file holds. Tests write the list first, open
 * the window with a skin style, send it keys and clicks, and then read the file, the recorded
 * boxes and chosenLearner(). Windows opened from inside the learner window are answered by a hook
 * in the services, which runs while the click that opened them is still being handled. The last
 * test adds a second process that holds the learners' folder and watches the event loop during a
 * save.
 */
#include "learners/window/formuser.h"

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "core/messages/stringresources.h"
#include "learners/window/formuseradd.h"
#include "learners/window/learnerwindowservices.h"
#include "learnersfixture.h"
#include "skins/button/button.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/folderlockholder.h"
#include "support/readonlyprocess.h"

using learners::FormUser;
using learners::FormUserAdd;
using testsupport::FolderLockHolder;

namespace {

// The learner window offscreen, without the edition's pictures (its buttons are drawn plain),
// its message boxes answered by a script.
class FormUserTest : public LearnersFixture {
protected:
    // The base class must run first, because the services take references to the settings and
    // paths it makes. The file names only Sara and Bob; the windows put "default" in front, so
    // learners start at row 1.
    void SetUp() override {
        LearnersFixture::SetUp();
        writeList("Sara\r\nBob\r\n");
        // Filled by position, so the order here must follow the struct's fields. Tests set what
        // they need of the empty ones later, such as the shown hook.
        services = std::make_unique<learners::LearnerWindowServices>(
            learners::LearnerWindowServices{*settings,
                                            *paths,
                                            boxes,
                                            [](int n) { return core::loadResString(n); },
                                            neighbours,
                                            {},
                                            nullptr,
                                            {},
                                            nullptr,
                                            {},
                                            {}});
    }

    // The style is set before the window is built: 1 gives the combo box with passwords, 0 the
    // editable list. The window is not shown, so tests that move the focus or need painting call
    // show() themselves.
    std::unique_ptr<FormUser> openWindow(qint16 skinStyle) {
        core::appState().edition.skinStyle = skinStyle;
        auto window = std::make_unique<FormUser>(*services);
        window->load();
        window->activate();
        return window;
    }
    // Buttons go by position, and the same position means different things in the two styles: 1
    // opens a new account in the combo style and deletes the chosen learner in the list style.
    static void click(FormUser& window, int index) {
        QTest::mouseClick(window.myButtons().at(static_cast<std::size_t>(index)), Qt::LeftButton);
    }
    // Keeps the order in which the boxes appeared, so one comparison checks both their texts and
    // their number.
    QStringList messages() const {
        QStringList texts;
        for (const auto& s : boxes.shown)
            texts << s.text;
        return texts;
    }

    // Declared ahead of the services that refer to it; members are destroyed in reverse order, so
    // the references stay good until the services are gone.
    testsupport::FakeMessageBoxes boxes;
    testsupport::FakeNeighbours neighbours;
    // Made in SetUp, once the stores it refers to exist.
    std::unique_ptr<learners::LearnerWindowServices> services;
};

TEST_F(FormUserTest, ComboStyleOffersTheListWithTheCurrentLearnerChosen) {
    // Neither the leading space nor the small letter may matter: " bob" has to find "Bob" at index
    // 2.
    core::appState().currentUser = QStringLiteral(" bob");
    auto window = openWindow(1);
    EXPECT_TRUE(window->comboStyle());
    // The window was never shown, so isVisible() would be false for both fields; isVisibleTo()
    // tells whether the field would appear with its window.
    EXPECT_FALSE(window->listUsers()->isVisibleTo(window.get()));
    QStringList items;
    for (int i = 0; i < window->comboUser()->count(); ++i)
        items << window->comboUser()->itemText(i);
    EXPECT_EQ(items, (QStringList{"default", "Sara", "Bob"}));
    EXPECT_EQ(window->comboUser()->currentIndex(), 2);
    EXPECT_TRUE(window->textUser()->isEnabled());
    EXPECT_EQ(window->textUser()->echoMode(), QLineEdit::Password);

    // "default" needs no password: the box is emptied and disabled, also when chosen by code.
    window->textUser()->setText(QStringLiteral("typed"));
    window->comboUser()->setCurrentIndex(0);
    EXPECT_FALSE(window->textUser()->isEnabled());
    EXPECT_EQ(window->textUser()->text(), QString());
    // A window that starts on "default" must disable the box while loading, without a change of
    // selection to trigger it.
    core::appState().currentUser = learners::DefaultLearner;
    EXPECT_FALSE(openWindow(1)->textUser()->isEnabled());
}

TEST_F(FormUserTest, ANewAccountIsSelectedAndThenAskedForItsPassword) {
    // Called with the new-account window while the click on New account is still running. A failed
    // ASSERT leaves only this function, not the test, so the checks after the click run all the
    // same.
    services->shown = [](QWidget& shown) {
        auto* add = qobject_cast<FormUserAdd*>(&shown);
        ASSERT_NE(add, nullptr);
        QTest::keyClicks(add->textName(), QStringLiteral("Nora"));
        QTest::keyClicks(add->textPass1(), QStringLiteral("s3cret"));
        QTest::keyClicks(add->textPass2(), QStringLiteral("s3cret"));
        QTest::mouseClick(add->myButtons().at(0), Qt::LeftButton);
    };
    auto window = openWindow(1);
    click(*window, 1);  // New account
    EXPECT_EQ(window->comboUser()->currentText(), QStringLiteral("Nora"));
    // The new name is appended and written at once, before the learner is selected, and its folder
    // is made along with it.
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\nBob\r\nNora\r\n"));
    EXPECT_TRUE(QFileInfo(res("Nora")).isDir());

    // Creating the account does not log the learner in: the password is asked for as with an older
    // account, and a wrong one leaves the window open with no learner chosen.
    QTest::keyClicks(window->textUser(), QStringLiteral("wrong"));
    click(*window, 0);  // Select
    EXPECT_EQ(messages(), QStringList{"invalid password, Try again!"});
    EXPECT_FALSE(window->isUnloaded());
    EXPECT_FALSE(window->chosenLearner().has_value());

    // setText() replaces whatever the refused attempt left in the box, while keyClicks() would add
    // to it.
    window->textUser()->setText(QStringLiteral("s3cret"));
    click(*window, 0);
    EXPECT_TRUE(window->isUnloaded());
    EXPECT_EQ(window->chosenLearner(), QStringLiteral("Nora"));
}

TEST_F(FormUserTest, TheNewAccountWindowKeepsAMismatchOpen) {
    // Noted inside the hook, because after Cancel the new-account window is closed either way.
    bool stayedOpen = false;
    services->shown = [&](QWidget& shown) {
        auto* add = qobject_cast<FormUserAdd*>(&shown);
        ASSERT_NE(add, nullptr);
        add->textName()->setText(QStringLiteral("Nora"));
        add->textPass1()->setText(QStringLiteral("a"));
        add->textPass2()->setText(QStringLiteral("b"));
        // Enter in the confirmation box counts as OK, so the mismatch is met here and not through
        // a button.
        QTest::keyClick(add->textPass2(), Qt::Key_Return);
        stayedOpen = !add->isUnloaded();
        QTest::mouseClick(add->myButtons().at(1), Qt::LeftButton);  // Cancel
    };
    auto window = openWindow(1);
    click(*window, 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(messages(), QStringList{"Password and Confirmation must be equal."});
    // The entries are still "default", Sara and Bob: the refused name reached neither the box nor
    // the file.
    EXPECT_EQ(window->comboUser()->count(), 3);
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\nBob\r\n"));
}

TEST_F(FormUserTest, VoiceWordsAreHandedOnOnlyWhileVoiceCommandsAreOn) {
    // Opening is enough, since the words are handed on during load and activation; the window is
    // gone again at the end of the statement. This first one runs with the commands off and must
    // leave no call behind.
    openWindow(1);
    EXPECT_TRUE(neighbours.calls.isEmpty());
    core::appState().modes.voiceCommandAvailable = true;
    core::appState().modes.voiceCommandOn = true;
    openWindow(1);
    // The whole record is compared, so a second hand-over from the same opening would fail as
    // well.
    EXPECT_EQ(neighbours.calls,
              QStringList{"setVoiceCommand Set Current User/Ceate a New Account/Close Windows/Exit/ 5 1"});
}

TEST_F(FormUserTest, F4ClosesTheWindowAndKeepsTheLearner) {
    auto window = openWindow(1);
    QTest::keyClick(window.get(), Qt::Key_F4);
    EXPECT_TRUE(window->isUnloaded());
    // An empty choice means that no learner was picked, so whoever opened the window has nothing
    // to switch to.
    EXPECT_FALSE(window->chosenLearner().has_value());
}

TEST_F(FormUserTest, ListStyleAddsDeletesAndConfirms) {
    auto window = openWindow(0);
    EXPECT_FALSE(window->comboUser()->isVisibleTo(window.get()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Users"));
    EXPECT_EQ(window->textUser()->placeholderText(), QStringLiteral("<Type a User Name and press Enter>"));
    EXPECT_EQ(window->textUser()->maxLength(), 25);

    // Three tries in a row: an empty name, "sara", which is refused because case does not count
    // against "Sara", and "Nora", which is added without a box. Hence two messages and four rows.
    QTest::keyClick(window->textUser(), Qt::Key_Return);  // nothing typed
    window->textUser()->setText(QStringLiteral("sara"));
    QTest::keyClick(window->textUser(), Qt::Key_Return);
    window->textUser()->setText(QStringLiteral("Nora"));
    QTest::keyClick(window->textUser(), Qt::Key_Return);
    EXPECT_EQ(messages(), (QStringList{"Please enter a user name to add", "This user name exist!"}));
    EXPECT_EQ(window->listUsers()->count(), 4);
    // The box is emptied once the name is in the list, ready for the next one.
    EXPECT_EQ(window->textUser()->text(), QString());

    // Row 0 is "default", which is refused before any question is asked.
    window->listUsers()->setCurrentRow(0);
    click(*window, 1);
    EXPECT_EQ(messages().last(), QStringLiteral("You can't delete default user!"));
    window->listUsers()->setCurrentRow(1);
    // The script holds this one answer. The second try below finds it used up and gets the fake's
    // own answer, which counts as OK.
    boxes.answers = {2};  // Cancel
    click(*window, 1);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Delete this user?"));
    EXPECT_EQ(boxes.shown.back().buttonsOrStyle, -3355);
    EXPECT_EQ(window->listUsers()->count(), 4);
    // Chosen again so that the second try does not depend on where the refused one left the
    // selection.
    window->listUsers()->setCurrentRow(1);
    click(*window, 1);  // OK this time
    EXPECT_EQ(window->listUsers()->count(), 3);

    // A double click is Ok: the list is written and the learner chosen.
    QListWidgetItem* nora = window->listUsers()->item(2);
    ASSERT_EQ(nora->text(), QStringLiteral("Nora"));
    window->listUsers()->setCurrentItem(nora);
    // Sent as the signal itself, so the test needs no row position on the screen.
    emit window->listUsers()->itemDoubleClicked(nora);
    EXPECT_TRUE(window->isUnloaded());
    // "default" is in the list but never in the file, and the deletion and the addition arrive
    // there together.
    EXPECT_EQ(listBytes(), QByteArray("Bob\r\nNora\r\n"));
    EXPECT_EQ(window->chosenLearner(), QStringLiteral("Nora"));
}

// The combo style where a learner reaches for the keys: Tab goes from the list to the password
// box and back, Enter in the password box selects the learner and says why a wrong password is
// refused, and Enter on the list presses Select as well.
TEST_F(FormUserTest, ComboStyleKeys) {
    // Stored before the window opens; without a password for Sara the refusals below would have
    // nothing to be checked against.
    settings->setLearnerPassword(kEdition, QStringLiteral("Sara"), QStringLiteral("pw"));
    auto window = openWindow(1);
    window->show();
    window->comboUser()->setCurrentIndex(1);  // Sara
    window->comboUser()->setFocus();
    QTest::keyClick(window->comboUser(), Qt::Key_Tab);
    // focusWidget() names the field that has the focus within its window, even if the window
    // itself is not the active one, as can happen offscreen.
    EXPECT_EQ(window->focusWidget(), window->textUser());
    QTest::keyClick(window->textUser(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->comboUser());

    // Enter on the list tries Sara with an empty password. That is the first of the two refusals
    // counted below; the typed "wrong" is the second.
    QTest::keyClick(window->comboUser(), Qt::Key_Return);  // no password typed
    window->textUser()->setFocus();
    QTest::keyClicks(window->textUser(), QStringLiteral("wrong"));
    QTest::keyClick(window->textUser(), Qt::Key_Return);
    EXPECT_EQ(messages(), (QStringList{"invalid password, Try again!", "invalid password, Try again!"}));
    EXPECT_FALSE(window->isUnloaded());
    EXPECT_FALSE(window->chosenLearner().has_value());

    window->textUser()->clear();
    QTest::keyClicks(window->textUser(), QStringLiteral("pw"));
    // Qt gives the keypad's Enter a key code of its own, so handling Key_Return alone would not
    // cover it.
    QTest::keyClick(window->textUser(), Qt::Key_Enter);  // the keypad's Enter
    EXPECT_TRUE(window->isUnloaded());
    EXPECT_EQ(window->chosenLearner(), QStringLiteral("Sara"));
}

// The list style: Tab goes from the name box down to the list and back, and Enter on the list
// presses Ok, while Enter in the name box adds the name (ListStyleAddsDeletesAndConfirms).
TEST_F(FormUserTest, ListStyleKeys) {
    auto window = openWindow(0);
    window->show();
    window->textUser()->setFocus();
    QTest::keyClick(window->textUser(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->listUsers());
    QTest::keyClick(window->listUsers(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->textUser());

    // The rows are "default", Sara and Bob, so 2 is Bob.
    window->listUsers()->setCurrentRow(2);  // Bob
    window->listUsers()->setFocus();
    QTest::keyClick(window->listUsers(), Qt::Key_Return);
    EXPECT_TRUE(window->isUnloaded());
    EXPECT_EQ(window->chosenLearner(), QStringLiteral("Bob"));
}

// Esc leaves the learner window like Exit, whichever field has the focus, and the new-account
// window like Cancel: the learner and the list stay as they were.
TEST_F(FormUserTest, EscLeavesLikeExitOrCancel) {
    // One row for each pairing of style and focus, because a combo box, a list and a line edit
    // each handle keys themselves before the window sees them.
    struct Row {
        qint16 style;
        bool inList;  // the focus in the list, else in the box
    };
    for (const Row& row : {Row{1, true}, Row{1, false}, Row{0, true}, Row{0, false}}) {
        SCOPED_TRACE(testing::Message() << "style " << row.style << (row.inList ? ", list" : ", box"));
        auto window = openWindow(row.style);
        window->show();
        // The cast gives both branches one type; a combo box pointer and a list pointer have no
        // common type by themselves.
        QWidget* list = row.style == 1 ? static_cast<QWidget*>(window->comboUser()) : window->listUsers();
        QWidget* field = row.inList ? list : window->textUser();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_TRUE(window->isUnloaded());
        EXPECT_FALSE(window->chosenLearner().has_value());
    }

    bool addClosed = false;
    services->shown = [&](QWidget& shown) {
        auto* add = qobject_cast<FormUserAdd*>(&shown);
        ASSERT_NE(add, nullptr);
        add->textName()->setText(QStringLiteral("Nora"));
        QTest::keyClick(add->textPass1(), Qt::Key_Escape);
        // Read inside the hook, right after the key, so it tells that Esc closed the window and
        // nothing later did.
        addClosed = add->isUnloaded();
    };
    auto window = openWindow(1);
    click(*window, 1);  // New account
    EXPECT_TRUE(addClosed);
    EXPECT_EQ(window->comboUser()->count(), 3);
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\nBob\r\n"));
    // Esc ends the inner window alone; the learner window behind it stays open.
    EXPECT_FALSE(window->isUnloaded());
}

TEST_F(FormUserTest, ListStyleExitDropsTheListChanges) {
    auto window = openWindow(0);
    // The typed name and the buttons change the window's list at most; the file is written on Ok,
    // so leaving by button 2 must find it as SetUp wrote it.
    window->textUser()->setText(QStringLiteral("Nora"));
    click(*window, 3);
    click(*window, 2);
    EXPECT_TRUE(window->isUnloaded());
    EXPECT_EQ(listBytes(), QByteArray("Sara\r\nBob\r\n"));
}

}  // namespace

namespace {

// Notes whether the events it is sent come while a save is under way, and the pointer then.
class EventProbe : public QObject {
public:
    // Keeps a reference, not a copy, so it follows the test's flag as it changes; the flag must
    // outlive the probe.
    explicit EventProbe(const bool& saving) : saving_(saving) {}

    bool sentWhileSaving = false;
    bool paintedWhileSaving = false;
    // Stays empty if no busy pointer was set, which the test can then tell from a wrong shape.
    std::optional<Qt::CursorShape> pointerWhileSaving;

protected:
    // Looks only at the one posted event and leaves the rest to QObject. The pointer is read at
    // that moment, because it is restored before the save returns.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        sentWhileSaving = saving_;
        if (saving_ && QGuiApplication::overrideCursor() != nullptr)
            pointerWhileSaving = QGuiApplication::overrideCursor()->shape();
        return true;
    }
    // Returns false so that the window still gets the event and really paints; the filter only
    // watches. It sees events sent to the window itself, not those of its child fields.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && saving_)
            paintedWhileSaving = true;
        return false;
    }

private:
    const bool& saving_;
};

}  // namespace

// The learners' folder held by another process (also one that can only read it) freezes no
// window: while the list's save waits for it, the window paints and the program's events are
// handled under the busy pointer; then the save fails naming the folder, the list as it was, and
// goes through once the other process lets go.
TEST_F(FormUserTest, AListFolderHeldByAnotherProgramFreezesNoWindow) {
    const QString folder = workspace.filePath(QStringLiteral("prog/Res"));
    // The two folders above are opened as well, since a process with fewer rights has to pass
    // through them to reach the learners' folder.
    ASSERT_TRUE(FolderLockHolder::openToEveryone({workspace.path(), workspace.filePath(QStringLiteral("prog")), folder}));
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "held by a process that can only read the folder" : "held by another process");
        // Skipping ends the whole test, so it matters that the ordinary process comes first in the
        // loop: that round has run in full by then.
        if (const QString missing = testsupport::whyNoProcessCanOnlyRead(); readOnly && !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        // The first round ends with Nora saved, so the list is put back before the second.
        writeList("Sara\r\nBob\r\n");
        boxes.shown.clear();
        FolderLockHolder holder(folder, readOnly);
        // Without this the save could go straight through, and nothing below would show any
        // waiting.
        ASSERT_TRUE(holder.holds());
        auto window = openWindow(0);
        window->show();
        // A window that is not yet exposed gets no paint events, and the paint check would then
        // fail for the wrong reason.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->textUser()->setText(QStringLiteral("Nora"));
        QTest::keyClick(window->textUser(), Qt::Key_Return);
        QListWidgetItem* nora = window->listUsers()->item(3);
        ASSERT_EQ(nora->text(), QStringLiteral("Nora"));
        window->listUsers()->setCurrentItem(nora);

        bool saving = false;
        EventProbe probe(saving);
        // The filter needs no removal: Qt drops it when the probe is destroyed, which happens
        // before the window goes.
        window->installEventFilter(&probe);
        // The longest the program's thread went without handling an event during the save.
        QElapsedTimer sinceTick;
        QElapsedTimer took;
        qint64 longestGapMs = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            // restart() returns the time since the last tick and starts again from zero. Ticks at
            // 10, 20 and 250 ms give gaps of 10, 10 and 230, so 230 is kept.
            longestGapMs = std::max(longestGapMs, sinceTick.restart());
        });
        ticks.start(10);
        took.start();
        sinceTick.start();
        // True only around the signal below, which runs the save before it returns. The flag
        // therefore separates events handled inside the save from those before and after it.
        saving = true;
        // A posted event waits in the queue until an event loop runs. The test runs none before
        // the flag falls, so the event can arrive in time only if the save handles events while it
        // waits. The queue takes over the event.
        QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
        window->update();
        emit window->listUsers()->itemDoubleClicked(nora);  // Ok
        saving = false;
        // Counts the stretch after the last tick too, or a freeze at the very end would go
        // unnoticed.
        longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
        ticks.stop();
        // Printed for the reader only; no check rests on the times, which depend on how busy the
        // machine is.
        std::printf("a save into a held folder: %lld ms in all, the longest %lld ms without an event\n",
                    static_cast<long long>(took.elapsed()), static_cast<long long>(longestGapMs));

        EXPECT_TRUE(probe.sentWhileSaving) << "no event was handled while the save waited";
        EXPECT_TRUE(probe.paintedWhileSaving) << "the window did not paint while the save waited";
        EXPECT_EQ(probe.pointerWhileSaving, Qt::BusyCursor);
        // The busy pointer has to be taken back on failure as well, or it would cover the whole
        // program from then on.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown.back().text.contains(folder)) << boxes.shown.back().text.toStdString();
        EXPECT_EQ(listBytes(), QByteArray("Sara\r\nBob\r\n"));
        // The window stays open with Nora still in its list, so the learner can try again without
        // typing the name anew.
        EXPECT_FALSE(window->isUnloaded());

        holder.letGo();
        // The same window and the same row once more, to show that the failed save left both
        // usable.
        emit window->listUsers()->itemDoubleClicked(window->listUsers()->currentItem());
        EXPECT_TRUE(window->isUnloaded());
        EXPECT_EQ(listBytes(), QByteArray("Sara\r\nBob\r\nNora\r\n"));
        EXPECT_EQ(window->chosenLearner(), QStringLiteral("Nora"));
    }
}
