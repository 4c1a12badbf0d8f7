/*
 * Drives the toolbar of a real page window and checks what comes out: the files and progress
 * scores left on disk, the PDF pages printed, the message boxes shown and the calls passed to the
 * neighbours. The window tests build a book, write the learner's files, then call open(), which
 * constructs FormMain from fakes and empties the call list, so that later checks see just what the
 * test caused. Presses come either as mouse events or as direct calls of buttonControlClick() with
 * a button index. The page audio and the neighbours write into one shared list, which makes the
 * order between them testable.
 */
#include "player/toolbar/toolbar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/progress/progresswalkers.h"
#include "desktop/browser/webbrowser.h"
#include "desktop/dialogs/qtcommondialogs.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/formmain.h"
#include "player/toolbar/clearwork.h"
#include "player/toolbar/pageprinter.h"
#include "player/toolbar/soundscriptmenu.h"
#include "player/window/pagewindowcontrols.h"
#include "quietparts.h"
#include "skins/button/button.h"
#include "skins/windows/picturewidget.h"
#include "support/bookfixture.h"
#include "support/fakecommondialogs.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/fixturelibrary.h"
#include "support/modulefolder.h"
#include "support/silentwaveaudio.h"
#include "support/waiting.h"

namespace {

using coursedata::PageObject;
using coursedata::PageObjectType;
using player::FormMain;

// The page audio, recording what it is asked in the neighbours' list.
struct RecordingAudio : quietparts::QuietAudio {
    // The log is held by reference, so it has to outlive the audio; here it belongs to the
    // fixture, whose TearDown() destroys the window first.
    explicit RecordingAudio(QStringList& log) : calls(log) {}
    void stopPageAudio() override { calls << "stopPageAudio"; }
    void requestRolePlayStop() override { calls << "requestRolePlayStop"; }
    QStringList& calls;
};

// Makes an answer the way a kind 4 file holds it. picID carries the progress entry of the exercise
// the answer counts for, such as "<L2><Exercise2>", and not a picture name.
PageObject answerObject(PageObjectType type, const char* picID) {
    PageObject object;
    object.fileType = 4;
    object.type = static_cast<quint8>(type);
    object.left = 10;
    object.top = 10;
    object.right = 80;
    object.bottom = 30;
    object.picID = QString::fromLatin1(picID);
    return object;
}

// Pages of a PDF file.
int pdfPageCount(const QString& path) {
    QFile file(path);
    // A PDF that cannot be opened gives -1, which no expected page count equals.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so the compressed streams in the PDF cannot
    // break the decoding.
    const QString text = QString::fromLatin1(file.readAll());
    // Counts the page dictionaries. The lookahead rejects a letter after "/Page", so the "/Type
    // /Pages" node of the page tree is not counted as a page.
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

// Fixture with a page window on fake neighbours, dialogs and message boxes. The window does not
// exist until the test calls open(), which leaves room to write files and change the edition
// first.
class ToolBarTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        testsupport::setProgressBook(QStringLiteral("Book1.xml"), QStringLiteral("<Book1>"));
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, because it was built on that
        // fixture's paths and settings.
        form.reset();
        BookFixture::TearDown();
    }

    // Builds and shows the window. Whatever the window reads at construction, such as
    // dialogsInUse, has to be set before this call. The reference returned stays valid until the
    // next open() or TearDown().
    FormMain& open() {
        player::FormMainServices services{*paths, *settings, messages, *clips};
        services.dialogs = dialogsInUse;
        quietparts::skin(services);
        // The audio records into the neighbours' own list, so one comparison covers calls to both,
        // in order, as in "stopPageAudio" followed by "showSendInfo".
        services.makeAudio = [this](FormMain&) { return std::make_unique<RecordingAudio>(neighbours.calls); };
        form = std::make_unique<FormMain>(services, neighbours.neighbours());
        form->showForCurrentBook();
        // Drops the calls made while the window was opening; the tests compare the complete list,
        // and leftovers would fail them.
        neighbours.calls.clear();
        return *form;
    }
    // Valid only after open(): before it, form is null.
    player::PageWindowControls& c() { return form->controls(); }
    player::ToolBar& toolBar() { return form->toolBar(); }

    // A learner's file of the page (kind 2 "var" or kind 4 "Cav"), in the learner's folder.
    QString learnerFile(const QString& pageCode, quint8 kind) {
        // The kind picks the file name: page D0U01L02 with kind 2 gives D0U01L02.var in the
        // learner's folder.
        return platform::resolvePath(paths->filePath(
            coursedata::PageObjectFiles::objectFileName(pageCode, kind), {.courseData = true}));
    }
    // The ASSERTs here end this helper and not the calling test, which runs on with the failure
    // recorded.
    void writeLearnerFile(const QString& pageCode, quint8 kind, const coursedata::PageObjectList& objects) {
        const QString path = learnerFile(pageCode, kind);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(coursedata::writePageObjectFile(path, objects, kind));
    }
    static coursedata::PageObjectList readFile(const QString& path) {
        // A file that is missing or cannot be read comes back as an empty list, so a check for
        // empty() accepts an absent file as well as one without objects.
        return coursedata::readPageObjectFile(path).value_or(coursedata::PageObjectList{});
    }

