// The author's checks on a design-mode page: the spell check window and its write-back, and
// the linked-script labels on the page surface.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include "editor/spelling/formspellit.h"
#include "editor/spelling/spellcheckrun.h"
#include "pageeditorfixture.h"
#include "platform/spelling/spellchecker.h"
#include "support/tinydictionary.h"

namespace {

using namespace editortest;
using editor::FormSpellIt;

class AuthorChecksTest : public PageEditorTest {
protected:
    static PageObject textObject(T type, const QString& text, int top) {
        PageObject o = pageObject(type, 20, top, 200, top + 30);
        o.text = text;
        return o;
    }
    void SetUp() override {
        PageEditorTest::SetUp();
        spellingFiles = {testsupport::writeTinyDictionary(workspace, testsupport::tinyWords()),
                         workspace.filePath(QStringLiteral("config/userwords.dic"))};
    }
    // Opens the design book's first page with these objects; the spell check window is
    // driven by `drive` when it opens.
    void openPage(const coursedata::PageObjectList& objects, std::function<void(FormSpellIt&)> drive = {}) {
        buildDesignBook({{QStringLiteral("D0U01L01.Con"), objects}});
        open();
        view.dialogRunner = ([this, drive](QDialog& dialog) {
            ++windowsShown;
            auto& window = dynamic_cast<FormSpellIt&>(dialog);
            window.show();
            if (drive)
                drive(window);
            return window.result();
        });
    }
    QString textOf(int index) { return coursedata::trimmedFieldText(objects()[index].text); }

