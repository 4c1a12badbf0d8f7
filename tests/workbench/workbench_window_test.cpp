// The workbench window driven as an author would: choose a folder and an edition, pack Local
// and Global, export an archive back, count a book's questions and run every content tool.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "coursedata/archives/archiveindex.h"
#include "coursedata/coursedatafixture.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "support/fakemessageboxes.h"
#include "support/fakevolumes.h"
#include "support/shownnames.h"
#include "workbench/workbenchfixtures.h"
#include "workbench/workbenchwindow.h"

using namespace coursedata;
using namespace workbench;
using namespace workbenchfixtures;

namespace {

// Takes the place of the Access database behind the French dictionary. The word carries quotation
// marks on purpose for the index test, which expects to read it back without them.
class ListedRecords : public FrenchRecordSource {
public:
    std::optional<std::vector<FrenchDictionaryRecord>> readRecords() override {
        return std::vector<FrenchDictionaryRecord>{{QStringLiteral("\"bonjour\""), QStringLiteral("سلام")}};
    }
};

// Gives the movie script conversion a single record, so that tool runs without an Access driver.
class ListedMovieScript : public MovieScriptRecordSource {
public:
    std::optional<std::vector<MovieScriptRecord>> readRecords() override {
        return std::vector<MovieScriptRecord>{{QStringLiteral("gonna"), QStringLiteral("going to")}};
    }
};

// SetUp makes the content folder and one extra volume, the test adds its files and settings, and
// open() then builds the window over fakes for boxes, volumes, databases and sound. From there the
// tests work on widgets found by object name, and read the outcome from the message boxes, the
// lists, the controller and the files on disk.
class WorkbenchWindowTest : public CoursedataFixture {
protected:
    // The base fixture is set up first, and the folders are added to its workspace.
    // "program/Res/uni" has to exist before open(), since the window starts on it.
    void SetUp() override {
        CoursedataFixture::SetUp();
        uni = workspace.makeFolder(QStringLiteral("program/Res/uni"));
        drive = workspace.makeFolder(QStringLiteral("drive"));
        volumes.list = {platform::Volume{drive, QStringLiteral("COURSE"), true}};
    }

    // The window, made after the test has laid out its files and settings.
    workbench::WorkbenchWindow& open() {
        // The services are filled by position, so a new member in the middle shifts the ones after
        // it. The length reader finds nothing, which leaves wave headers as the sole source of
        // sound lengths in these tests.
        workbench::WorkbenchServices services{
            boxes,
            *settings,
            *paths,
            volumes,
            [](const QString&) -> std::optional<qint64> { return std::nullopt; },
            [this](const QString& path) -> std::unique_ptr<FrenchRecordSource> {
                // Both database openers write to this one string. It holds the latest path, so a
                // test must check it before the next tool opens another database.
                openedDatabase = path;
                return std::make_unique<ListedRecords>();
            },
            [this](const QString& path, qint64 from, qint64 to) {
                // Nothing sounds; the call is noted as name and range, for example "D1U01S01.wav
                // 100-900".
                played.append(QStringLiteral("%1 %2-%3").arg(QFileInfo(path).fileName()).arg(from).arg(to));
                return true;
            },
            [this](const QString& path) -> std::unique_ptr<MovieScriptRecordSource> {
                openedDatabase = path;
                return std::make_unique<ListedMovieScript>();
            }};
        window = std::make_unique<workbench::WorkbenchWindow>(services);
        window->show();
        // The clicks and keys that follow are sent to real widgets, so wait until the window is on
        // screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // A wrong name fails the expectation and gives null. click, type and items test for that and
    // do nothing; code that uses the pointer directly relies on the name being right.
    template <typename T>
    T* child(const char* name) {
        T* widget = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A null QPoint makes QTest click the middle of the widget, which suits push buttons. The mark
    // of a checkable button is hit 8 pixels from the left at half height.
    void click(const char* name) {
        // Option buttons and check boxes take clicks on their mark, at the left.
        if (auto* button = child<QAbstractButton>(name))
            QTest::mouseClick(button, Qt::LeftButton, {},
                              button->isCheckable() ? QPoint(8, button->height() / 2) : QPoint());
    }
    // Select all and delete come first, so the text replaces what an edition or an earlier step
    // put there; an empty text just clears the line. Real key presses also raise the line edit's
    // textEdited signal, which setText would not.
    void type(const char* name, const QString& text) {
        if (auto* line = child<QLineEdit>(name)) {
            QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, text);
        }
    }
    QStringList items(const char* name) {
        QStringList texts;
        if (auto* list = child<QListWidget>(name)) {
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->item(i)->text());
        }
        return texts;
    }
    // The signal is emitted directly, so the test does not depend on whether the platform
    // activates items by one click or two. The name must match exactly one item, and a failed
    // ASSERT leaves this helper, not the test.
    void activate(const char* listName, const QString& text) {
        auto* list = child<QListWidget>(listName);
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        emit list->itemActivated(found.front());
    }
    // Empty both when no box was shown and when the last box had no text. Where that matters,
    // compare the number of boxes as well.
    QString lastBox() const { return boxes.shown.empty() ? QString() : boxes.shown.back().text; }
    // The parent folder is made when needed. The tests here pass kind 3 for .can files and leave
    // the default of 1 for .Con files.
    void writeObjects(const QString& relative, const PageObjectList& objects, quint8 kind = 1) {
        workspace.makeFolder(QFileInfo(relative).path());
        ASSERT_TRUE(writePageObjectFile(workspace.filePath(relative), objects, kind));
    }

