// The sound, link and message dialogs over a hand-over record and a small book folder: the
// icon row and file list they share, their boxes, what OK, Cancel and Delete leave in the record,
// the refused file names and over-long texts, and the sound preview on the real media backend.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "editor/dialogs/dialogpage.h"
#include "editor/dialogs/formlinks.h"
#include "editor/dialogs/formmsg.h"
#include "editor/dialogs/formsound.h"
#include "editor/dialogs/iconfilelist.h"
#include "platform/media/waveaudio.h"
#include "skins/button/button.h"
#include "support/editionbehaviours.h"
#include "support/fakeauthorcontrols.h"
#include "support/fakeeditorpageaudio.h"
#include "support/fakemessageboxes.h"
#include "support/fakepageview.h"
#include "support/privatepulseserver.h"
#include "support/programstatefixture.h"
#include "support/shownnames.h"
#include "support/silentwaveaudio.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

// Sets the type and text and leaves the other fields at their PageObject defaults; the Cancel and
// Delete checks rely on `backColor` starting at 0.
PageObject record(T type, const QString& text) {
    PageObject o;
    o.type = static_cast<quint8>(type);
    o.text = text;
    return o;
}

// Keeps the order of the list, so a comparison with the result checks the sorting as well as the
// file patterns.
QStringList entries(const QListWidget& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

// Selecting an item in code does not emit `itemClicked`, so the signal is emitted by hand after
// the selection, as a real click would leave it. A failed ASSERT here returns from this helper
// only; the calling test runs on.
void clickEntry(QListWidget& list, const QString& name) {
    const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list.setCurrentItem(found.front());
    emit list.itemClicked(found.front());
}

// Each sound dialog takes ownership of its audio object, so every call makes a new one. The
// preview test leaves this argument out to play on the real device.
std::unique_ptr<platform::WaveAudio> silent() {
    return std::make_unique<testsupport::SilentWaveAudio>();
}

// A book "D0" whose folder is spelled "123.TZH/d0" on disk: the dialogs find it without regard
// to case. The program folder holds the sounds and pictures, the course data the page pictures.
class LinkDialogsTest : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        settings.designMode = true;
        settings.bookCode = QStringLiteral("D0");
        settings.programFolder = workspace.folderText() + QStringLiteral("program/");
        settings.dataRoot = settings.programFolder;
        // Three sounds in mixed case, one picture, one page and one film: enough for each dialog's
        // pattern to give a different list.
        for (const char* name : {"a.wav", "B.WAV", "Intro.wav", "D0U01L02.jpg", "notes.htm", "film.swf"})
            workspace.writeFile(QStringLiteral("program/123.TZH/d0/") + QLatin1String(name), QByteArray("x"));
        // The same folder as above in another spelling, so on a case-sensitive file system a
        // literal path comparison would find nothing.
        controls.folder = workspace.folderText() + QStringLiteral("program/123.tzh/D0/");
        // The last number is the present scroll position; the link dialogs have to show 40 and 70
        // in their labels.
        view.h = {true, 0, 100, 40};
        view.v = {true, 0, 100, 70};
    }

    testsupport::TempWorkspace workspace;
    testsupport::FakeMessageBoxes messages;
    // The page window as the dialogs reach it.
    testsupport::FakeAuthorControls controls;
    testsupport::FakePageView view;
    testsupport::FakeEditorPageAudio sounds;
    // Built from the three fakes above, so it has to be declared after them: members are
    // constructed in the order of declaration.
    editor::DialogPage page{controls, view, sounds};
    editor::DialogSettings settings;
    // The sound-link dialog writes the typed sizes straight into this object, which the test reads
    // back while the dialog is still open.
    core::SoundLinkSize soundLink;  // of the run
};

