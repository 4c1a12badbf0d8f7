// The media path dialog and the folder chooser: the disc-copy markers, what OK stores, the
// folder rows by the edition's discs, and the chooser's hand-over.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "launcher/mediapath/formcdpath.h"
#include "launcher/mediapath/formchoosedir.h"
#include "launcher/mediapath/mediapathchoice.h"
#include "launcher/windows/startpagewindows.h"
#include "launcherfixture.h"

namespace {

using launcher::MediaPathRequest;

// A chooser that answers from the test and notes where it was asked to start.
class ScriptedChooser : public contracts::FolderChooser {
public:
    std::optional<QString> chooseDir(const QString& caption,
                                     const std::optional<QString>& startFolder) override {
        captions << caption;
        // A call without a start folder is noted as a readable marker, so a test can tell it from
        // a call that passed an empty string.
        startFolders << startFolder.value_or(QStringLiteral("<the last choice>"));
        // An empty answer plays the user's Cancel.
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
    QString answer;
    QStringList captions;
    QStringList startFolders;
};

// Runs the media path code against the fixture's settings stores, message boxes and recorded
// windows. Each test starts with the run set to the disc and with edition 11, which has one disc,
// so a stored choice shows up as runFromCd turning false.
class MediaPathTest : public launchertest::LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        core::appState().modes.runFromCd = true;
        useEdition(11);
    }

    // setting() and store() read the edition at the moment they are called, so switch the edition
    // before storing anything for it.
    void useEdition(qint32 edition) { core::appState().edition.editionId = edition; }

    // A folder that holds a copy of a course disc, by the marker given (relative to it).
    QString discCopy(const QString& name, const QString& marker = QStringLiteral("autorun.exe")) {
        // The folder comes into being with its marker file. The path returned has no closing
        // separator, which lets the tests see when the code under test appends one.
        workspace.writeFile(name + u'/' + marker, "x");
        return workspace.filePath(name);
    }

    QString setting(const char* key) const {
        return settings->getEditionSetting(core::appState().edition.editionId, QString::fromLatin1(key));
    }
    void store(const char* key, const QString& text) {
        settings->setEditionSetting(core::appState().edition.editionId, QString::fromLatin1(key), text);
    }

    // Loads the dialog without showing it. formLoad() reads the stored settings, so a test must
    // store its values first. The dialog works with the fixture's chooser and windows and must not
    // outlive the test.
    std::unique_ptr<launcher::FormCDPath> loadDialog() {
        auto dialog = std::make_unique<launcher::FormCDPath>(*settings, messages, chooser, windows);
        dialog->formLoad();
        return dialog;
    }

    ScriptedChooser chooser;
};

// Each row makes a folder with one marker file, or with none, and asks whether it counts as a disc
// copy. The rows ending in false show that a similar file name, or setup.exe outside 123.tzh, is
// not enough.
TEST_F(MediaPathTest, AnyMarkerInAnyLetterCaseMarksADiscCopy) {
    struct Row {
        const char* marker;  // "" none
        bool copy;
    };
    const Row rows[] = {
        {"autorun.exe", true},
        {"AUTORUN.EXE", true},
        {"123.tzh/setup.exe", true},
        {"123.TZH/Setup.Exe", true},
        {"123.tzh/wav/STU0L0R000.wav", true},
        {"123.Tzh/WAV/stu0l0r000.WAV", true},
        {"123.tzh/wav/STU0L0R001.wav", false},
        {"setup.exe", false},
        {"", false},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.marker);
        // A new folder per row (copy1, copy2 and so on) keeps an earlier row's marker from making
        // a later one pass.
        const QString name = QStringLiteral("copy%1").arg(++n);
        const QString folder =
            *row.marker != 0 ? discCopy(name, QString::fromLatin1(row.marker)) : workspace.makeFolder(name);
        // The answer must not depend on how the path ends: bare, with a slash or with a backslash.
        EXPECT_EQ(launcher::holdsDiscCopy(folder), row.copy);
        EXPECT_EQ(launcher::holdsDiscCopy(folder + u'/'), row.copy);
        EXPECT_EQ(launcher::holdsDiscCopy(folder + u'\\'), row.copy);
    }
    // A folder named like a marker is not a marker.
    workspace.makeFolder(QStringLiteral("dirs/autorun.exe"));
    EXPECT_FALSE(launcher::holdsDiscCopy(workspace.filePath(QStringLiteral("dirs"))));
}