    static constexpr const char* kProgressFile = "program/Res/default/Book1.xml";
    void writeProgress() {
        // Three exercises with different scores under Unit01 and L2, so a test can tell which
        // entries were reset and which were left alone.
        workspace.writeFile(QString::fromLatin1(kProgressFile),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Book1>\n  <Unit01>\n"
                            "    <L2><Exercise2>3,1,0</Exercise2><Exercise3>2,0,1</Exercise3>"
                            "<Exercise4>5,0,0</Exercise4></L2>\n  </Unit01>\n</Book1>\n");
    }
    // Reads the score afresh from the file on disk, so it sees what was saved and not what the
    // window holds in memory.
    QString progressEntry(const char* entry) {
        QDomDocument document;
        document.setContent(workspace.readFile(QString::fromLatin1(kProgressFile)));
        QString value;
        // An entry that is not found gives "<missing>", which keeps it apart from an entry with
        // empty text.
        if (!coursedata::msXmlAction(document.childNodes(), QStringLiteral("<Book1><Unit01><L2>") + entry,
                                     value, coursedata::progressaction::GetText))
            return QStringLiteral("<missing>");
        return value;
    }

    // The clear-work button as the product-line skin makes it.
    skins::Button* clearButton() {
        // Index 3 is the clear-work button. It is loaded after the window is open, so
        // connectControls() has to follow: a button that does not exist yet cannot be connected.
        skins::Button* button = player::loadButtonElement(c().buttonControl, 3);
        button->show();
        toolBar().connectControls();
        return button;
    }

    // Makes a printer that writes a PDF to a known path. With zero margins the printable area is
    // the whole sheet, so the expected slice heights follow from the paper size alone.
    std::shared_ptr<QPrinter> pdfPrinter(const QString& path, QSizeF pageMillimetres) {
        auto printer = std::make_shared<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(pageMillimetres, QPageSize::Millimeter));
        printer->setPageMargins(QMarginsF(0, 0, 0, 0));
        return printer;
    }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeCommonDialogs dialogs;
    // open() copies this pointer into the services, so a test that wants other dialogs has to
    // change it before opening.
    core::CommonDialogs* dialogsInUse = &dialogs;  // the page window's dialogs
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    // Declared last and therefore destroyed first, ahead of the fakes and the clip player it
    // refers to.
    std::unique_ptr<FormMain> form;
};

const QString kClearQuestion = QStringLiteral("Do you want to clear all created Shapes, Texts and Sounds?");

// --- Clearing the learner's work

class ClearWorkTest : public ToolBarTest {
protected:
    const QString page = QStringLiteral("D0U01L02");

    void SetUp() override {
        ToolBarTest::SetUp();
        // The book is built first; the progress file and the learner's file are then laid over it.
        buildStandardBook();
        writeProgress();
        // The learner's own object: a green shape around the point (225, 125), the middle of 200
        // to 250 by 100 to 150. That pixel is read after the clear to prove that the page was
        // drawn again.
        PageObject own = shape(200, 100, 250, 150, 0x00FF00);
        own.fileType = 2;
        writeLearnerFile(page, 2, {own});
    }
    // To be called once the test has written its kind 4 file, so that the page loads with those
    // answers on it.
    void openPage() {
        open();
        form->setCurrentUnitLessonPartAndPage(page, 0, 0, true);
        ASSERT_EQ(form->context().currentPageCode, page);
    }
};

