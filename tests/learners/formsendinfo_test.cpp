#include "learners/details/formsendinfo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/state/appstate.h"
#include "learnerwindowfixture.h"
#include "support/fixturelibrary.h"

using learners::FormSendInfo;

namespace {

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

    std::unique_ptr<FormSendInfo> window;
};

TEST_F(FormSendInfoTest, OpeningShowsTheLearnerAndStoresInfo) {
    EXPECT_EQ(window->textUserName()->text(), "default");
    EXPECT_EQ(window->textName()->text(), "");
    EXPECT_TRUE(progress().contains("<UserName>default</UserName>"));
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
    FormSendInfo opened(*services);
    opened.load();
    EXPECT_EQ(opened.textUserName()->text(), "default");
    QTest::keyClicks(opened.textName(), "Sara");
    QTest::keyClicks(opened.textFamily(), "Amini");
    QTest::mouseClick(opened.cmdSave(), Qt::LeftButton);
    EXPECT_TRUE(progress().contains("<UserName>default</UserName>")) << progress().toStdString();
}

// The skin's picture for the box behind the fields is the page window's background: none of
// it is painted through the fields, which stand on the window's back colour.
TEST_F(FormSendInfoTest, NoPageWindowBackgroundBehindTheFields) {
    testsupport::FixtureLibrary library;
    library.addPicture(QStringLiteral("Mainform_BackGroundBig"),
                       testsupport::solidImage(1024, 768, qRgb(255, 0, 0)));
    core::appState().edition.resourceDllHandle = library.open(workspace.filePath(QStringLiteral("Res.dll")));
    ASSERT_NE(core::appState().edition.resourceDllHandle, nullptr);
    FormSendInfo opened(*services);
    opened.load();
    const QImage shown = opened.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += shown.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(red, 0);
    const QPoint betweenFields = opened.textName()->geometry().bottomLeft() + QPoint(0, 3);
    EXPECT_EQ(shown.pixel(betweenFields), qRgb(193, 214, 185));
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
    EXPECT_EQ(messages().size(), 1);
}

// Tab goes through the fields in their order, whatever filter a field has, and Esc from any of
// them leaves like Cancel: nothing typed is stored.
TEST_F(FormSendInfoTest, TabMovesThroughTheFieldsAndEscCancels) {
    const QList<QLineEdit*> order{window->textName(), window->textFamily(), window->textEmail(),
                                  window->textTelephone(), window->textMobile()};
    window->show();
    order.front()->setFocus();
    for (int i = 0; i + 1 < order.size(); ++i) {
        QTest::keyClick(order[i], Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), order[i + 1]) << i;
    }
    for (QLineEdit* field : order) {
        SCOPED_TRACE(field->objectName().toStdString());
        FormSendInfo fresh(*services);
        fresh.load();
        fresh.show();
        QLineEdit* same = fresh.findChild<QLineEdit*>(field->objectName());
        ASSERT_NE(same, nullptr);
        same->setFocus();
        QTest::keyClicks(same, "12");
        QTest::keyClick(same, Qt::Key_Escape);
        EXPECT_TRUE(fresh.isUnloaded());
        EXPECT_TRUE(same->text().endsWith("12"));  // typed, and left unsaved
    }
    EXPECT_FALSE(progress().contains("12"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FormSendInfoTest, ExportWritesTheComplementOfTheProgressFile) {
    const QString target = workspace.filePath("out/my.apc");
    dialogs.files.push_back({{target}, 1});
    dialogs.files.push_back({{target}, 1});
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    // Nothing was changed: no question.
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].filter, "All (*.apc)| *.apc");
    EXPECT_TRUE(dialogs.saved[0].overwritePrompt);
    const QByteArray exported = workspace.readFile("out/my.apc");
    EXPECT_EQ(complement(exported), progress());
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    EXPECT_EQ(workspace.readFile("out/my.apc"), exported);
    EXPECT_FALSE(window->isUnloaded());
}

TEST_F(FormSendInfoTest, ExportOfAPackNamesItsFile) {
    core::appState().edition.editionId = 10;
    core::appState().edition.packNumber = 7;
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].file, "RelvanoPack2.apc");
}

TEST_F(FormSendInfoTest, ChangedFieldsAskFirstAndAFaultyFormExportsNothing) {
    QTest::keyClicks(window->textFamily(), "Amini");
    dialogs.files.push_back({{workspace.filePath("out/my.apc")}, 1});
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
    boxes.answers = {2};
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    EXPECT_FALSE(progress().contains("Sara"));
    EXPECT_EQ(complement(workspace.readFile("out/my.apc")), progress());
}

// A cancelled dialog writes nothing and says nothing; a file that cannot be written is said.
TEST_F(FormSendInfoTest, AnExportThatCannotBeWrittenSaysSo) {
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    EXPECT_TRUE(messages().isEmpty());

    workspace.writeFile("blocker", "a file, not a folder");
    const QString target = workspace.filePath("blocker/my.apc");
    dialogs.files.push_back({{target}, 1});
    QTest::mouseClick(window->cmdExport(), Qt::LeftButton);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(target));
}

}  // namespace