    QString uni;
    QString drive;
    testsupport::FakeMessageBoxes boxes;
    testsupport::FakeVolumes volumes;
    QString openedDatabase;
    QStringList played;
    // Declared last and so destroyed first, while the strings and fakes that its callbacks reach
    // through the fixture still exist.
    std::unique_ptr<workbench::WorkbenchWindow> window;
};

TEST_F(WorkbenchWindowTest, OpensOnTheContentFolderAndFollowsDriveAndFolderLists) {
    workspace.makeFolder(QStringLiteral("drive/Sub"));
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("N2"));
    EXPECT_EQ(window->controller().folder(), uni);
    auto* drives = child<QComboBox>("Drive1");
    // The root "/" comes first and the fake volume second, which is why index 1 is chosen further
    // down.
    ASSERT_EQ(drives->count(), 2);
    EXPECT_EQ(drives->itemText(0), QStringLiteral("/"));
    EXPECT_EQ(drives->itemText(1), drive);

    // The folder list is filled anew after each move, so "uni" can be picked from its parent right
    // away.
    activate("Dir1", QStringLiteral(".."));
    EXPECT_EQ(window->controller().folder(), workspace.filePath(QStringLiteral("program/Res")));
    activate("Dir1", QStringLiteral("uni"));
    EXPECT_EQ(window->controller().folder(), uni);

    // Setting the index from code does not raise activated, which Qt keeps for choices by the
    // user, so the signal is sent by hand.
    drives->setCurrentIndex(1);
    emit drives->activated(1);
    EXPECT_EQ(window->controller().folder(), drive);
    EXPECT_EQ(items("Dir1"), (QStringList{"..", "Sub"}));
}

// A folder named with markup shows its name as it is written.
TEST_F(WorkbenchWindowTest, AFolderNamedWithMarkupShowsAsItIsWritten) {
    const QString folder = workspace.makeFolder(QStringLiteral("program/Res/uni/") + testsupport::MarkupName);
    open();
    activate("Dir1", testsupport::MarkupName);
    EXPECT_EQ(window->controller().folder(), folder);
    // One label alone contains the name, and its text is the full path with the markup characters
    // left as they are.
    EXPECT_EQ(testsupport::labelsShowing(*window, testsupport::MarkupName), QStringList{folder});
}