    int windowsShown = 0;
};

// "Helo world" stops at "Helo" with the engine's suggestions; Change puts "Hello" in, the last
// word ends the check with "Finished", and the page's object takes the text when the window
// closes, unsaved.
TEST_F(AuthorChecksTest, AChangedWordReachesThePageWhenTheWindowCloses) {
    QString selected;
    openPage({textObject(T::Text, QStringLiteral("Helo world"), 20)}, [&](FormSpellIt& w) {
        EXPECT_TRUE(w.cmdStart->isEnabled());
        EXPECT_FALSE(w.cmdChange->isEnabled());
        EXPECT_FALSE(w.cmdIgnore->isEnabled());
        w.cmdStart->click();
        EXPECT_FALSE(w.cmdStart->isEnabled());
        selected = w.rtfSpell->textCursor().selectedText();
        EXPECT_EQ(w.lblFind->text(), QStringLiteral("Helo"));
        EXPECT_TRUE(w.lstCorrect->isEnabled());
        EXPECT_EQ(w.lstCorrect->currentItem()->text(), QStringLiteral("Hello"));
        EXPECT_EQ(w.txtSpell->text(), QStringLiteral("Hello"));
        EXPECT_EQ(w.prgCount->value(), 1);
        EXPECT_EQ(w.lblInfo[0]->text(), QStringLiteral("2"));
        EXPECT_TRUE(w.cmdChange->isEnabled());
        EXPECT_EQ(textOf(0), QStringLiteral("Helo world"));  // nothing goes back before the window closes
        w.cmdChange->click();
    });
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    EXPECT_EQ(windowsShown, 1);
    EXPECT_EQ(selected, QStringLiteral("Helo"));
    EXPECT_EQ(messages.count(QStringLiteral("Finished")), 1);
    EXPECT_EQ(textOf(0), QStringLiteral("Hello world"));
    EXPECT_EQ(coursedata::trimmedFieldText(objectsOnDisk(QStringLiteral("D0U01L01.Con"))[0].text),
              QStringLiteral("Helo world"));
}

// Cancel after two changes in the first text and none in the second writes the first only;
// Memo texts and empty texts are not checked.
TEST_F(AuthorChecksTest, CancelWritesBackTheChangedTextsOnly) {
    QStringList stops;
    openPage({textObject(T::Text, QStringLiteral("Helo wrld."), 20),
              textObject(T::Memo, QStringLiteral("wrld"), 60), textObject(T::Text, QString(), 100),
              textObject(T::TextBox, QStringLiteral("good wrld"), 140)},
             [&](FormSpellIt& w) {
                 w.cmdStart->click();
                 stops << w.lblFind->text();
                 w.cmdChange->click();
                 stops << w.lblFind->text();
                 w.lstCorrect->setCurrentRow(0);
                 EXPECT_EQ(w.txtSpell->text(), QStringLiteral("world."));
                 w.cmdChange->click();
                 stops << w.lblFind->text();
                 EXPECT_EQ(w.prgCount->value(), 2);
                 EXPECT_EQ(w.lblInfo[0]->text(), QStringLiteral("18"));
                 w.cmdCancel->click();
             });
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    EXPECT_EQ(stops, (QStringList{"Helo", "wrld.", "wrld"}));
    EXPECT_EQ(messages.count(QStringLiteral("Finished")), 0);
    EXPECT_EQ(textOf(0), QStringLiteral("Hello world."));
    EXPECT_EQ(textOf(1), QStringLiteral("wrld"));
    EXPECT_EQ(textOf(3), QStringLiteral("good wrld"));
}

// Ignore to the end gives "Finished" with nothing written; a page without texts finishes on
// Start at once.
TEST_F(AuthorChecksTest, IgnoreToTheEndChangesNothing) {
    openPage({textObject(T::Text, QStringLiteral("Helo wrld"), 20)}, [](FormSpellIt& w) {
        w.cmdStart->click();
        w.cmdIgnore->click();
        w.cmdIgnore->click();
    });
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    EXPECT_EQ(messages.count(QStringLiteral("Finished")), 1);
    EXPECT_EQ(textOf(0), QStringLiteral("Helo wrld"));
    EXPECT_FALSE(page->document().isModified());
}

TEST_F(AuthorChecksTest, APageWithoutTextsFinishesAtOnce) {
    openPage({textObject(T::Memo, QStringLiteral("Helo"), 20)}, [](FormSpellIt& w) {
        EXPECT_EQ(w.prgCount->value(), 1);
        w.cmdStart->click();
        EXPECT_FALSE(w.isVisible());
    });
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    EXPECT_EQ(messages.count(QStringLiteral("Finished")), 1);
}

// Without the dictionary the author is told which package brings it; no window, no change.
TEST_F(AuthorChecksTest, AMissingDictionaryIsNamed) {
    openPage({textObject(T::Text, QStringLiteral("Helo world"), 20)});
    spellingFiles.dictionaryFolder = workspace.filePath(QStringLiteral("nowhere"));
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    EXPECT_EQ(windowsShown, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, editor::missingDictionaryMessage());
    EXPECT_EQ(messages.shown[0].buttonsOrStyle, core::msgbox::Information);
    EXPECT_EQ(textOf(0), QStringLiteral("Helo world"));
}

// A word without suggestions: the list shows "(No Suggestion)" disabled and "Change To" the
// word; Change and Ignore follow the box's text; a double click on a suggestion changes.
TEST_F(AuthorChecksTest, TheWindowsControlsFollowTheScan) {
    openPage({textObject(T::Text, QStringLiteral("qqqqzzzz Helo"), 20)}, [](FormSpellIt& w) {
        w.cmdStart->click();
        EXPECT_FALSE(w.lstCorrect->isEnabled());
        ASSERT_EQ(w.lstCorrect->count(), 1);
        EXPECT_EQ(w.lstCorrect->item(0)->text(), QStringLiteral("(No Suggestion)"));
        EXPECT_EQ(w.txtSpell->text(), QStringLiteral("qqqqzzzz"));
        w.txtSpell->clear();
        EXPECT_FALSE(w.cmdChange->isEnabled());
        EXPECT_FALSE(w.cmdIgnore->isEnabled());
        w.txtSpell->setText(QStringLiteral("quiz"));
        EXPECT_TRUE(w.cmdChange->isEnabled());
        EXPECT_TRUE(w.cmdIgnore->isEnabled());
        w.cmdIgnore->click();
        ASSERT_EQ(w.lblFind->text(), QStringLiteral("Helo"));
        emit w.lstCorrect->itemDoubleClicked(w.lstCorrect->item(0));
    });
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    EXPECT_EQ(textOf(0), QStringLiteral("qqqqzzzz Hello"));
    EXPECT_EQ(messages.count(QStringLiteral("Finished")), 1);
}

// "Add" appends the word to the user's dictionary, so the next check accepts it; a user
// dictionary that cannot be read is named and left as it was.
TEST_F(AuthorChecksTest, AddKeepsTheWordInTheUserDictionary) {
    openPage({textObject(T::Text, QStringLiteral("Velmora hello"), 20)}, [](FormSpellIt& w) {
        w.cmdStart->click();
        w.cmdAddToDic->click();
        ASSERT_EQ(w.listDictionaries->count(), 1);
        EXPECT_EQ(w.listDictionaries->item(0)->text(), QStringLiteral("Velmora"));
        w.cmdIgnore->click();
    });
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    EXPECT_EQ(workspace.readFile(QStringLiteral("config/userwords.dic")), "Velmora\n");
    view.dialogRunner = ([this](QDialog& dialog) {
        ++windowsShown;
        dynamic_cast<FormSpellIt&>(dialog).cmdStart->click();
        return dialog.result();
    });
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    EXPECT_EQ(windowsShown, 2);
    EXPECT_EQ(messages.count(QStringLiteral("Finished")), 2);
}

TEST_F(AuthorChecksTest, AnUnreadableUserDictionaryIsLeftAsItWas) {
    spellingFiles.userDictionary = workspace.makeFolder(QStringLiteral("config/userwords.dic"));
    workspace.writeFile(QStringLiteral("config/userwords.dic/inside"), "kept");
    openPage({textObject(T::Text, QStringLiteral("Velmora hello"), 20)}, [](FormSpellIt& w) {
        w.cmdStart->click();
        w.cmdAddToDic->click();
        EXPECT_EQ(w.listDictionaries->count(), 0);
        w.cmdCancel->click();
    });
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("cannot be read")))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Velmora")));
    EXPECT_EQ(workspace.readFile(QStringLiteral("config/userwords.dic/inside")), "kept");
}