// Drives applyMediaPath() directly, without the dialog. Each row starts from known stored values
// and then checks the outcome, the three settings and the run mode together, so a refusal that had
// stored only part of the choice would be caught.
TEST_F(MediaPathTest, OkStoresTheChoiceOrRefusesItStoringNothing) {
    struct Row {
        const char* what;
        qint32 edition;
        MediaPathRequest request;  // "GOOD1", "GOOD2" and "BAD" stand for folders
        const char* message;       // "" when stored
        const char* runFromHard;   // stored afterwards
        const char* hardPath1;
        const char* hardPath2;
        bool runFromCd;
    };
    const QString good1 = discCopy(QStringLiteral("one"));
    // The second copy carries a different marker from the first, so both kinds are accepted on the
    // way to storing.
    const QString good2 = discCopy(QStringLiteral("two"), QStringLiteral("123.tzh/setup.exe"));
    const QString bad = workspace.makeFolder(QStringLiteral("bad"));
    // Puts the real folders in place of the words, in requests and expected values alike:
    // "GOOD1\\" becomes the first folder's path with a backslash behind it. Texts such as "old1"
    // pass through unchanged.
    const auto folder = [&](const QString& text) {
        QString t = text;
        return t.replace(QStringLiteral("GOOD1"), good1)
            .replace(QStringLiteral("GOOD2"), good2)
            .replace(QStringLiteral("BAD"), bad);
    };
    // An accepted folder without a closing separator is stored with a backslash added, while one
    // that ends in a slash is stored as it is. With one disc the second path keeps its old value.
    // With two discs both folders must pass before either is stored, and an unticked box skips the
    // folder check, so "BAD" is no obstacle there.
    const Row rows[] = {
        {"one disc", 11, {true, "GOOD1", "", false}, "", "True", "GOOD1\\", "old2", false},
        {"one disc, its folder already closed",
         11,
         {true, "GOOD1/", "", false},
         "",
         "True",
         "GOOD1/",
         "old2",
         false},
        {"two discs", 21, {true, "GOOD1", "GOOD2", true}, "", "True", "GOOD1\\", "GOOD2\\", false},
        {"a bad second folder",
         21,
         {true, "GOOD1", "BAD", true},
         "Invalid Path of CD2",
         "False",
         "old1",
         "old2",
         true},
        {"a bad first folder",
         21,
         {true, "BAD", "GOOD2", true},
         "Invalid Path of CD1",
         "False",
         "old1",
         "old2",
         true},
        {"an empty first box",
         11,
         {true, "", "", false},
         "Invalid Path of CD1",
         "False",
         "old1",
         "old2",
         true},
        {"an empty second box",
         21,
         {true, "GOOD1", " ", true},
         "Invalid Path of CD2",
         "False",
         "old1",
         "old2",
         true},
        {"the box unticked", 21, {false, "BAD", "", true}, "", "False", "old1", "old2", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The edition comes first because the three stores below write to the current edition's
        // settings. Resetting them per row keeps one row's result out of the next.
        useEdition(row.edition);
        store("RunFromHard", QStringLiteral("False"));
        store("HardPath1", QStringLiteral("old1"));
        store("HardPath2", QStringLiteral("old2"));
        // Starting from the opposite value proves that an accepted request sets the flag: the
        // unticked row begins with false and must end with true.
        core::appState().modes.runFromCd = !row.runFromCd;
        // A refusal leaves RunFromCD as it was: start it at the expected value then.
        if (*row.message != 0)
            core::appState().modes.runFromCd = row.runFromCd;
        MediaPathRequest request = row.request;
        request.textPath1 = folder(request.textPath1);
        request.textPath2 = folder(request.textPath2);
        const launcher::MediaPathOutcome outcome = launcher::applyMediaPath(*settings, row.edition, request);
        // An unticked box counts as stored too, although only RunFromHard is written and both
        // paths keep their old values.
        EXPECT_EQ(outcome.stored, *row.message == 0);
        EXPECT_EQ(outcome.message, QString::fromLatin1(row.message));
        EXPECT_EQ(setting("RunFromHard"), QString::fromLatin1(row.runFromHard));
        EXPECT_EQ(setting("HardPath1"), folder(QString::fromLatin1(row.hardPath1)));
        EXPECT_EQ(setting("HardPath2"), folder(QString::fromLatin1(row.hardPath2)));
        EXPECT_EQ(core::appState().modes.runFromCd, row.runFromCd);
    }
}

// A store that cannot be written: a clear message, nothing switched, the dialog stays open.
TEST_F(MediaPathTest, AStoreThatCannotBeWrittenKeepsTheDialogOpen) {
    const QString good = discCopy(QStringLiteral("one"));
    // With a plain file in the place of its parent folder, "blocked/user.reg" cannot be created.
    // Unlike a read-only folder, this also holds when the tests run with administrator rights.
    workspace.writeFile(QStringLiteral("blocked"), "a file where the store's folder should be");
    platform::Registry blocked(workspace.filePath(QStringLiteral("blocked/user.reg")),
                               workspace.filePath(QStringLiteral("machine.reg")));
    core::RegistryAccess access(blocked);
    core::SettingsStores unwritable(access);
    launcher::FormCDPath dialog(unwritable, messages, chooser, windows);
    dialog.formLoad();
    // Tick before typing: ticking reloads the stored folders into the boxes and would overwrite
    // the text.
    dialog.checkRunFromHard().setChecked(true);
    dialog.textPath1().setText(good);
    // The dialog must be on screen first, or the later check that it stayed open would mean
    // nothing.
    dialog.show();
    dialog.cmdOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("The media path could not be stored: the settings cannot be written."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(core::appState().modes.runFromCd);
    dialog.reject();
}

// Loads the dialog per edition and compares which rows it offers. Editions 1 and 21 have a second
// folder row, 11 and 22 do not, and the number of rows does not depend on whether a hard disk path
// is in use.
TEST_F(MediaPathTest, TheDialogShowsAFolderRowPerDisc) {
    struct Row {
        qint32 edition;
        bool stored;  // "RunFromHard" True with two folders stored
        bool twoDiscs;
    };
    const Row rows[] = {
        {11, true, false}, {21, true, true}, {21, false, true}, {1, false, true}, {22, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "edition " << row.edition << " stored " << row.stored);
        useEdition(row.edition);
        // OK writes "True", so the upper-case "TRUE" here checks that the setting is read without
        // regard to letter case.
        store("RunFromHard", row.stored ? QStringLiteral("TRUE") : QStringLiteral("False"));
        // Both folders are stored in each row, even with RunFromHard "False", which shows that the
        // boxes then stay empty despite stored paths.
        store("HardPath1", QStringLiteral("/disc/one/"));
        store("HardPath2", QStringLiteral("/disc/two/"));
        const auto dialog = loadDialog();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Media Path"));
        EXPECT_EQ(dialog->size(), QSize(312, 184));
        EXPECT_EQ(dialog->checkRunFromHard().isChecked(), row.stored);
        // The dialog is never shown, so isVisible() would be false throughout; isVisibleTo() tells
        // whether the frame would appear once the dialog did.
        EXPECT_EQ(dialog->frame1().isVisibleTo(dialog.get()), row.stored);
        // isHidden() looks at the widget's own state, so the second disc's row can be judged even
        // while the frame is hidden.
        EXPECT_EQ(!dialog->textPath2().isHidden(), row.twoDiscs);
        EXPECT_EQ(!dialog->cmdCD2().isHidden(), row.twoDiscs);
        EXPECT_EQ(dialog->textPath1().text(), row.stored ? QStringLiteral("/disc/one/") : QString());
    }
}

// Ticking the box after typing a folder puts the stored folder back; unticking keeps the text.
TEST_F(MediaPathTest, TickingTheBoxReloadsTheStoredFolders) {
    useEdition(21);
    store("HardPath1", QStringLiteral("/disc/one/"));
    const auto dialog = loadDialog();
    dialog->checkRunFromHard().setChecked(true);
    dialog->textPath1().setText(QStringLiteral("/typed"));
    // The box's text goes from "/disc/one/" to "/typed", stays "/typed" through the untick, and
    // returns to "/disc/one/" only on the next tick.
    dialog->checkRunFromHard().setChecked(false);
    EXPECT_FALSE(dialog->frame1().isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->textPath1().text(), QStringLiteral("/typed"));
    dialog->checkRunFromHard().setChecked(true);
    EXPECT_TRUE(dialog->frame1().isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->textPath1().text(), QStringLiteral("/disc/one/"));
}

// Presses one of the two folder buttons with a scripted answer. A folder with a marker replaces
// the box's text; a folder without one brings a message and leaves the text, and Cancel leaves it
// without a message.
TEST_F(MediaPathTest, ChoosingAFolderChecksItsMarkers) {
    struct Row {
        const char* what;
        bool secondDisc;
        const char* answer;  // "GOOD", "ROOT", "BAD" or "" (Cancel)
        const char* text;    // the box afterwards
        const char* message;
    };
    const QString good = discCopy(QStringLiteral("Course"));
    const QString bad = workspace.makeFolder(QStringLiteral("Empty"));
    // An empty text stays empty, which the scripted chooser then returns as a Cancel.
    const auto folder = [&](const char* text) {
        QString t = QString::fromLatin1(text);
        return t.replace(QStringLiteral("GOOD"), good).replace(QStringLiteral("BAD"), bad);
    };
    // As with OK, a backslash is added only when the chosen folder has no closing separator:
    // "GOOD" gives "GOOD\\", while "GOOD/" stays.
    const Row rows[] = {
        {"a disc copy", false, "GOOD", "GOOD\\", ""},
        {"a disc copy closed by its separator", false, "GOOD/", "GOOD/", ""},
        {"a folder without markers", false, "BAD", "typed", "Invalid Path CD1"},
        {"the second disc's folder without markers", true, "BAD", "typed", "Invalid Path CD2"},
        {"the second disc's copy", true, "GOOD", "GOOD\\", ""},
        {"Cancel", false, "", "typed", ""},
    };
    useEdition(21);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The message boxes belong to the fixture and gather across rows, so the count below needs
        // a fresh list.
        messages.shown.clear();
        const auto dialog = loadDialog();
        QLineEdit& box = row.secondDisc ? dialog->textPath2() : dialog->textPath1();
        // This text serves twice: it must reach the chooser as the start folder, and it must still
        // be there after a refusal or a Cancel.
        box.setText(QStringLiteral("typed"));
        chooser.answer = folder(row.answer);
        chooser.startFolders.clear();
        if (row.secondDisc)
            dialog->cmdCD2Click();
        else
            dialog->cmdCD1Click();
        EXPECT_EQ(chooser.startFolders, QStringList{QStringLiteral("typed")});
        EXPECT_EQ(box.text(), folder(row.text));
        // The wording differs from the one OK uses: "Invalid Path CD1" here, "Invalid Path of CD1"
        // there.
        if (*row.message != 0) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(row.message));
            EXPECT_EQ(messages.shown[0].buttonsOrStyle, 1);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

// The start page's media path button: OK with a valid copy stores it and switches the run to
// the hard disk; Esc and Cancel store nothing; Help asks for the help picture.
TEST_F(MediaPathTest, TheDialogOpensModallyFromTheStartPage) {
    const QString good = discCopy(QStringLiteral("Course"));
    launcher::StartPageWindows opener({*settings, messages, windows, volumes, {}, {}, {}});
    enum class Close { Ok, Escape, Cancel };
    Close close = Close::Escape;
    // The hook plays the user while showFormCDPath() waits on the modal dialog. Each case must end
    // by closing the dialog, or the call would not return.
    opener.setShownHook([&](QWidget& shown) {
        auto* dialog = qobject_cast<launcher::FormCDPath*>(&shown);
        ASSERT_NE(dialog, nullptr);
        // The tick comes before the text because ticking reloads the stored folders.
        dialog->checkRunFromHard().setChecked(true);
        dialog->textPath1().setText(good);
        switch (close) {
            case Close::Ok: QTest::mouseClick(&dialog->cmdOk(), Qt::LeftButton); break;
            case Close::Escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
            case Close::Cancel:
                // Help must leave the dialog open, since Cancel is clicked in the same dialog
                // right after it.
                QTest::mouseClick(&dialog->cmdHelp(), Qt::LeftButton);
                QTest::mouseClick(&dialog->cmdCancel(), Qt::LeftButton);
                break;
        }
    });
    // The two refusing ways run before OK, while nothing has been stored yet, so an empty
    // RunFromHard proves that they wrote nothing.
    for (const Close how : {Close::Escape, Close::Cancel}) {
        close = how;
        opener.showFormCDPath();
        EXPECT_TRUE(setting("RunFromHard").isEmpty());
        EXPECT_TRUE(core::appState().modes.runFromCd);
    }
    // The single entry comes from the Help click in the Cancel round; the Escape round opened no
    // window.
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("showFormHelpMediaPath")});
    close = Close::Ok;
    opener.showFormCDPath();
    EXPECT_EQ(setting("RunFromHard"), QStringLiteral("True"));
    EXPECT_EQ(setting("HardPath1"), good + u'\\');
    EXPECT_FALSE(core::appState().modes.runFromCd);
}