TEST(DialogNumbersTest, BoxesAndStepsBack) {
    // Halves go to the even neighbour, so "2.5" gives 2 and "3.5" gives 4. Text that is not a
    // number as a whole gives no value, and neither does 3000000000, which is above the 32-bit
    // maximum of 2147483647.
    const std::pair<const char*, std::optional<qint32>> longs[] = {
        {"12", 12},
        {" 7 ", 7},
        {"-30", -30},
        {"2.5", 2},
        {"3.5", 4},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"3000000000", std::nullopt},
    };
    for (const auto& [text, value] : longs)
        EXPECT_EQ(editor::longValue(QString::fromLatin1(text)), value) << text;
    // Unlike `longValue`, this one takes the leading digits and drops the rest, and falls back to
    // 0 when there are none. "12abc" is 12 here and no value above.
    const std::pair<const char*, qint32> wholes[] = {
        {"1500", 1500}, {"", 0}, {"12abc", 12}, {"x", 0}, {"-5", -5}};
    for (const auto& [text, value] : wholes)
        EXPECT_EQ(editor::wholeNumber(QString::fromLatin1(text)), value) << text;
    // F8 steps back by 100, F9 by 200 and F10 by 300. The result stops at 0: 150 less 300 would be
    // -150. An empty box counts as 0.
    const std::tuple<const char*, int, const char*> steps[] = {
        {"1500", Qt::Key_F9, "1300"}, {"1000", Qt::Key_F8, "900"}, {"1000", Qt::Key_F10, "700"},
        {"", Qt::Key_F9, "0"},        {"150", Qt::Key_F10, "0"},
    };
    for (const auto& [box, key, after] : steps)
        EXPECT_EQ(editor::startAfterStepBack(QString::fromLatin1(box), key), QString::fromLatin1(after))
            << box;
}

// The icon preselection: the last case-insensitive match is chosen; none leaves all released
// and OK stores the first icon.
TEST_F(LinkDialogsTest, IconPreselection) {
    struct Row {
        QString picID;
        QList<int> pressed;
        QString stored;
    };
    // "Message2" stands in the icon row twice, at 4 and 8, so both buttons are pressed. The blanks
    // around the name and its case do not matter for the match, and the stored name takes the
    // spelling of the icon list.
    const Row rows[] = {
        {QStringLiteral(" message2 "), {4, 8}, QStringLiteral("Message2")},
        {QStringLiteral("Grammar1"), {7}, QStringLiteral("Grammar1")},
        {QStringLiteral("nothing"), {}, QStringLiteral("Message")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picID.toStdString());
        PageObject o = record(T::Message, QStringLiteral("pic.jpg"));
        o.picID = row.picID;
        editor::FormMsg dialog(o, settings, &page, messages);
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        QList<int> pressed;
        // Reads the state of each button instead of `chosen()`, because a preselection can leave
        // more than one pressed.
        for (int i = 0; i < static_cast<int>(dialog.icons->buttons.size()); ++i) {
            if (dialog.icons->buttons[static_cast<std::size_t>(i)]->value() != 0)
                pressed << i;
        }
        EXPECT_EQ(pressed, row.pressed);
        dialog.cmdOK->click();
        EXPECT_EQ(o.picID, row.stored);
        // The two further pictures are derived from the stored icon name: "Message2" gives
        // "Message2Down" and "Message2Move".
        EXPECT_EQ(o.picDown, row.stored + QStringLiteral("Down"));
        EXPECT_EQ(o.picMove, row.stored + QStringLiteral("Move"));
    }
}

