/*
 * Works the contact details window the way a learner would: keys go into the boxes, buttons are
 * clicked, and the result is read from the progress XML, the exported file and the recorded
 * message boxes. SetUp writes the progress file before it loads the window, because loading reads
 * the file and adds the missing Info to it. Dialog files and box answers are queued before the
 * click that uses them; a file dialog with nothing queued acts as cancelled. An export takes what
 * is stored in the file, so typed text gets into it only after a save.
 */
#include "learners/details/formsendinfo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "core/state/appstate.h"
#include "learnerwindowfixture.h"
#include "support/fixturelibrary.h"

using learners::FormSendInfo;

namespace {

// It has no Info element, so whatever the tests find of one was put there by the window.
const QByteArray kProgress = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Book1>\n<Unit01/>\n</Book1>\n";

// The contact details window offscreen over the learner "default", its boxes and dialogs
// answered by a script.
class FormSendInfoTest : public LearnerWindowFixture {
protected:
    void SetUp() override {
        LearnerWindowFixture::SetUp();
        workspace.writeFile("prog/Res/default/Book1.xml", kProgress);
        window = std::make_unique<FormSendInfo>(*services);
        window->load();
    }
    QByteArray progress() const { return workspace.readFile("prog/Res/default/Book1.xml"); }
    // A key of a Persian keyboard: a character QTest's key table does not hold.
    static void typePersian(QWidget* box, QChar character) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    // Destroyed before the members of the base fixture, so the services it was built on outlive
    // it.
    std::unique_ptr<FormSendInfo> window;
};

TEST_F(FormSendInfoTest, OpeningShowsTheLearnerAndStoresInfo) {
    EXPECT_EQ(window->textUserName()->text(), "default");
    EXPECT_EQ(window->textName()->text(), "");
    // Nothing has been saved yet: opening the window is enough to write the learner's name.
    EXPECT_TRUE(progress().contains("<UserName>default</UserName>"));
    // A QLineEdit cuts longer text to its maximum length, so these limits bound what can be
    // stored.
    EXPECT_EQ(window->textName()->maxLength(), 20);
    EXPECT_EQ(window->textTelephone()->maxLength(), 15);
    EXPECT_EQ(window->textEmail()->maxLength(), 50);
}

// The book's progress template brings "Info" with an empty "UserName": the window still names
// the chosen learner, and saving keeps that name.
TEST_F(FormSendInfoTest, TheTemplatesEmptyUserNameShowsTheChosenLearner) {
    workspace.writeFile("prog/Res/default/Book1.xml",
                        "<?xml version=\"1.0\"?>\n<Book1><Info><UserName></UserName><Name></Name>"
                        "<Family></Family><Telephone></Telephone><Mobile></Mobile><email></email></Info>"
                        "<Unit01/></Book1>\n");
    // The window from SetUp has already read the earlier file, so a second one is opened over the
    // new contents.
    FormSendInfo opened(*services);
    opened.load();
    EXPECT_EQ(opened.textUserName()->text(), "default");
    // Name and family are both filled because the form's check refuses a blank one.
    QTest::keyClicks(opened.textName(), "Sara");
    QTest::keyClicks(opened.textFamily(), "Amini");
    QTest::mouseClick(opened.cmdSave(), Qt::LeftButton);
    EXPECT_TRUE(progress().contains("<UserName>default</UserName>")) << progress().toStdString();
}

// The box behind the fields shows the page window's background from its top left, unscaled;
// without that picture the fields stand on the window's back colour.
TEST_F(FormSendInfoTest, ThePageWindowsBackgroundStandsBehindTheFields) {
    // Three plainly different colours tell apart the window's own surface, the picture and the
    // picture's top left corner.
    constexpr QRgb Back = qRgb(193, 214, 185);
    constexpr QRgb Ground = qRgb(255, 0, 0);
    constexpr QRgb Corner = qRgb(0, 0, 255);
    const QRect box = FormSendInfo::PictureInfoPlace;
    const auto shownBy = [&](bool withPicture) {
        if (withPicture) {
            testsupport::FixtureLibrary library;
            QImage background = testsupport::solidImage(1024, 768, Ground);
            // The temporary painter ends with this statement, so the image is no longer being
            // painted on when it is handed to the library.
            QPainter(&background).fillRect(QRect(0, 0, 10, 10), Corner);
            library.addPicture(QStringLiteral("Mainform_BackGroundBig"), background);
            core::appState().edition.resourceDllHandle = library.open(workspace.filePath(QStringLiteral("Res.dll")));
            // The lambda returns a value, so a failing check here cannot be an ASSERT.
            EXPECT_NE(core::appState().edition.resourceDllHandle, nullptr);
        } else {
            core::appState().edition.resourceDllHandle.reset();
        }
        // The window is built after the library handle is set or cleared, so each call shows a
        // window that began with that state.
        FormSendInfo opened(*services);
        opened.load();
        // The format without alpha makes the pixels comparable with the qRgb constants. The point
        // returned with it lies 3 pixels under the name box, in the gap before the next field.
        return std::make_pair(opened.grab().toImage().convertToFormat(QImage::Format_RGB32),
                              opened.textName()->geometry().bottomLeft() + QPoint(20, 3));
    };
    const auto [shown, betweenFields] = shownBy(true);
    // The blue corner is 10 pixels wide, so 5 pixels in must be blue and 12 pixels in must be red.
    // A picture enlarged to twice its size would still be blue at 12, and one drawn from another
    // place would miss the corner.
    EXPECT_EQ(shown.pixel(box.topLeft() + QPoint(5, 5)), Corner);
    EXPECT_EQ(shown.pixel(box.topLeft() + QPoint(12, 5)), Ground);
    EXPECT_EQ(shown.pixel(betweenFields), Ground);
    // Two pixels outside the box the back colour must be there again, so the picture may not run
    // over its edges.
    EXPECT_EQ(shown.pixel(box.bottomRight() + QPoint(2, 2)), Back);
    EXPECT_EQ(shown.pixel(box.topLeft() - QPoint(2, 2)), Back);
    const auto [plain, plainBetweenFields] = shownBy(false);
    EXPECT_EQ(plain.pixel(plainBetweenFields), Back);
}

TEST_F(FormSendInfoTest, SaveStoresTheDetailsAndCloses) {
    QTest::keyClicks(window->textName(), "Sara");
    QTest::keyClicks(window->textFamily(), "Amini");
    QTest::keyClicks(window->textEmail(), "s@x.ir");
    QTest::keyClicks(window->textTelephone(), "021x5");
    QTest::mouseClick(window->cmdSave(), Qt::LeftButton);
    EXPECT_TRUE(window->isUnloaded());
    EXPECT_TRUE(messages().isEmpty());
    const QByteArray xml = progress();
    EXPECT_TRUE(xml.contains("<Name>Sara</Name>"));
    // The x in "021x5" is dropped while typing and the digits on both sides of it stay.
    EXPECT_TRUE(xml.contains("<Telephone>0215</Telephone>")) << xml.toStdString();
}

TEST_F(FormSendInfoTest, KeyFilters) {
    // A Persian letter in the name box: the message, and the box keeps its text.
    QTest::keyClicks(window->textName(), "Sa");
    typePersian(window->textName(), QChar(0x0633));
    EXPECT_EQ(window->textName()->text(), "Sa");
    EXPECT_EQ(messages(), QStringList({"Just Letters a-z, numbers and signs"}));
    // In the telephone box it is dropped without a word, and Backspace removes a wrong digit.
    typePersian(window->textTelephone(), QChar(0x0633));
    QTest::keyClicks(window->textTelephone(), "0218");
    QTest::keyClick(window->textTelephone(), Qt::Key_Backspace);
    QTest::keyClicks(window->textMobile(), "09-12");
    EXPECT_EQ(window->textTelephone()->text(), "021");
    EXPECT_EQ(window->textMobile()->text(), "0912");
    // Still the one message from the name box: the letter in the telephone box and the hyphen in
    // the mobile box added none.
    EXPECT_EQ(messages().size(), 1);
}

// Tab goes through the fields in their order, whatever filter a field has, and Esc from any of
// them leaves like Cancel: nothing typed is stored.
TEST_F(FormSendInfoTest, TabMovesThroughTheFieldsAndEscCancels) {
    // The order on the screen differs from the order in ContactFields: here email comes before the
    // two numbers.
    const QList<QLineEdit*> order{window->textName(), window->textFamily(), window->textEmail(),
                                  window->textTelephone(), window->textMobile()};
    window->show();
    order.front()->setFocus();
    for (int i = 0; i + 1 < order.size(); ++i) {
        // The key goes to the field itself, and focusWidget names the window's focus child even
        // when the window is not the active one.
        QTest::keyClick(order[i], Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), order[i + 1]) << i;
    }
    for (QLineEdit* field : order) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Escape unloads the window, so each field needs one of its own; the matching box is found
        // there by its object name.
        FormSendInfo fresh(*services);
        fresh.load();
        fresh.show();
        QLineEdit* same = fresh.findChild<QLineEdit*>(field->objectName());
        ASSERT_NE(same, nullptr);
        same->setFocus();
        // Digits pass the letter filter and the phone filter alike, so the same text can be typed
        // in all five fields.
        QTest::keyClicks(same, "12");
        QTest::keyClick(same, Qt::Key_Escape);
        EXPECT_TRUE(fresh.isUnloaded());
        EXPECT_TRUE(same->text().endsWith("12"));  // typed, and left unsaved
    }
    // The file from SetUp holds no "12", so finding it would mean that one of the cancelled
    // windows had saved.
    EXPECT_FALSE(progress().contains("12"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FormSendInfoTest, ExportWritesTheComplementOfTheProgressFile) {
    const QString target = workspace.filePath("out/my.apc");
    // One answer for each of the two exports below.
    dialogs.files.push_back({{target}, 1});
    dialogs.files.push_back({{target}, 1});
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    // Nothing was changed: no question.
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].filter, "All (*.apc)| *.apc");
    EXPECT_TRUE(dialogs.saved[0].overwritePrompt);
    const QByteArray exported = workspace.readFile("out/my.apc");
    // Compared with the file as it is now, Info included, and not with kProgress.
    EXPECT_EQ(complement(exported), progress());
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    // The second export goes to the same path and must replace the first: appended bytes would
    // make the file longer.
    EXPECT_EQ(workspace.readFile("out/my.apc"), exported);
    EXPECT_FALSE(window->isUnloaded());
}