class FormChooseDirTest : public launchertest::LauncherFixture {};

// The chooser starts at the folder it is given, or at the current folder when that does not
// exist; OK chooses the folder open in the list, without a trailing separator.
TEST_F(FormChooseDirTest, StartsAtTheFolderGivenAndChoosesTheOneOpen) {
    struct Row {
        const char* what;
        QString start;
        QString opened;
    };
    const QString deep = workspace.makeFolder(QStringLiteral("Saved/Deep"));
    // The folder's real spelling is expected even when the start is given in another letter case.
    // The root exists, yet as a start folder it opens the current folder, just as an empty text
    // does.
    const Row rows[] = {
        {"a folder", deep, deep},
        {"a folder with its separator", deep + u'/', deep},
        {"a folder in another letter case", workspace.filePath(QStringLiteral("saved/DEEP")), deep},
        {"a folder that does not exist", workspace.filePath(QStringLiteral("gone")), QDir::currentPath()},
        {"nothing", QString(), QDir::currentPath()},
        {"the root", QStringLiteral("/"), QDir::currentPath()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        launcher::FormChooseDir window(volumes);
        window.formLoad(row.start);
        EXPECT_EQ(window.path(), QDir::cleanPath(row.opened));
        // No volume holds these folders, so the drive falls back to the root.
        EXPECT_EQ(window.drive1().currentText(), QStringLiteral("/"));
        // Loading only opens a folder; nothing counts as chosen until OK.
        EXPECT_FALSE(window.chosenFolder().has_value());
        window.cmdOkClick();
        EXPECT_EQ(window.chosenFolder(), QDir::cleanPath(row.opened));
    }
}

TEST_F(FormChooseDirTest, CancelTheCloseBoxAndEscapeLeaveNothing) {
    const QString start = workspace.makeFolder(QStringLiteral("Saved"));
    for (const char* how : {"Cancel", "close box", "Esc"}) {
        SCOPED_TRACE(how);
        launcher::FormChooseDir window(volumes);
        window.formLoad(start);
        // Shown first so that the later check for an invisible window proves it was closed.
        window.show();
        if (QLatin1String(how) == QLatin1String("Cancel"))
            QTest::mouseClick(&window.cmdCancel(), Qt::LeftButton);
        else if (QLatin1String(how) == QLatin1String("close box"))
            window.close();
        else
            QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.chosenFolder().has_value());
    }
}