// Follows one clear through the question box, the objects in memory, both learner files, the
// progress file and the picture. No answer is queued for the box, and the clear goes ahead.
TEST_F(ClearWorkTest, ClearsTheLearnersObjectsAnswersAndScores) {
    PageObject text = answerObject(PageObjectType::TextBox, "<L2><Exercise2>");
    text.text = QStringLiteral("my answer");
    PageObject ticked = answerObject(PageObjectType::CheckBox, "<L2><exercise2>");  // the same entry
    ticked.solid = -1;
    PageObject other = answerObject(PageObjectType::CheckBox, " <L2><Exercise3> ");
    // The spaces around this entry are deliberate: Exercise3 must still be found in the progress
    // file and reset.
    other.solid = -1;
    writeLearnerFile(page, 4, {text, ticked, other});
    openPage();
    ASSERT_EQ(form->context().document.objects().size(), 5u);  // the authored shape, the learner's, 3 answers

    QTest::mouseClick(clearButton(), Qt::LeftButton, {}, QPoint(2, 2));

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kClearQuestion);
    EXPECT_EQ(messages.shown[0].buttonsOrStyle, -3355);
    // Cleared objects stay in the list with lock set, so the indexes hold: 0 is the authored shape
    // and 1 the learner's.
    const coursedata::PageObjectList& objects = form->context().document.objects();
    EXPECT_FALSE(objects[0].lock);  // authored content stays
    EXPECT_TRUE(objects[1].lock);
    // The learner's own objects are gone from their file; the answers are written back empty.
    EXPECT_TRUE(readFile(learnerFile(page, 2)).empty());
    const coursedata::PageObjectList answers = readFile(learnerFile(page, 4));
    // Answers are emptied and kept, unlike the learner's own shapes, which leave their file. All
    // three come back in the order they were written.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(coursedata::trimmedFieldText(answers[0].text), QString());
    EXPECT_EQ(answers[1].solid, 0);
    EXPECT_EQ(answers[2].solid, 0);
    // Every exercise of the page counts again from nothing; the others keep their scores.
    EXPECT_EQ(progressEntry("<Exercise2>"), QStringLiteral("0,0,0"));
    // Exercise3 had 2,0,1 and goes to zero because an answer on the page names it; no answer names
    // Exercise4, so its 5,0,0 stays.
    EXPECT_EQ(progressEntry("<Exercise3>"), QStringLiteral("0,0,0"));
    EXPECT_EQ(progressEntry("<Exercise4>"), QStringLiteral("5,0,0"));
    // The shape the learner drew is no longer on the page.
    EXPECT_NE(form->display().canvas().pictureTemp().pixelColor(225, 125), QColor(0, 255, 0));
}

TEST_F(ClearWorkTest, CancelOrCloseChangesNothing) {
    PageObject text = answerObject(PageObjectType::TextBox, "<L2><Exercise2>");
    text.text = QStringLiteral("my answer");
    writeLearnerFile(page, 4, {text});
    openPage();
    // A copy and not a reference, since a reference would compare the list with itself after the
    // press.
    const coursedata::PageObjectList before = form->context().document.objects();
    const QByteArray ownFile = workspace.readFile(QStringLiteral("program/Res/default/D0U01L02.var"));
    // Both refusals are tried on the same open page, which works because the first has to leave it
    // unchanged for the second.
    for (const int answer : {2, 7}) {
        SCOPED_TRACE(answer);
        messages.answers = {answer};
        toolBar().buttonControlClick(3);
        EXPECT_EQ(form->context().document.objects(), before);
        EXPECT_EQ(readFile(learnerFile(page, 4)).size(), 1u);
        EXPECT_EQ(progressEntry("<Exercise2>"), QStringLiteral("3,1,0"));
    }
    // The learner's own shape is still in its file after both refusals.
    EXPECT_EQ(readFile(learnerFile(page, 2)).size(), 1u);
}

TEST_F(ClearWorkTest, APageWithoutAnswerObjectsLeavesAnswersAndProgressAlone) {
    // The learner's answer file holds no answer object (a shape).
    PageObject mark = shape(5, 5, 15, 15, 0);
    mark.fileType = 4;
    // The kind 4 file exists but holds just a shape, so the clear finds no text box or check box
    // to empty.
    writeLearnerFile(page, 4, {mark});
    openPage();
    // The raw bytes are kept, so even a rewrite with the same scores in another layout would be
    // noticed.
    const QByteArray progress = workspace.readFile(QString::fromLatin1(kProgressFile));
    toolBar().buttonControlClick(3);
    // The learner's own objects are cleared all the same; only the answers and the progress are
    // skipped.
    EXPECT_TRUE(readFile(learnerFile(page, 2)).empty());
    EXPECT_EQ(readFile(learnerFile(page, 4)), coursedata::PageObjectList{mark});
    EXPECT_EQ(workspace.readFile(QString::fromLatin1(kProgressFile)), progress);
}

// A learner's clear whose save cannot write the page's files says so once, in the program's box.
TEST_F(ClearWorkTest, AClearWhoseSaveFailsSaysSoOnce) {
    // The page is opened while the learner's folder is intact, so the failure falls on the save
    // and not on the loading.
    openPage();
    // The learner's folder is a file now: nothing can be written there.
    ASSERT_TRUE(QDir(workspace.filePath(QStringLiteral("program/Res/default"))).removeRecursively());
    // A plain file now stands where the folder was, so the folder cannot be created again and any
    // write below it fails.
    workspace.writeFile(QStringLiteral("program/Res/default"), "not a folder");
    toolBar().buttonControlClick(3);
    // Two boxes in all: the question, then a single report, although a clear concerns more than
    // one file of the page.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, kClearQuestion);
    EXPECT_FALSE(messages.shown[1].plain);
    EXPECT_TRUE(messages.shown[1].text.startsWith(QStringLiteral("The page D0U01L02 could not be saved in:")))
        << messages.shown[1].text.toStdString();
}