// The lists: the book folder found without regard to case, the patterns, the file named in
// `Text1` selected and taken; a click gives the page code or the whole name; a missing folder
// gives an empty list.
TEST_F(LinkDialogsTest, FileListsAndClicks) {
    // `Text1` names another file than the record's "a.wav" and wins. The box then shows "B.WAV",
    // the spelling on disk, not the one in `Text1`.
    controls.lastChosen = QStringLiteral("b.wav");
    PageObject sound = record(T::Sound, QStringLiteral("a.wav"));
    editor::FormSound soundDialog(sound, settings, &page, messages, silent());
    soundDialog.setTag(QStringLiteral("OLD"));
    soundDialog.show();
    // The order ignores case; sorted by character code, "B.WAV" would come before "a.wav".
    EXPECT_EQ(entries(*soundDialog.fileSoundFileName), (QStringList{"a.wav", "B.WAV", "Intro.wav"}));
    EXPECT_EQ(soundDialog.textSoundFileName->text(), QStringLiteral("B.WAV"));

    PageObject link = record(T::HyperLink, QStringLiteral("D0U01L01"));
    editor::FormHyperLink pageLink(link, settings, &page, messages);
    pageLink.setTag(QStringLiteral("OLD"));
    pageLink.show();
    EXPECT_EQ(entries(*pageLink.fileSoundFileName), (QStringList{"D0U01L02.jpg", "notes.htm"}));
    // The page link drops the extension because it stores a page code; the icon link further down
    // keeps the whole name for the same click.
    clickEntry(*pageLink.fileSoundFileName, QStringLiteral("D0U01L02.jpg"));
    EXPECT_EQ(pageLink.textSoundFileName->text(), QStringLiteral("D0U01L02"));

    controls.lastChosen = QStringLiteral("notes.htm");
    PageObject iconLink = record(T::HLI, QStringLiteral("old.jpg"));
    editor::FormHyperlinkIcon iconDialog(iconLink, settings, &page, messages);
    iconDialog.setTag(QStringLiteral("OLD"));
    iconDialog.show();
    EXPECT_EQ(iconDialog.textSoundFileName->text(),
              QStringLiteral("notes.htm"));  // selected as in the others
    clickEntry(*iconDialog.fileSoundFileName, QStringLiteral("D0U01L02.jpg"));
    EXPECT_EQ(iconDialog.textSoundFileName->text(), QStringLiteral("D0U01L02.jpg"));
    // Ticking a box narrows the list to its own pattern at once, and clearing it brings back
    // pictures, films and pages together.
    iconDialog.checkswf->setChecked(true);
    EXPECT_EQ(entries(*iconDialog.fileSoundFileName), (QStringList{"film.swf"}));
    iconDialog.checkswf->setChecked(false);
    EXPECT_EQ(entries(*iconDialog.fileSoundFileName), (QStringList{"D0U01L02.jpg", "film.swf", "notes.htm"}));
    iconDialog.checkHTML->setChecked(true);
    EXPECT_EQ(entries(*iconDialog.fileSoundFileName), (QStringList{"notes.htm"}));

    // There is no folder for "D9". `Text1` still holds "notes.htm", but a name that is not in the
    // list is not taken over, so the box keeps the record's own file name.
    settings.bookCode = QStringLiteral("D9");
    PageObject message = record(T::Message, QStringLiteral("x.jpg"));
    editor::FormMsg missing(message, settings, &page, messages);
    missing.show();
    EXPECT_EQ(missing.fileSoundFileName->count(), 0);
    EXPECT_EQ(missing.textSoundFileName->text(), QStringLiteral("x.jpg"));
}