TEST_F(WorkbenchWindowTest, PacksLocalAndGlobalExportsBackAndCountsQuestions) {
    const QByteArray picture = jpegBytes();
    const QByteArray sound = waveFile(1, 16000, 3000);
    workspace.writeFile(QStringLiteral("program/Res/uni/D0U01L01.jpg"), picture);
    // The name says picture but the bytes are no JPEG. The 21 bytes follow the file through the
    // test: listed as an error, packed unchanged, and exported without an extension.
    workspace.writeFile(QStringLiteral("program/Res/uni/D0U01L02.jpg"), "damaged picture bytes");
    workspace.writeFile(QStringLiteral("program/Res/uni/D0U01S01.wav"), sound);
    workspace.writeFile(QStringLiteral("program/Res/uni/notes.txt"), "not listed");
    const QString global = workspace.makeFolder(QStringLiteral("global"));
    const QString exported = workspace.makeFolder(QStringLiteral("exported"));
    // The export path is kept per edition. Choosing edition 1 must bring this value, with its
    // closing slash, into the export line.
    settings->setEditionSetting(1, QStringLiteral("HardPath1"), global + u'/');

    open();
    // The button numbers start at 0 and the editions at 1. The edition's pattern takes in .jpg and
    // .wav files, so "notes.txt" stays out of the list.
    click("CmdSelectProgram_0");  // edition 1
    EXPECT_EQ(core::appState().modes.selectedProgram, 1);
    EXPECT_EQ(items("File1"), (QStringList{"D0U01L01.jpg", "D0U01L02.jpg", "D0U01S01.wav"}));
    EXPECT_EQ(child<QLineEdit>("TextExportPath")->text(), global + u'/');
    EXPECT_TRUE(child<QRadioButton>("OptionPath_0")->isChecked());

    // Local, testing pictures: the damaged one is listed and packed all the same.
    click("Check1");
    click("CmdJoin");
    EXPECT_EQ(lastBox(), QStringLiteral("end"));
    EXPECT_EQ(items("ListError"), QStringList{uni + QStringLiteral("/D0U01L02.jpg")});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("3 from 3"));
    const auto local = readIndexRecords(uni + QStringLiteral("/Index.IDX"), ShortIndexLayout);
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->size(), 3u);

    // Global: into the export folder.
    click("OptionPath_1");
    EXPECT_TRUE(window->controller().global());
    click("CmdJoin");
    EXPECT_EQ(lastBox(), QStringLiteral("end"));
    // The archive is the three files end to end with nothing between them; 21 is the length of the
    // damaged picture.
    EXPECT_EQ(workspace.readFile(QStringLiteral("global/Joined.DLX")).size(),
              picture.size() + sound.size() + 21);
    const auto globalIndex = readIndexRecords(global + QStringLiteral("/Index.IDX"), ShortIndexLayout);
    ASSERT_TRUE(globalIndex.has_value());
    EXPECT_EQ(globalIndex->size(), 3u);

    // Export the local pair into a typed folder: names get their extensions by content.
    type("TextExportPath", exported);
    // The box expected here has no text, and lastBox() would also be empty if none had appeared,
    // so the count is taken before the click.
    const std::size_t boxesBefore = boxes.shown.size();
    click("CmdExport");
    // One empty box, waiting for OK, before the last record.
    ASSERT_EQ(boxes.shown.size(), boxesBefore + 1);
    EXPECT_TRUE(boxes.shown.back().plain);
    EXPECT_EQ(lastBox(), QString());
    EXPECT_EQ(workspace.readFile(QStringLiteral("exported/D0U01L01.jpg")), picture);
    EXPECT_EQ(workspace.readFile(QStringLiteral("exported/D0U01S01.wav")), sound);
    // The content is not recognised, so the name gets no extension, and the bytes are written all
    // the same.
    EXPECT_EQ(workspace.readFile(QStringLiteral("exported/D0U01L02")), "damaged picture bytes");

    // "Read Index" reads the folder's "Index.jpg".
    QFile::copy(uni + QStringLiteral("/Index.IDX"), uni + QStringLiteral("/Index.jpg"));
    click("CmdIndex");
    EXPECT_EQ(window->controller().indexRecords().size(), 3u);

    // The text pack of the "All" selection, Local: InvertedArchive is set, and cleared after.
    writeObjects(QStringLiteral("program/Res/uni/D0U01L01.can"), {[] {
                     PageObject o;
                     o.fileType = 3;
                     o.type = static_cast<quint8>(PageObjectType::TextBox);
                     o.picID = QStringLiteral("<L2><Exercise1>");
                     o.text = QStringLiteral("yes/");
                     return o;
                 }()},
                 3);
    click("Command2");
    EXPECT_TRUE(core::appState().edition.invertedArchive);
    // The window still stands on Global from the second pack. Back on Local, the index is written
    // beside the sources.
    click("OptionPath_0");
    click("CmdJoin2");
    EXPECT_FALSE(core::appState().edition.invertedArchive);
    const auto text = readIndexRecords(uni + QStringLiteral("/index.COX"), ShortIndexLayout);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), 1u);

    // The question count writes the book's totals into its progress template.
    workspace.writeFile(QStringLiteral("program/Res/default/Book1.xml"),
                        "<?xml version=\"1.0\"?>\n<Book1><Unit01><L2><Exercise1>3,1,0</Exercise1>"
                        "<ExerciseTotal1>0</ExerciseTotal1></L2></Unit01></Book1>\n");
    // The book code picks the answer files and the other two fields name the template and its
    // root, so all three are needed before the count starts.
    type("TextBookCode", QStringLiteral("D0"));
    type("TextXMLFileName", QStringLiteral("Book1.xml"));
    type("TextXMLRootTag", QStringLiteral("<Book1>"));
    click("CmdCheckCanFiles");
    const QString xml =
        QString::fromUtf8(workspace.readFile(QStringLiteral("program/Res/default/Book1.xml")));
    // One answer in unit 1 raises the total from 0 to 1, and the entry's "3,1,0" is replaced by
    // "0,0,1" and not added to.
    EXPECT_TRUE(xml.contains(QStringLiteral("<ExerciseTotal1>1</ExerciseTotal1>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Exercise1>0,0,1</Exercise1>")));
    EXPECT_EQ(lastBox(), QStringLiteral("End"));
}