// Four objects give two entries. The first is kept trimmed; the second differs from it just in
// case and spaces and is dropped; the blank one is skipped; the last is new. The spelling met
// first is the one reported.
TEST(ClearLearnerWork, CollectsEachExerciseOnceAndSkipsBlankEntries) {
    coursedata::PageObjectList objects{answerObject(PageObjectType::TextBox, " <L1><Exercise1>"),
                                       answerObject(PageObjectType::CheckBox, "<l1><EXERCISE1>  "),
                                       answerObject(PageObjectType::CheckBox, ""),
                                       answerObject(PageObjectType::TextBox, "<L1><Exercise2>")};
    const player::ClearedWork cleared = player::clearLearnerWork(objects);
    EXPECT_TRUE(cleared.hadAnswerObjects);
    EXPECT_EQ(cleared.exerciseEntries, QStringList({"<L1><Exercise1>", "<L1><Exercise2>"}));

    // A Text object is no answer type, so its entry does not make the page count as having
    // answers.
    coursedata::PageObjectList none{answerObject(PageObjectType::Text, "<L1><Exercise1>")};
    EXPECT_FALSE(player::clearLearnerWork(none).hadAnswerObjects);
    EXPECT_FALSE(none[0].lock);  // kind 4, not the learner's own objects
}

// --- Printing

TEST(PagePrinter, SlicesFillAPrintedPageAtFullWidth) {
    // The slice has the proportions of the printed page: 900 * 302 / 1134 = 239.7, which gives 240
    // rows. A buffer or a printed page without width gives 0 instead of a division by zero.
    EXPECT_EQ(player::printSliceHeight(900, {1134, 302}), 240);
    EXPECT_EQ(player::printSliceHeight(0, {1134, 302}), 0);
    EXPECT_EQ(player::printSliceHeight(900, {0, 302}), 0);
    struct Case {
        int bufferHeight, sliceHeight, slices;
    };
    // The count rounds up, so a remainder gets a page of its own: 600 / 240 = 2.5 gives 3, 480
    // gives exactly 2, and 481 gives 3 for one row left over. A slice height of 0 gives no slices.
    for (const Case& test : {Case{600, 240, 3}, Case{480, 240, 2}, Case{481, 240, 3}, Case{1, 240, 1},
                             Case{0, 240, 0}, Case{600, 0, 0}}) {
        SCOPED_TRACE(test.bufferHeight);
        EXPECT_EQ(player::printSliceCount(test.bufferHeight, test.sliceHeight), test.slices);
    }
}

TEST_F(ToolBarTest, APageTwoAndAHalfPrintedPagesHighPrintsThreePages) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);  // 900 x 600
    const QImage& buffer = form->display().canvas().pictureTemp();
    ASSERT_EQ(buffer.size(), LargePicture);
    const QString pdf = workspace.filePath(QStringLiteral("page.pdf"));
    // A page of 300 x 80 mm holds 240 rows of the 900-pixel-wide page: 600 rows are 2.5 pages.
    const auto printer = pdfPrinter(pdf, QSizeF(300, 80));
    // Computed from the printer's own pixel rectangle, so the check follows whatever resolution
    // the screen has.
    const int slice = player::printSliceHeight(900, printer->pageRect(QPrinter::DevicePixel).size().toSize());
    // Guards the set-up: the tolerance admits slices of 239 to 241 rows, which covers the rounding
    // of the page rectangle to whole pixels.
    ASSERT_NEAR(600.0 / slice, 2.5, 0.02);
    // The factory hands out the printer prepared here, so the output path and paper size are known
    // to the test.
    toolBar().setPrinterFactory([printer] { return printer; });
    // Queues one accepted print dialog; a test that queues nothing gets a cancelled one.
    dialogs.prints.push_back({});
    // Taken before the press: showing the page anew for a slice would add to the history and make
    // the two lists differ.
    const QStringList history = form->context().history.entries();

    QTest::mouseClick(c().buttonPrint, Qt::LeftButton, {}, QPoint(2, 2));

    EXPECT_EQ(dialogs.printRequests.size(), 1u);
    EXPECT_EQ(pdfPageCount(pdf), 3);
    // Printing shows no page again: the history has no entry per slice.
    EXPECT_EQ(form->context().history.entries(), history);
    EXPECT_EQ(form->context().currentPageCode, QStringLiteral("D0U01L01"));
}