// The sound dialog's load and OK: zeros as empty boxes and back, the end only in an edition
// that keeps it, a time gap beyond 16 bits left, the flags, `Text1`; Cancel and Delete.
TEST_F(LinkDialogsTest, SoundDialogRoundTrip) {
    // One pass: the record's values as loaded, what the user does before OK, and the values
    // expected in the record afterwards.
    struct Row {
        bool endPosition;  // an edition whose sound dialog keeps the end position
        qint32 start;
        qint32 end;
        qint16 gap;
        std::function<void(editor::FormSound&)> act;
        qint32 storedStart;
        qint32 storedEnd;
        qint16 storedGap;
    };
    const Row rows[] = {
        {false, 0, 0, 0, [](editor::FormSound&) {}, 0, 0, 0},
        {false, 1500, 2500, 3,
         [](editor::FormSound& d) {
             // F9 in the file name box moves the start back by 200, from 1500 to 1300. The gap
             // 40000 does not fit 16 bits, whose maximum is 32767, so the stored 3 stays. The
             // typed end 9000 is ignored because this edition does not keep an end position.
             QTest::keyClick(d.textSoundFileName, Qt::Key_F9);
             d.textTimeGap->setText(QStringLiteral("40000"));
             d.textEndPos->setText(QStringLiteral("9000"));
         },
         1300, 2500, 3},
        {true, 1500, 2500, 3,
         [](editor::FormSound& d) {
             // The exchange moves the end 2500 into the start and leaves the end empty, which is
             // stored as 0. The gap "12x" is read by its leading digits as 12.
             d.cmdExchange->click();
             d.textTimeGap->setText(QStringLiteral("12x"));
         },
         2500, 0, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.endPosition);
        // The edition has to be set before the dialog is built and shown, since it decides whether
        // the end box is visible.
        testsupport::editionWith(&core::EditionBehaviour::soundLinkEndPosition, row.endPosition).run();
        PageObject o = record(T::Sound, QStringLiteral("  a.wav "));
        // A sound keeps its numbers in fields named for other uses: the start is in `backColor`
        // and the time gap in `personajID`. Code that changes those fields on a Sound object
        // changes its playback.
        o.backColor = row.start;
        o.endPosition = row.end;
        o.personajID = row.gap;
        o.invisibleErshad = true;
        o.picID = QStringLiteral("soundintro");
        // Emptied for each row so that the last check proves this OK wrote the name and not the
        // one before; a leftover name would also influence the preselection.
        controls.lastChosen.clear();
        editor::FormSound dialog(o, settings, &page, messages, silent());
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        EXPECT_EQ(dialog.textStartPos->text(), editor::numberBoxText(row.start));
        EXPECT_EQ(dialog.textTimeGap->text(), editor::numberBoxText(row.gap));
        EXPECT_EQ(dialog.textEndPos->isVisible(), row.endPosition);
        EXPECT_TRUE(dialog.checkInvisibleErhsad->isChecked());
        EXPECT_FALSE(dialog.cmdAddSilentBetwwen->isEnabled());
        // "soundintro" in lower case still finds its icon at index 12.
        EXPECT_EQ(dialog.icons->chosen(), 12);
        row.act(dialog);
        dialog.icons->choose(2);
        dialog.checkShowGraph->setChecked(true);
        dialog.cmdOK->click();
        EXPECT_FALSE(dialog.isVisible());
        // The record is written through the reference given to the constructor, so the results are
        // read from `o` directly. The text comes back without the blanks it was loaded with, and
        // the ticked graph box is stored as -1.
        EXPECT_EQ(o.backColor, row.storedStart);
        EXPECT_EQ(o.endPosition, row.storedEnd);
        EXPECT_EQ(o.personajID, row.storedGap);
        EXPECT_EQ(o.text, QStringLiteral("a.wav"));
        EXPECT_EQ(o.picID, QStringLiteral("SoundBook2"));
        EXPECT_EQ(o.picMove, QStringLiteral("SoundBook2Move"));
        EXPECT_EQ(o.solid, -1);
        EXPECT_TRUE(o.invisibleErshad);
        EXPECT_EQ(controls.lastChosen, QStringLiteral("a.wav"));
    }
    // Delete only sets `lock` in the record, as the mark by which the caller removes the object.
    // The typed start 900 must not reach the record on either way out.
    for (const bool remove : {false, true}) {
        const PageObject original = record(T::Sound, QStringLiteral("a.wav"));
        PageObject o = original;
        editor::FormSound dialog(o, settings, &page, messages, silent());
        dialog.show();
        dialog.textStartPos->setText(QStringLiteral("900"));
        (remove ? dialog.cmdDelete : dialog.cmdCancel)->click();
        EXPECT_EQ(o.lock, remove);
        EXPECT_EQ(o.backColor, 0);
    }
}