// The drive list: the root and the mounted volumes; a volume that holds the start folder is
// its drive, and choosing a drive opens it in the folder list.
TEST_F(FormChooseDirTest, TheDrivesAreTheRootAndTheMountedVolumes) {
    const QString mount = workspace.makeFolder(QStringLiteral("media/disc"));
    const QString inside = workspace.makeFolder(QStringLiteral("media/disc/Course"));
    const QString other = workspace.makeFolder(QStringLiteral("media/usb"));
    // The disc is listed twice on purpose: the drive box must show it once, giving the root and
    // two volumes, three entries in all.
    volumes.list = {{mount, QStringLiteral("DISC"), true},
                    {other, QStringLiteral("USB"), false},
                    {mount, QStringLiteral("DISC"), true}};
    launcher::FormChooseDir window(volumes);
    window.formLoad(inside);
    ASSERT_EQ(window.drive1().count(), 3);
    EXPECT_EQ(window.drive1().itemText(0), QStringLiteral("/"));
    // The root holds the start folder as well, but the mounted volume is the closer match and must
    // win.
    EXPECT_EQ(window.drive1().currentText(), mount);
    EXPECT_EQ(window.path(), inside);
    // Entry 2 is the second volume, after the root and the disc; changing the entry alone must
    // move the folder list there.
    window.drive1().setCurrentIndex(2);
    EXPECT_EQ(window.path(), other);
}