TEST_F(FormSendInfoTest, ExportOfAPackNamesItsFile) {
    core::appState().edition.editionId = 10;
    core::appState().edition.packNumber = 7;
    // No file is queued, so the dialog is cancelled and only the name it suggests counts. The
    // number in that name is not the pack number itself: 7 leads to 2.
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].file, "RelvanoPack2.apc");
}

TEST_F(FormSendInfoTest, ChangedFieldsAskFirstAndAFaultyFormExportsNothing) {
    QTest::keyClicks(window->textFamily(), "Amini");
    dialogs.files.push_back({{workspace.filePath("out/my.apc")}, 1});
    // The first answer agrees to save, the form's check then finds the empty name, and the second
    // closes that message. The export ends there: the queued file is never asked for.
    boxes.answers = {1, 1};  // OK to save; OK on the refusal
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList({"Do you want to save befor exporting?", "Please Fill 'Name' Box"}));
    EXPECT_EQ(boxes.shown[0].buttonsOrStyle, -3355);
    EXPECT_TRUE(dialogs.saved.empty());
    EXPECT_FALSE(QFileInfo::exists(workspace.filePath("out/my.apc")));
}

TEST_F(FormSendInfoTest, CancellingTheQuestionExportsWithoutSaving) {
    QTest::keyClicks(window->textName(), "Sara");
    dialogs.files.push_back({{workspace.filePath("out/my.apc")}, 1});
    // Answer 2 declines the save but not the export, which goes on with the details as they were
    // stored.
    boxes.answers = {2};
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    EXPECT_FALSE(progress().contains("Sara"));
    EXPECT_EQ(complement(workspace.readFile("out/my.apc")), progress());
}

// A cancelled dialog writes nothing and says nothing; a file that cannot be written is said.
TEST_F(FormSendInfoTest, AnExportThatCannotBeWrittenSaysSo) {
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    EXPECT_TRUE(messages().isEmpty());

    // A plain file stands where the target's folder would have to be, so the export cannot be
    // created under it.
    workspace.writeFile("blocker", "a file, not a folder");
    const QString target = workspace.filePath("blocker/my.apc");
    dialogs.files.push_back({{target}, 1});
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    ASSERT_EQ(messages().size(), 1);
    // The message has to carry the full path, so the learner can see which file failed.
    EXPECT_TRUE(messages()[0].contains(target));
}

}  // namespace