// The page link and the icon link: the page code, the scroll values (a box without a number
// leaves its field), the page window's present scroll values shown.
TEST_F(LinkDialogsTest, LinkDialogsStoreTheirTargets) {
    PageObject link = record(T::HyperLink, QStringLiteral("D0U01L01"));
    link.pointX = 5;
    link.pointY = 6;
    editor::FormHyperLink dialog(link, settings, &page, messages);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    EXPECT_EQ(dialog.textHScrolValue->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.labelHScrollValue->text(), QStringLiteral("40"));
    EXPECT_EQ(dialog.labelVScrollValue->text(), QStringLiteral("70"));
    clickEntry(*dialog.fileSoundFileName, QStringLiteral("D0U01L02.jpg"));
    dialog.textHScrolValue->setText(QStringLiteral("120"));
    // "down" is not a number, so `pointY` keeps its 6 while `pointX` takes the 120 from the other
    // box.
    dialog.textVscrolvalue->setText(QStringLiteral("down"));
    dialog.cmdOK->click();
    EXPECT_EQ(link.text, QStringLiteral("D0U01L02"));
    EXPECT_EQ(link.pointX, 120);
    EXPECT_EQ(link.pointY, 6);

    // In this edition sixteen index icons, "Fehrest1" to "Fehrest16", take the places 19 to 34 of
    // the name list. Without them place 20 is "PrevStep" and place 21 has no name.
    testsupport::editionWith(&core::EditionBehaviour::indexLinkIcons).run();
    EXPECT_EQ(editor::hyperlinkIconNames(true).at(19), QStringLiteral("Fehrest1"));
    EXPECT_EQ(editor::hyperlinkIconNames(true).at(34), QStringLiteral("Fehrest16"));
    EXPECT_EQ(editor::hyperlinkIconNames(false).at(20), QStringLiteral("PrevStep"));
    EXPECT_TRUE(editor::hyperlinkIconNames(false).at(21).isEmpty());
    PageObject iconLink = record(T::HLI, QStringLiteral("old.jpg"));
    iconLink.picID = QStringLiteral("FEHREST3");
    editor::FormHyperlinkIcon icons(iconLink, settings, &page, messages);
    icons.setTag(QStringLiteral("OLD"));
    icons.show();
    // "Fehrest1" is at 19, so "Fehrest3" is at 21. A wrong offset between names and buttons would
    // show here.
    EXPECT_EQ(icons.icons->chosen(), 21);
    // Twelve icons fill a row: button 12 is back at the left margin, 50 pixels below button 0.
    EXPECT_EQ(icons.icons->buttons[12]->y(), icons.icons->buttons[0]->y() + 50);
    EXPECT_EQ(icons.icons->buttons[12]->x(), 10);
    icons.textVscrolvalue->setText(QStringLiteral("300"));
    icons.cmdOK->click();
    // No entry was clicked, so OK keeps the old target, although "old.jpg" is not among the files,
    // and still hands it on to `Text1`.
    EXPECT_EQ(iconLink.text, QStringLiteral("old.jpg"));
    EXPECT_EQ(iconLink.picID, QStringLiteral("Fehrest3"));
    EXPECT_EQ(iconLink.pointY, 300);
    EXPECT_EQ(controls.lastChosen, QStringLiteral("old.jpg"));
}

// The sound link's size boxes: 10 to 39 can be typed, the floor of 4 comes when the box is
// left; "Find" stops on an entry and takes its name; a double click takes an entry.
TEST_F(LinkDialogsTest, SoundLinkSizesAndFind) {
    // The width 2 is below the floor and is shown as 4; the height 20 is shown as it is.
    soundLink = {2, 20};
    PageObject o = record(T::SoundHL, QStringLiteral("a.wav"));
    editor::FormSoundHyperLink dialog(o, settings, &page, messages, soundLink);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    EXPECT_EQ(dialog.textWidth1->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog.textHeight1->text(), QStringLiteral("20"));
    dialog.textWidth1->selectAll();
    // The floor must not be written into the box during typing: the first key "3" would turn into
    // "4" and 30 could not be entered.
    QTest::keyClicks(dialog.textWidth1, QStringLiteral("30"));
    EXPECT_EQ(dialog.textWidth1->text(), QStringLiteral("30"));
    EXPECT_EQ(soundLink.width, 30);
    dialog.textHeight1->selectAll();
    QTest::keyClicks(dialog.textHeight1, QStringLiteral("2"));
    // The stored height is raised to 4 at once while the box still shows "2". The box catches up
    // when editing is finished, a signal emitted by hand here because the focus does not move.
    EXPECT_EQ(soundLink.height, 4);
    emit dialog.textHeight1->editingFinished();
    EXPECT_EQ(dialog.textHeight1->text(), QStringLiteral("4"));
    dialog.textHeight1->selectAll();
    QTest::keyClicks(dialog.textHeight1, QStringLiteral("12"));

    dialog.textSoundFileName->setText(QStringLiteral("W"));
    // The search text "W" is found in all three names regardless of case. Yes passes over "a.wav"
    // and No stops on "B.WAV", hence two questions.
    messages.answers = {core::msgbox::Yes, core::msgbox::No};
    dialog.cmdSearchClick();
    EXPECT_EQ(messages.count(QStringLiteral("Countinue?")), 2);
    EXPECT_EQ(dialog.fileSoundFileName->currentItem()->text(), QStringLiteral("B.WAV"));
    EXPECT_EQ(dialog.textSoundFileName->text(), QStringLiteral("B.WAV"));
    // Without a match no question is asked, so the count stays at 2, and the selected entry stays
    // as well.
    dialog.textSoundFileName->setText(QStringLiteral("nowhere"));
    dialog.cmdSearchClick();
    EXPECT_EQ(messages.count(QStringLiteral("Countinue?")), 2);
    EXPECT_EQ(dialog.fileSoundFileName->currentItem()->text(), QStringLiteral("B.WAV"));
    QListWidgetItem* intro =
        dialog.fileSoundFileName->findItems(QStringLiteral("Intro.wav"), Qt::MatchExactly).front();
    emit dialog.fileSoundFileName->itemDoubleClicked(intro);
    dialog.cmdOK->click();
    EXPECT_EQ(o.text, QStringLiteral("Intro.wav"));
    EXPECT_EQ(soundLink.width, 30);
    EXPECT_EQ(soundLink.height, 12);
    EXPECT_EQ(controls.lastChosen, QStringLiteral("Intro.wav"));
}