// A change that would overfill the 1020-character field is refused with a message.
TEST_F(AuthorChecksTest, AnOverlongChangeIsRefused) {
    const QString text = QStringLiteral("Helo") + QStringLiteral(" hello").repeated(169);
    openPage({textObject(T::Text, text, 20)}, [](FormSpellIt& w) {
        w.cmdStart->click();
        w.txtSpell->setText(QStringLiteral("Hellooo"));
        w.cmdChange->click();
        EXPECT_EQ(w.lblFind->text(), QStringLiteral("Helo"));
        EXPECT_EQ(w.txtSpell->text(), QStringLiteral("Hellooo"));
        w.cmdCancel->click();
    });
    editor->authorButtonClicked(contracts::AuthorButton::SpellCheck);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("1020")));
    EXPECT_EQ(textOf(0), text);
}

// "Licked Scripts" labels a linked pair in red and a conflict in green on black boxes, repairs
// the overlap it can and leaves the impossible one; the next repaint removes the labels.
TEST_F(AuthorChecksTest, LinkedScriptLabelsShowUntilTheNextRepaint) {
    const auto scriptLine = [](int left, int top, const char* start, const char* end) {
        PageObject o = DesignBookFixture::pageObject(T::SoundHL, left, top, left + 120, top + 20);
        o.associate = 14;
        o.picID = QStringLiteral("talk.wav");
        o.picDown = QString::fromLatin1(start);
        o.picMove = QString::fromLatin1(end);
        return o;
    };
    openPage({scriptLine(20, 20, "1000", "2500"), scriptLine(20, 120, "1000", "2500"),
              scriptLine(300, 20, "5000", "7000"), scriptLine(300, 120, "6000", "8000"),
              scriptLine(300, 220, "10000", "13000"), scriptLine(300, 320, "11000", "12000")});
    const QImage before = view.surfaceImage.copy();
    const QFontMetrics metrics{QFont()};
    editor->authorButtonClicked(contracts::AuthorButton::CheckLinkedScripts);
    const QImage& after = view.surfaceImage;
    const auto hasColour = [&after](QRect area, QRgb colour) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (after.pixel(x, y) == colour)
                    return true;
        return false;
    };
    const int line = metrics.height();
    const QRect okBox(QPoint(20, 20), QSize(metrics.horizontalAdvance(QStringLiteral("Rasmi OK 1")), line));
    EXPECT_EQ(after.pixel(okBox.topLeft()), qRgb(0, 0, 0));
    EXPECT_TRUE(hasColour(okBox, qRgb(255, 0, 0)));
    EXPECT_TRUE(hasColour(okBox.translated(0, 100), qRgb(255, 0, 0)));
    const QRect conflictBox(QPoint(300, 120 + 2 * line), QSize(40, line));
    EXPECT_EQ(after.pixel(conflictBox.topLeft()), qRgb(0, 0, 0));
    EXPECT_TRUE(hasColour(conflictBox, qRgb(0, 255, 0)));
    EXPECT_TRUE(hasColour(conflictBox.translated(0, 200), qRgb(0, 255, 0)));
    EXPECT_EQ(objects()[3].picDown, QStringLiteral("7001"));
    EXPECT_EQ(objects()[5].picDown, QStringLiteral("11000"));
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.Con"))[3].picDown, QStringLiteral("6000"));

    view.repaint();
    EXPECT_EQ(view.surfaceImage, before);
}

}  // namespace