// The page window's "save" items: the chooser captioned "Save Folder", starting at the folder
// chosen last, by them or by the media path dialog; after a Cancel, at the current folder.
TEST_F(FormChooseDirTest, ThePageWindowsSaveItemsStartAtTheLastChoice) {
    const QString first = workspace.makeFolder(QStringLiteral("First"));
    // Cleaned so that it compares equal to the path the chooser reports.
    const QString current = QDir::cleanPath(QDir::currentPath());
    launcher::StartPageWindows opener({*settings, messages, windows, volumes, {}, {}, {}});
    QStringList seen;
    bool cancel = false;
    // Notes the caption and the folder each chooser opens with, before the click closes it. The
    // flag is captured by reference, so changing it between calls switches the next one to Cancel.
    opener.setShownHook([&](QWidget& shown) {
        auto* chooser = qobject_cast<launcher::FormChooseDir*>(&shown);
        ASSERT_NE(chooser, nullptr);
        seen << chooser->windowTitle() + u' ' + chooser->path();
        QTest::mouseClick(cancel ? &chooser->cmdCancel() : &chooser->cmdOk(), Qt::LeftButton);
    });
    contracts::FolderChooser& chooser = opener;
    // The first call passes its folder, as the media path dialog does; the calls with no start
    // folder then rely on the remembered choice.
    EXPECT_EQ(chooser.chooseDir(QStringLiteral("Open"), first), first);
    EXPECT_EQ(chooser.chooseDir(QStringLiteral("Save Folder"), std::nullopt), first);
    EXPECT_EQ(chooser.chooseDir(QStringLiteral("Save Folder"), std::nullopt), first);
    // The cancelled chooser still opens at the last choice. Only the call after it starts at the
    // current folder, because the Cancel clears what was remembered.
    cancel = true;
    EXPECT_FALSE(chooser.chooseDir(QStringLiteral("Save Folder"), std::nullopt).has_value());
    cancel = false;
    EXPECT_EQ(chooser.chooseDir(QStringLiteral("Save Folder"), std::nullopt), current);
    // One entry per call: four openings at "First", the fourth being the cancelled one, and then
    // one at the current folder.
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("Open ") + first, QStringLiteral("Save Folder ") + first,
                           QStringLiteral("Save Folder ") + first, QStringLiteral("Save Folder ") + first,
                           QStringLiteral("Save Folder ") + current}));
}

}  // namespace