// The message text: 1000 characters are stored, 1001 are refused with the message and the
// dialog stays open with nothing written; the check-box name shows with "Invisible".
TEST_F(LinkDialogsTest, MessageTextLimit) {
    for (const int length : {1000, 1001}) {
        SCOPED_TRACE(length);
        PageObject o = record(T::MessageText, QStringLiteral("old"));
        // With -1 in `personajID` the dialog opens with its check box ticked and the name box
        // visible. Unticking hides the name box and stores 0, but the name itself, with its
        // trailing blank, is kept.
        o.personajID = -1;
        o.picmask = QStringLiteral("box1 ");
        const PageObject original = o;
        editor::FormMsgText dialog(o, settings, &page, messages);
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        EXPECT_TRUE(dialog.textCheckboxName->isVisible());
        EXPECT_EQ(dialog.textCheckboxName->text(), QStringLiteral("box1 "));
        dialog.checkVisible->setChecked(false);
        EXPECT_FALSE(dialog.textCheckboxName->isVisible());
        // The text is set in code, so the box does not limit its length; the limit is applied on
        // OK.
        dialog.textBox->setPlainText(QString(length, u'x'));
        dialog.cmdOK->click();
        const bool refused = length > editor::MessageTextLimit;
        EXPECT_EQ(messages.count(editor::messageTooLongText()), refused ? 1 : 0);
        EXPECT_EQ(dialog.isVisible(), refused);
        if (refused) {
            // Compares the whole record, so a field written before the length check would be
            // noticed.
            EXPECT_EQ(o, original);
        } else {
            EXPECT_EQ(o.text.size(), 1000);
            EXPECT_EQ(o.personajID, 0);
            EXPECT_EQ(o.picmask, QStringLiteral("box1 "));
            EXPECT_EQ(o.picID, QStringLiteral("Message"));
        }
        // Each length counts its own messages.
        messages.shown.clear();
    }
}

