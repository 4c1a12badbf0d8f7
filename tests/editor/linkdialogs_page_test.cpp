// The sound, link and message dialogs on the design-mode book: a right click opens them, their
// answer is in the page and in the saved file, and `Text1` hands the chosen file on.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "editor/dialogs/formlinks.h"
#include "editor/dialogs/formmsg.h"
#include "editor/dialogs/formsound.h"
#include "editor/dialogs/iconfilelist.h"
#include "pageeditorfixture.h"

namespace {

using namespace editortest;

class LinkDialogsOnThePageTest : public PageEditorTest {
protected:
    // The dialogs are answered here: `answer` runs on the shown dialog.
    template <typename Dialog>
    void answerWith(std::function<void(Dialog&)> answer) {
        view.dialogRunner = ([this, answer](QDialog& dialog) {
            dialog.show();
            shown = dialog.objectName();
            if (auto* d = qobject_cast<Dialog*>(&dialog))
                answer(*d);
            return 0;
        });
    }
    static void clickEntry(QListWidget& list, const QString& name) {
        const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list.setCurrentItem(found.front());
        emit list.itemClicked(found.front());
    }
    QString shown;
};

// A Sound object's dialog selects its file among the book folder's sounds; another file and
// icon with OK are in the saved object and in `Text1`.
TEST_F(LinkDialogsOnThePageTest, TheSoundDialog) {
    for (const char* name : {"D0U01L01a.wav", "D0U01L01b.wav"})
        workspace.writeFile(QStringLiteral("program/123.tzh/D0/") + QLatin1String(name), QByteArray("x"));
    PageObject sound = pageObject(T::Sound, 20, 20, 60, 60);
    sound.text = QStringLiteral("D0U01L01a.wav");
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {sound}}});
    open();
    answerWith<editor::FormSound>([](editor::FormSound& d) {
        EXPECT_EQ(d.fileSoundFileName->count(), 2);
        ASSERT_NE(d.fileSoundFileName->currentItem(), nullptr);
        EXPECT_EQ(d.fileSoundFileName->currentItem()->text(), QStringLiteral("D0U01L01a.wav"));
        clickEntry(*d.fileSoundFileName, QStringLiteral("D0U01L01b.wav"));
        d.icons->choose(16);
        d.cmdOK->click();
    });
    rightClick({30, 30});
    EXPECT_EQ(shown, QStringLiteral("FormSound"));
    const coursedata::PageObjectList saved = objectsOnDisk(QStringLiteral("D0U01L01.Con"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(coursedata::trimmedFieldText(saved[0].text), QStringLiteral("D0U01L01b.wav"));
    EXPECT_EQ(coursedata::trimmedFieldText(saved[0].picID), QStringLiteral("Sound9"));
    EXPECT_EQ(controls.lastChosen, QStringLiteral("D0U01L01b.wav"));
}

// The page link: a click on "D0U01L02.jpg" gives "D0U01L02", and the scroll values are stored.
TEST_F(LinkDialogsOnThePageTest, ThePageLinkDialog) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::HyperLink, 20, 20, 60, 60)}}});
    open();
    answerWith<editor::FormHyperLink>([](editor::FormHyperLink& d) {
        clickEntry(*d.fileSoundFileName, QStringLiteral("D0U01L02.jpg"));
        d.textHScrolValue->setText(QStringLiteral("15"));
        d.textVscrolvalue->setText(QStringLiteral("90"));
        d.cmdOK->click();
    });
    rightClick({30, 30});
    EXPECT_EQ(shown, QStringLiteral("FormHyperLink"));
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(coursedata::trimmedFieldText(objects()[0].text), QStringLiteral("D0U01L02"));
    EXPECT_EQ(objects()[0].pointX, 15);
    EXPECT_EQ(objects()[0].pointY, 90);
}

// A message text of 1001 characters is refused with nothing changed; a file name with ".." is
// refused likewise.
TEST_F(LinkDialogsOnThePageTest, RefusedAnswersChangeNothing) {
    PageObject text = pageObject(T::MessageText, 20, 20, 60, 60);
    text.text = QStringLiteral("note");
    PageObject message = pageObject(T::Message, 100, 20, 140, 60);
    message.text = QStringLiteral("pic.jpg");
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {text, message}}});
    open();
    const coursedata::PageObjectList before = objects();
    view.dialogRunner = ([](QDialog& dialog) {
        dialog.show();
        if (auto* d = qobject_cast<editor::FormMsgText*>(&dialog)) {
            d->textBox->setPlainText(QString(1001, u'x'));
            d->cmdOK->click();
            EXPECT_TRUE(d->isVisible());
            d->cmdCancel->click();
        } else if (auto* m = qobject_cast<editor::FormMsg*>(&dialog)) {
            m->textSoundFileName->setText(QStringLiteral("../pic.jpg"));
            m->cmdOK->click();
            EXPECT_TRUE(m->isVisible());
            m->cmdCancel->click();
        }
        return 0;
    });
    rightClick({30, 30});
    rightClick({110, 30});
    EXPECT_EQ(messages.count(editor::messageTooLongText()), 1);
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(objects(), before);
}

// A sound link made after setting 30 by 12 in the sound-link dialog is 30 by 12.
TEST_F(LinkDialogsOnThePageTest, TheSoundLinkSize) {
    PageObject link = pageObject(T::SoundHL, 20, 20, 40, 40);
    link.text = QStringLiteral("a.wav");
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {link}}});
    open();
    answerWith<editor::FormSoundHyperLink>([](editor::FormSoundHyperLink& d) {
        d.textWidth1->selectAll();
        QTest::keyClicks(d.textWidth1, QStringLiteral("30"));
        d.textHeight1->selectAll();
        QTest::keyClicks(d.textHeight1, QStringLiteral("12"));
        d.cmdOK->click();
    });
    rightClick({30, 30});
    EXPECT_EQ(shown, QStringLiteral("FormSoundHyperLink"));
    editor->cmdObjectClick(15);  // the panel's sound link
    click({300, 300});
    ASSERT_EQ(objects().size(), 2u);
    EXPECT_EQ(objects()[1].right - objects()[1].left, 30);
    EXPECT_EQ(objects()[1].bottom - objects()[1].top, 12);
}

}  // namespace