// No dialog answer is queued, so the dialog is asked once and refused. The PDF must not exist, not
// even as an empty file, so printing may not start before the dialog is accepted.
TEST_F(ToolBarTest, CancelledPrintDialogPrintsNothing) {
    buildStandardBook();
    open();
    const QString pdf = workspace.filePath(QStringLiteral("page.pdf"));
    const auto printer = pdfPrinter(pdf, QSizeF(210, 297));
    toolBar().setPrinterFactory([printer] { return printer; });
    toolBar().buttonPrintClick();
    EXPECT_EQ(dialogs.printRequests.size(), 1u);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ToolBarTest, AnHtmlPagePrintsThroughTheBrowser) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01G01"), 0, 0, true);
    // Makes sure that the page is shown in the browser; otherwise the print below would take the
    // picture route and prove nothing about HTML.
    ASSERT_FALSE(c().webBrowser1->isHidden());
    const QString pdf = workspace.filePath(QStringLiteral("html.pdf"));
    const auto printer = pdfPrinter(pdf, QSizeF(210, 297));
    toolBar().setPrinterFactory([printer] { return printer; });
    dialogs.prints.push_back({});
    toolBar().buttonPrintClick();
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

// A printer that does not start (its file's folder is not there) prints nothing, and the
// program's box says so rather than nothing at all.
TEST_F(ToolBarTest, APrinterThatDoesNotStartIsSaid) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    // The missing folder keeps the PDF from being created, which is how the start of the printer
    // is made to fail.
    const QString pdf = workspace.filePath(QStringLiteral("no such folder/page.pdf"));
    const auto printer = pdfPrinter(pdf, QSizeF(210, 297));
    toolBar().setPrinterFactory([printer] { return printer; });
    // The dialog is accepted, so the one box that follows comes from the printer and not from a
    // cancel.
    dialogs.prints.push_back({});
    QTest::mouseClick(c().buttonPrint, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].plain);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("The page was not printed: the printer did not start."));
    EXPECT_FALSE(QFile::exists(pdf));
}

// The child side of the test below: a press on Print, on the program's own print dialog, and a
// link to a web page, in a folder of modules that holds another module under the browser
// engine's name and no printing module. Skipped when the program runs on its own.
TEST_F(ToolBarTest, ModuleFolderChildPressesPrintAndAWebLink) {
    if (!testsupport::enterModuleFolder())
        GTEST_SKIP() << "runs only as the child of another test";
    const QString folder = testsupport::childModuleFolder();
    desktop::QtCommonDialogs programDialogs;
    // The program's real dialogs replace the fake ones. This has to come before open(), which
    // passes the pointer on to the window.
    dialogsInUse = &programDialogs;
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01G01"), 0, 0, true);
    ASSERT_FALSE(c().webBrowser1->isHidden());

    QTest::mouseClick(c().buttonPrint, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].plain);
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        QStringLiteral(
            "Nothing can be printed: the printing module is not available: the module cp_printing is in "
            "none of the folders ") +
        folder))
        << messages.shown[0].text.toStdString();

    // Emptied so that the count of 1 below belongs to the link and not to the print press.
    messages.shown.clear();
    const QString address = QStringLiteral("http://127.0.0.1:9/news.html");
    // The signal is emitted directly, as a click on a link in the page would do, so the page needs
    // no link of its own.
    emit c().webBrowser1->anchorClicked(QUrl(address));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].plain);
    // The three parts are looked for one by one, which leaves the wording between them free.
    for (const QString& part :
         {QStringLiteral("The web page cannot be shown:\r\n") + address,
          QStringLiteral("the module cp_webengine is no browser engine module"),
          QStringLiteral("the file ") + folder + QStringLiteral("/libcp_webengine.so holds another")})
        EXPECT_TRUE(messages.shown[0].text.contains(part)) << messages.shown[0].text.toStdString();
}

TEST_F(ToolBarTest, PressesWhoseModulesCannotBeHadSayWhyInTheProgramsBox) {
    // Puts the printing module under the browser engine's name. One folder thus gives both
    // failures: cp_webengine is there but is the wrong module, and cp_printing is not there under
    // its own name.
    testsupport::ModuleFolder folder(std::map<QString, QString>{{"cp_webengine", "cp_printing"}});
    // The child is picked by this text, so it has to change together with the name of the test
    // above.
    EXPECT_TRUE(folder.runChild("ToolBarTest.ModuleFolderChildPressesPrintAndAWebLink"));
}

// --- Window buttons, word search and the partner link