// A file name that could leave the book folder is refused on OK: a message, the dialog open,
// the record and `Text1` unchanged.
TEST_F(LinkDialogsTest, UnsafeFileNamesAreRefused) {
    using Make = std::function<std::unique_ptr<editor::ObjectDialog>(PageObject&)>;
    // The dialogs have different constructors, so each type comes with a function that builds its
    // dialog over the given record. The loop then needs nothing but the common base class.
    const std::pair<T, Make> dialogs[] = {
        {T::Sound,
         [this](PageObject& o) {
             return std::make_unique<editor::FormSound>(o, settings, &page, messages, silent());
         }},
        {T::Message,
         [this](PageObject& o) { return std::make_unique<editor::FormMsg>(o, settings, &page, messages); }},
        {T::HyperLink,
         [this](PageObject& o) {
             return std::make_unique<editor::FormHyperLink>(o, settings, &page, messages);
         }},
        {T::HLI,
         [this](PageObject& o) {
             return std::make_unique<editor::FormHyperlinkIcon>(o, settings, &page, messages);
         }},
        {T::SoundHL,
         [this](PageObject& o) {
             return std::make_unique<editor::FormSoundHyperLink>(o, settings, &page, messages, soundLink);
         }},
    };
    for (const auto& [type, make] : dialogs) {
        // A parent folder, a backslash, a drive letter and a forward slash: each has to be refused
        // by each of the five dialogs.
        for (const char* name : {"../secret.wav", "sub\\a.wav", "c:a.wav", "x/y.jpg"}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(type)) + " " + name);
            PageObject o = record(type, QStringLiteral("a.wav"));
            const PageObject original = o;
            // A marker that no dialog would write by itself, so any hand-over to `Text1` shows.
            controls.lastChosen = QStringLiteral("before");
            std::unique_ptr<editor::ObjectDialog> dialog = make(o);
            dialog->setTag(QStringLiteral("OLD"));
            dialog->show();
            // The base class does not give access to the boxes and buttons, so they are found by
            // object name. These names have to be the same in all five dialogs.
            dialog->findChild<QLineEdit*>(QStringLiteral("TextSoundFileName"))
                ->setText(QString::fromLatin1(name));
            // Cleared after the dialog is shown, so that the count below covers the OK click
            // alone.
            messages.shown.clear();
            dialog->findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(o, original);
            EXPECT_EQ(controls.lastChosen, QStringLiteral("before"));
        }
    }
}

// The preview plays the chosen range of a generated sound to its end on the real device, heard
// on a private sound server, after the page audio was closed; a sound that cannot be opened
// leaves it silent and says so.
class LinkDialogsPreviewTest : public testsupport::WithPulseServer<LinkDialogsTest> {};

TEST_F(LinkDialogsPreviewTest, ThePreviewPlaysTheRange) {
    workspace.writeFile(QStringLiteral("program/123.TZH/d0/tone.wav"),
                        testsupport::toneWav(platform::WavFormat::pcm(22050, 1, 16), 600));
    PageObject o = record(T::Sound, QStringLiteral("tone.wav"));
    o.backColor = 200;
    o.endPosition = 400;
    // No silent audio is passed here, so the dialog plays through its default device.
    editor::FormSound dialog(o, settings, &page, messages);
    dialog.setTag(QStringLiteral("OLD"));
    dialog.show();
    core::appState().edition.editionId = 1;
    dialog.textEndPos->setText(QStringLiteral("400"));  // loaded from the object; hidden outside 22
    // The spy has to be connected before the click; a `done` sent earlier would be lost and the
    // wait would run out.
    QSignalSpy done(&dialog.preview(), &platform::WaveAudio::done);
    dialog.cmdPlay->click();
    EXPECT_EQ(sounds.calls, QStringList{"closePageAudio"});
    // Playing goes on in the background, so the test waits for the signal before it reads the
    // result and the position.
    ASSERT_TRUE(testsupport::waitFor([&] { return done.count() > 0; }));
    EXPECT_EQ(done.front().front().toInt(), platform::mci::NotifySuccessful);
    // The play has to stop at the end position 400, not at the end of the file; 10 either way
    // allows for the device's timing.
    EXPECT_GE(dialog.preview().position(), 390);
    EXPECT_LE(dialog.preview().position(), 410);

    dialog.textSoundFileName->setText(QStringLiteral("missing.wav"));
    dialog.cmdPlay->click();
    EXPECT_TRUE(dialog.labelTime->text().contains(QStringLiteral("missing.wav")));
    // After a failed start the dialog has to stay usable, so OK must not be left disabled.
    EXPECT_TRUE(dialog.cmdOK->isEnabled());
    // A file named with markup is named as it is written.
    const QString crafted = testsupport::MarkupName + QStringLiteral(".wav");
    // A QLabel detects rich text by default and would swallow the tags in such a name; the
    // expected label shows the name in full.
    dialog.textSoundFileName->setText(crafted);
    dialog.cmdPlay->click();
    EXPECT_EQ(testsupport::labelsShowing(dialog, crafted), QStringList{QStringLiteral("Cannot play ") + crafted});
}

}  // namespace