TEST_F(WorkbenchWindowTest, TheQuestionCountAsksAtAMissingEntryAndNoEndsWithoutSaving) {
    const QByteArray progress =
        "<?xml version=\"1.0\"?>\n<Book1><Unit01><L2><Exercise1>3,1,0</Exercise1>"
        "<ExerciseTotal1>0</ExerciseTotal1></L2></Unit01></Book1>\n";
    const auto answer = [](const char* exercise, const char* text) {
        PageObject o;
        o.fileType = 3;
        o.type = static_cast<quint8>(PageObjectType::TextBox);
        o.picID = QString::fromLatin1(exercise);
        o.text = QString::fromLatin1(text);
        return o;
    };
    writeObjects(QStringLiteral("program/Res/uni/D0U01L01.can"), {answer("<L2><Exercise1>", "yes/")}, 3);
    // Two things are odd about this file: its text is empty, which brings the first box, and its
    // unit 2 with group Z1 has no place in the template, which brings the second and the question.
    // The malformed box is still counted, hence "Totalquestion:1".
    writeObjects(QStringLiteral("program/Res/uni/D0U02Z01.can"), {answer("<Z1><Exercise1>", "")}, 3);
    open();
    type("TextBookCode", QStringLiteral("D0"));
    type("TextXMLFileName", QStringLiteral("Book1.xml"));
    type("TextXMLRootTag", QStringLiteral("<Book1>"));

    const QString malformed =
        QStringLiteral("invalid text box error: \n") + uni + QStringLiteral("/D0U02Z01.can");
    const QString details =
        QStringLiteral("Currentunit :U02\nCurrentLesson:Z\nGroupName :<Z1><Exercise1>\nTotalquestion:1");
    struct Row {
        int answer;  // to the question
        QStringList shown;
        const char* total;
    };
    // With No the total stays "0" although the first file was already counted, because nothing is
    // saved. With Yes the missing entry is passed over, the count runs to its end and the first
    // file's total is saved.
    const Row rows[] = {
        {core::msgbox::No, {malformed, QStringLiteral("Entry doesn't found in XML File!"), details}, "0"},
        {core::msgbox::Yes,
         {malformed, QStringLiteral("Entry doesn't found in XML File!"), details, QStringLiteral("1"),
          QStringLiteral("End")},
         "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        // The Yes round changes the template, and the No round must find a total of 0, so each
        // round starts from a fresh copy with an empty record of boxes.
        workspace.writeFile(QStringLiteral("program/Res/default/Book1.xml"), progress);
        boxes.shown.clear();
        // Answers are given in the order of the boxes: OK to the two messages, then the row's
        // answer to the question.
        boxes.answers = {core::msgbox::Ok, core::msgbox::Ok, row.answer};
        click("CmdCheckCanFiles");
        QStringList shown;
        for (const auto& box : boxes.shown)
            shown << box.text;
        EXPECT_EQ(shown, row.shown);
        // The third box is read by index next, so stop here if there are fewer.
        ASSERT_GE(boxes.shown.size(), 3u);
        EXPECT_EQ(boxes.shown[2].buttonsOrStyle, core::msgbox::YesNo);
        const QString xml =
            QString::fromUtf8(workspace.readFile(QStringLiteral("program/Res/default/Book1.xml")));
        EXPECT_TRUE(xml.contains(QStringLiteral("<ExerciseTotal1>%1</ExerciseTotal1>").arg(row.total)))
            << xml.toStdString();
    }
}

TEST_F(WorkbenchWindowTest, AGlobalFolderThatIsNoFolderHereIsRefused) {
    workspace.writeFile(QStringLiteral("program/Res/uni/D0U01L01.jpg"), jpegBytes());
    open();
    click("OptionPath_1");
    // A drive path typed on a system without drive letters is just a name that matches no folder.
    type("TextExportPath", QStringLiteral("D:\\Course\\"));
    click("CmdJoin");
    EXPECT_EQ(lastBox(), QStringLiteral("The output folder does not exist: D:\\Course\\"));
    // The refusal must come before any writing, and the pack must not fall back to the source
    // folder.
    EXPECT_FALSE(QFileInfo::exists(uni + QStringLiteral("/Index.IDX")));

    // No export path: nothing is exported, least of all into the file system's root.
    type("TextExportPath", QString());
    click("CmdExport");
    EXPECT_EQ(lastBox(), QStringLiteral("The output folder does not exist: "));
}

// The tools run one after another on the same folder, and later steps build on what earlier ones
// changed: file names, sound names, the pattern and the read-only state. Moving a step can break
// those after it.
TEST_F(WorkbenchWindowTest, RunsEveryContentTool) {
    // Waves to rename (two would share a name), page object files to rewrite and report on.
    workspace.writeFile(QStringLiteral("program/Res/uni/A1_1.wav"), "a one");
    workspace.writeFile(QStringLiteral("program/Res/uni/A1_2.wav"), "a two");
    workspace.writeFile(QStringLiteral("program/Res/uni/B2_1.wav"), waveFile(1, 16000, 100));
    workspace.writeFile(QStringLiteral("program/Res/uni/C3.wav"), waveFile(85, 4000, 100));
    writeObjects(
        QStringLiteral("program/Res/uni/ToU01L01.Con"),
        {soundObject(QStringLiteral("ToU01L01.wav")), scriptLine("ToU01S01.wav", "0", "10", "Line")});
    writeObjects(QStringLiteral("program/Res/uni/p1U01L01.Con"), {boxObject(680, 10, 20, 30, 10)});
    // The same line twice: the file reader prints and plays both, while the script report counts
    // both and writes the triple once.
    writeObjects(QStringLiteral("program/Res/uni/D1u01l01.Con"),
                 {scriptLine("D1U01S01.wav", "100", "900", "Hello"),
                  scriptLine("D1U01S01.wav", "100", "900", "Hello")});
    workspace.writeFile(QStringLiteral("program/123.tzh/1U/D1U01S01.wav"), "script sound");
    const QString hobarth = workspace.makeFolder(QStringLiteral("program/Res/uni/K1"));
    // The Hobarth rename reads the subfolder as the unit and the number in the file name as the
    // lesson, so "2/p7.jpg" becomes "K1U02L07.jpg".
    workspace.writeFile(QStringLiteral("program/Res/uni/K1/2/p7.jpg"), "picture seven");
    workspace.writeFile(QStringLiteral("program/Res/uni/K1/K1U01L01.jpg"), "first");
    workspace.writeFile(QStringLiteral("program/Res/uni/K1/K1U01L02.jpg"), "second");
    workspace.writeFile(QStringLiteral("program/Res/uni/K1U01L01.Con"), "template K1U01L01");

    open();
    click("CmdChangeFileName");
    // B2_1.wav loses its ending because no other file wants the name. A1_1.wav and A1_2.wav would
    // both become A1.wav, so neither is renamed and the box names the clash.
    EXPECT_TRUE(QFileInfo::exists(uni + QStringLiteral("/B2.wav")));
    EXPECT_TRUE(QFileInfo::exists(uni + QStringLiteral("/A1_1.wav")));
    EXPECT_TRUE(QFileInfo::exists(uni + QStringLiteral("/A1_2.wav")));
    EXPECT_TRUE(lastBox().contains(QStringLiteral("A1.wav would be the name of A1_1.wav, A1_2.wav")))
        << lastBox().toStdString();
    // A1_1, A1_2, B2 and C3.
    EXPECT_EQ(child<QListWidget>("File1")->count(), 4);  // the tool's pattern "*.wav" stays

    click("CmdChangeWaveFileName");
    EXPECT_EQ(lastBox(), QStringLiteral("end"));
    // Read the file again after each tool; the list in memory does not follow the changes on disk.
    auto objects = readPageObjectFile(uni + QStringLiteral("/ToU01L01.Con")).value();
    EXPECT_EQ(objects[0].text, QStringLiteral("1ToU01L01.wav"));
    EXPECT_EQ(objects[1].picID, QStringLiteral("1ToU01S01.wav"));

    click("CmdChangeProperties");  // on the pattern "To*.*" the last tool left
    EXPECT_TRUE(readPageObjectFile(uni + QStringLiteral("/ToU01L01.Con")).value()[1].invisible);

    // p1U01L01.Con lies outside "To*.*", so this tool has to set a pattern of its own. 680 * 1.335
    // = 907.8 gives 908.
    click("CmdChangeProperties680To908");
    EXPECT_EQ(readPageObjectFile(uni + QStringLiteral("/p1U01L01.Con")).value()[0].left, 908);

    // The longest text is the sound name that the earlier rename made one character longer, 12 + 1
    // = 13.
    click("Command1");
    EXPECT_EQ(lastBox(), QStringLiteral("end    13"));  // "1ToU01L01.wav"

    click("CmdReadFileProperties");  // Local: Test.wav goes into the listed folder
    // Both equal lines are played. The script line in ToU01L01.Con is not among them.
    EXPECT_EQ(played, QStringList({"D1U01S01.wav 100-900", "D1U01S01.wav 100-900"}));
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/uni/Test.wav")), "script sound");
    EXPECT_TRUE(child<QPlainTextEdit>("PrintArea")
                    ->toPlainText()
                    .startsWith(QStringLiteral("D1U01S01.wav\tHello\t100\t900")));

    click("CmdCalcSoundScripts");
    // Two boxes appear, first the number of lines and then "end", so the number is the one before
    // last.
    EXPECT_EQ(boxes.shown[boxes.shown.size() - 2].text, QStringLiteral("2"));
    EXPECT_EQ(lastBox(), QStringLiteral("end"));
    EXPECT_TRUE(workspace.readFile(QStringLiteral("program/ScriptReport.txt"))
                    .startsWith("D1u01l01.Con\tD1U01S01.wav"));

    // 4000 bytes at 16000 bytes a second are 250 ms. The entry is found because the earlier rename
    // put the "1" before the sound name in ToU01L01.Con; without that step the names would not
    // match.
    workspace.writeFile(QStringLiteral("disc/123.tzh/To/1ToU01L01.wav"), waveFile(1, 16000, 4000));
    workspace.writeFile(QStringLiteral("program/Res/default/Book1.xml"),
                        "<?xml version=\"1.0\"?>\n<Book1><Unit01><L1><Audio1>1ToU01L01.wav,False,0,0</Audio1>"
                        "</L1></Unit01></Book1>\n");
    type("TextBookCode", QStringLiteral("To"));
    type("TextXMLFileName", QStringLiteral("Book1.xml"));
    type("TextXMLRootTag", QStringLiteral("<Book1>"));
    click("CheckConFilesAndCalculateTotaWavetime");
    EXPECT_EQ(lastBox(), QStringLiteral("End"));
    EXPECT_TRUE(workspace.readFile(QStringLiteral("program/Res/default/Book1.xml"))
                    .contains("<Audio1>1ToU01L01.wav,False,0, 250</Audio1>"));
    // The script line's sound, 1ToU01S01.wav, is not on the disc either, yet it causes no error:
    // its name stands in the picID and not in the text.
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/uni/Errors.txt")), QByteArray());

    click("CheckWaveFilePCM");
    // B2.wav was written with format 1 and C3.wav with format 85. The list is checked for these
    // two names and not as a whole.
    EXPECT_TRUE(items("ListError").contains(QStringLiteral("PCM: B2.wav")));
    EXPECT_FALSE(items("ListError").contains(QStringLiteral("PCM: C3.wav")));

    click("CmdCreateIndexLikeAmericanHeritage");
    EXPECT_EQ(lastBox(), QStringLiteral("End"));
    EXPECT_TRUE(openedDatabase.endsWith(QStringLiteral("FrenchPersianDic/FrenchPersian.mdb")));
    // The record's quotation marks are gone from the indexed word.
    EXPECT_EQ(
        readIndexedEntry(1, workspace.filePath(QStringLiteral("program/123.tzh/Data/Index/v/Frenchdic.ind"))),
        QStringLiteral("bonjour"));

    // The movie script dictionary: the Access file of "Res\mdb\" into the SQLite file beside it.
    workspace.makeFolder(QStringLiteral("program/Res/mdb"));
    click("CmdConvertMovieScriptDic");
    EXPECT_EQ(lastBox(), QStringLiteral("End"));
    // The French path checked above has been replaced by now, as both openers share the string.
    EXPECT_TRUE(openedDatabase.endsWith(QStringLiteral("Res/mdb/MovieScriptDic.mdb")));
    EXPECT_TRUE(
        QFileInfo::exists(workspace.filePath(QStringLiteral("program/Res/mdb/MovieScriptDic.sqlite"))));

    // The hidden Hobarth tools, on the book folder "K1".
    window->controller().setFolder(hobarth);
    // The button is hidden and cannot take a mouse click, so its own click() is called, which
    // works without the widget being shown.
    child<QPushButton>("CmdRenameHobarth")->click();
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/uni/K1/K1U02L07.jpg")), "picture seven");
    // The linking tool works on the listed pictures, so the pattern must select them first. For
    // K1U01L02.jpg it writes a .Con file into the parent folder, taken from the template
    // K1U01L01.Con with the name exchanged and a line end added.
    window->controller().setPattern(QStringLiteral("*.jpg"));
    child<QPushButton>("CHobarthLinkSound")->click();
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/uni/K1U01L02.Con")), "template K1U01L02\r\n");
    EXPECT_FALSE(child<QPushButton>("CmdRenameHobarth")->isVisible());
}

}  // namespace