TEST_F(ToolBarTest, WindowButtonsOpenTheirWindows) {
    buildStandardBook();
    // A reference to the program-wide edition, changed while the window is open: the buttons must
    // read it at each press, not once at opening.
    core::EditionSetup& e = core::appState().edition;
    open();
    struct Case {
        int index;
        bool bigDictionary;
        int pack;  // edition 10: 6 is a product-line pack
        QStringList calls;
    };
    // Button 2 has three outcomes: the word dictionary, the big dictionary opened without a word,
    // and in a product-line pack the big dictionary with the typed word. Button 5 passes 1 in a
    // pack and 0 otherwise.
    const Case cases[] = {
        {2, false, 0, {"showWordDictionary"}},   {2, true, 0, {"showDictionary "}},
        {2, true, 6, {"showDictionary Bridge"}}, {4, false, 0, {"showSendInfo"}},
        {5, false, 0, {"showProgressReport 0"}}, {5, false, 6, {"showProgressReport 1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.index);
        e.useBigDictionary = test.bigDictionary;
        e.editionId = test.pack != 0 ? 10 : 1;
        e.packNumber = static_cast<qint16>(test.pack);
        // Set again for each case, with spaces around the word: the pack's dictionary must receive
        // it trimmed, as "Bridge".
        c().textwordSearch->setEditText(QStringLiteral(" Bridge "));
        form->context().lastMouseButton = Qt::NoButton;  // the page audio's stop acts after a left press only
        neighbours.calls.clear();
        toolBar().buttonControlClick(test.index);
        EXPECT_EQ(neighbours.calls, test.calls);
    }
    // The product-line dictionary button adds the word again on every press.
    EXPECT_EQ(c().textwordSearch->count(), 1);
    // The last case left the big dictionary off, so the pack's setting is put together again
    // before the second press.
    e.useBigDictionary = true;
    e.editionId = 10;
    e.packNumber = 6;
    toolBar().buttonControlClick(2);
    EXPECT_EQ(c().textwordSearch->count(), 2);
}

TEST_F(ToolBarTest, WindowButtonsStopTheAudioOnlyAfterALeftPress) {
    buildStandardBook();
    open();
    // Set by hand because buttonControlClick() is called without a mouse event that would record
    // the button.
    form->context().lastMouseButton = Qt::NoButton;
    toolBar().buttonControlClick(4);
    EXPECT_EQ(neighbours.calls, QStringList({"showSendInfo"}));
    neighbours.calls.clear();
    form->context().lastMouseButton = Qt::LeftButton;
    toolBar().buttonControlClick(4);
    // The audio is stopped before the window opens; the list would show the other order.
    EXPECT_EQ(neighbours.calls, QStringList({"stopPageAudio", "showSendInfo"}));
}

TEST_F(ToolBarTest, MinimiseAndBackToTheStartPage) {
    buildStandardBook();
    core::appState().edition.speechRecoEnabled = true;
    open();
    toolBar().buttonControlClick(1);
    EXPECT_TRUE(form->isMinimized());
    // Restored so that button 0 is pressed in a normal window, and the calls are cleared so that
    // the next list holds that press alone.
    form->showNormal();
    neighbours.calls.clear();
    QTest::mouseClick(c().buttonControl.at(0), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(neighbours.calls, QStringList({"stopPageAudio", "requestRolePlayStop", "pageWindowClosed"}));
    EXPECT_FALSE(form->isVisible());
    // Going back also resets this flag, so the closed window no longer counts as prepared.
    EXPECT_FALSE(form->context().pageWindowPrepared);
}

TEST_F(ToolBarTest, WordSearchKeepsEachWordOnce) {
    buildStandardBook();
    open();
    QComboBox* box = c().textwordSearch;
    box->show();
    box->setEditText(QStringLiteral("house "));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    // The second Enter looks the word up again but finds it in the list, so there are two calls
    // and one item.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->count(), 1);
    // The list keeps the text as typed, with its trailing space, while the lookup gets it trimmed.
    EXPECT_EQ(box->itemText(0), QStringLiteral("house "));
    EXPECT_EQ(neighbours.calls, QStringList({"showDictionary house", "showDictionary house"}));
    // Other keys do nothing special.
    neighbours.calls.clear();
    QTest::keyClick(box->lineEdit(), Qt::Key_A);
    EXPECT_TRUE(neighbours.calls.isEmpty());
}

// The learner types into the word search, which has the focus (its line edit only shows the
// text), and Enter looks the typed word up, once, also a word its list does not hold yet.
TEST_F(ToolBarTest, EnterInTheWordSearchLooksTheTypedWordUp) {
    core::appState().edition.checkAnswerEnabled = false;  // the window cancels other typing
    buildStandardBook();
    open();
    QComboBox* box = c().textwordSearch;
    box->addItem(QStringLiteral("house"));
    box->clearEditText();
    box->show();
    form->activateWindow();
    // A widget gets the keyboard focus only in an active window, and activation comes from the
    // window system with a delay, hence the wait.
    ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
    // One word that the list lacks and one that it holds already: both must be looked up exactly
    // once.
    for (const QString& word : {QStringLiteral("garden"), QStringLiteral("house")}) {
        box->setFocus();
        box->clearEditText();
        neighbours.calls.clear();
        // The keys go to the combo box itself, which has the focus, and not to its line edit as in
        // the test above.
        QTest::keyClicks(box, word);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(neighbours.calls, QStringList{"showDictionary " + word});
    }
    // "house" was there from the start and "garden" was added by its Enter.
    EXPECT_EQ(box->count(), 2);
}

TEST_F(ToolBarTest, PartnerLinkOpensThePartnersSite) {
    buildStandardBook();
    open();
    c().buttonLinkKelvaro->show();
    QTest::mouseClick(c().buttonLinkKelvaro, Qt::LeftButton, {}, QPoint(2, 2));
    // The address is handed to the neighbours, so the test records it and no browser opens.
    EXPECT_EQ(neighbours.calls, QStringList({"navigateToUrl http://www.kelvaro.example"}));
}

TEST_F(ToolBarTest, PointerOverTheBackgroundHidesPreviewAndOverTheMeaningHidesIt) {
    buildStandardBook();
    open();
    c().pictureFarsi->show();
    form->context().previewedPage = 2;
    c().labelMeaning->show();
    // One event on the stack serves both widgets: sendEvent() delivers it at once and does not
    // take ownership.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(c().pictureBackground, &move);
    EXPECT_TRUE(c().pictureFarsi->isHidden());
    // -1 stands for no previewed page, so the state is reset together with the hidden picture.
    EXPECT_EQ(form->context().previewedPage, -1);
    // The move over the background leaves the meaning alone; only a move over the label itself
    // hides it.
    EXPECT_FALSE(c().labelMeaning->isHidden());
    QApplication::sendEvent(c().labelMeaning, &move);
    EXPECT_TRUE(c().labelMeaning->isHidden());
}

// --- Hover help

class HoverHelpTest : public ToolBarTest {
protected:
    // Writes a small Help.dll with three pictures. It must be there before open(), so each test
    // opens the window itself.
    void SetUp() override {
        ToolBarTest::SetUp();
        buildStandardBook();
        testsupport::FixtureLibrary help;
        help.addPicture(QStringLiteral("HelpHelp"), testsupport::solidImage(100, 50, qRgb(1, 2, 3)))
            .addPicture(QStringLiteral("HelpText"), testsupport::solidImage(60, 40, qRgb(4, 5, 6)))
            .addPicture(QStringLiteral("HelpUnits"), testsupport::solidImage(80, 30, qRgb(7, 8, 9)));
        const QString path = platform::resolvePath(paths->filePath(QStringLiteral("Help.dll")));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_NE(help.open(path), nullptr);
    }
    // The pictures are solid and differ in colour and size, so one pixel tells which of them is
    // shown.
    QRgb shownColour() const { return form->controls().picture2->picture().pixel(0, 0); }
    // isHidden() looks at the widget's own state, whatever the state of the window around it.
    bool shown() { return !c().picture2->isHidden(); }
    // Emits the button's signal directly, so the result does not depend on where the real pointer
    // stands.
    static void hover(skins::Button* button) { emit button->mouseMove(Qt::NoButton, Qt::NoModifier, 2, 2); }
    static void leave(skins::Button* button) { emit button->mouseMoveOut(); }
};

TEST_F(HoverHelpTest, ToolPicturesShowCentredWhileTheHelpIsOn) {
    open();  // no "ShowHelp" yet: the help is on
    ASSERT_NE(c().buttonShowHelp.at(1), nullptr);
    skins::Button* tool = c().buttonTools.at(0);
    hover(tool);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shownColour(), qRgb(4, 5, 6));
    // Centred in the window: half of what remains after the 60 x 40 picture, so a window 900 wide
    // would put its left edge at 420.
    EXPECT_EQ(c().picture2->geometry(), QRect((form->width() - 60) / 2, (form->height() - 40) / 2, 60, 40));
    hover(c().buttonUnitnavigator.at(1));  // one picture at a time
    // The second hover is ignored while the first picture is up, so the colour of "HelpText"
    // stays.
    EXPECT_EQ(shownColour(), qRgb(4, 5, 6));
    leave(tool);
    EXPECT_FALSE(shown());
    // Leaving drops the picture as well as hiding it.
    EXPECT_TRUE(c().picture2->picture().isNull());
    hover(c().buttonUnitnavigator.at(1));
    EXPECT_EQ(shownColour(), qRgb(7, 8, 9));
    leave(c().buttonUnitnavigator.at(1));
    // A button whose picture the library lacks shows nothing.
    hover(c().buttonTranslate);
    EXPECT_FALSE(shown());
}

TEST_F(HoverHelpTest, TheSwitchTurnsTheHelpOffAndOn) {
    open();
    skins::Button* off = c().buttonShowHelp.at(0);
    skins::Button* on = c().buttonShowHelp.at(1);
    on->show();
    QTest::mouseClick(off, Qt::LeftButton, {}, QPoint(2, 2));
    // The stored value runs against its name: "True" means the help is off and "False" that it is
    // on. With nothing stored the help is on too.
    EXPECT_EQ(settings->getProgramSetting(QStringLiteral("ShowHelp")), QStringLiteral("True"));
    // A press on one switch resets the other's value, so the two are not both down.
    EXPECT_EQ(on->value(), 0);
    // The effect timer follows the help: it stops when the help goes off and runs again when it
    // comes back.
    EXPECT_FALSE(c().timerEffectbutons->isActive());
    hover(c().buttonTools.at(0));
    EXPECT_FALSE(shown());
    hover(c().buttonUnitnavigator.at(0));
    EXPECT_FALSE(shown());
    // The help button's own picture shows whatever the switch says.
    hover(off);
    EXPECT_EQ(shownColour(), qRgb(1, 2, 3));
    leave(off);

    QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(settings->getProgramSetting(QStringLiteral("ShowHelp")), QStringLiteral("False"));
    EXPECT_EQ(off->value(), 0);
    EXPECT_TRUE(c().timerEffectbutons->isActive());
    hover(c().buttonTools.at(0));
    EXPECT_TRUE(shown());
}

TEST_F(HoverHelpTest, TheProductLineToggle) {
    // The edition is set before open(), so the window is built as a product-line one.
    testsupport::setEdition(10, 6);
    open();
    skins::Button* toggle = c().buttonShowHelp.at(0);
    toggle->setButtonStyle(skins::Button::ToggleStyle);  // as the product-line skin makes it
    // Starts down, which stands for help on. The first click lets the button up and stores "True",
    // help off; the second presses it down again and stores "False".
    toggle->setIsButtonDown(true);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(2, 2));  // up
    EXPECT_EQ(settings->getProgramSetting(QStringLiteral("ShowHelp")), QStringLiteral("True"));
    hover(c().buttonTools.at(0));
    EXPECT_FALSE(shown());
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(2, 2));  // down
    EXPECT_EQ(settings->getProgramSetting(QStringLiteral("ShowHelp")), QStringLiteral("False"));
    hover(c().buttonTools.at(0));
    EXPECT_TRUE(shown());
}

// --- The Sound Scripts menu

TEST_F(ToolBarTest, SoundScriptItemsForAScriptLine) {
    PageObject line;
    line.type = static_cast<quint8>(PageObjectType::SoundHL);
    line.associate = 14;
    // The spaces must be trimmed away: the menu reports "talk.wav".
    line.picID = QStringLiteral(" talk.wav ");
    // The start position serves twice: as audioFrom, and as part of the recording's name,
    // talk_1500.wav.
    line.picDown = QStringLiteral("1500");
    const QString recording = platform::resolvePath(
        paths->filePath(QStringLiteral("talk_1500.wav"), {.mode = core::PathManager::LearnerSounds}));
    using Items = player::SoundScriptMenuItems;

    // First the menu for a word, where the first argument is true: it offers the dictionary and no
    // sound file.
    const Items words = player::setPopupMenuItems(true, line, *paths);
    EXPECT_EQ(words.visible[Items::PlayMainVoice], true);
    EXPECT_EQ(words.visible[Items::PlayMyVoice], false);
    EXPECT_EQ(words.visible[Items::RolePlayThisItem], false);
    EXPECT_EQ(words.visible[Items::PronounceCheck], true);
    EXPECT_EQ(words.visible[Items::ShowDictionary], true);
    // The entries are optional values: an empty one means that this call decides nothing about the
    // item, which differs from hiding it.
    EXPECT_FALSE(words.visible[Items::SaveMyVoice].has_value());
    EXPECT_FALSE(words.currentSoundFile.has_value());

    // The order matters: the second pass creates the recording and nothing here removes it, so the
    // pass without one has to come first.
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded);
        if (recorded) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(recording).absolutePath()));
            QFile file(recording);
            // Opening for writing is enough to create the file, and it is closed again at the end
            // of the block. An empty file already counts as a recording.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const Items items = player::setPopupMenuItems(false, line, *paths);
        for (const int item : {1, 2, 3, 4, 8})
            EXPECT_EQ(items.visible[item], true) << item;
        EXPECT_EQ(items.visible[Items::ShowDictionary], false);
        // The item for the learner's voice is visible in both passes; whether it can be chosen
        // depends on the recording being there.
        EXPECT_EQ(items.enabled[Items::PlayMyVoice], recorded);
        EXPECT_EQ(items.currentSoundFile, QStringLiteral("talk.wav"));
        EXPECT_EQ(items.audioFrom, 1500);
    }
}

}  // namespace
