// The learner's tools on the demo course in the real program: a memo placed with the tool bar's
// Memo tool shows on the page as the icon its window chose, and a right click on it opens the
// memo again with its text, where another icon can be chosen; the contact details window shows
// the page window's background behind its fields, where every caption reads; the recording
// window's time stands on plain ground, clear of the window's title.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "editor/dialogs/formmemo.h"
#include "learners/details/formsendinfo.h"
#include "learners/progress/progresswindowskin.h"
#include "learners/window/learnerwindows.h"
#include "pagerun.h"
#include "platform/winlib/resourcelibrary.h"
#include "speech/recording/formrec.h"
#include "support/contrast.h"
#include "support/logcapture.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectType;

const QString kMemoText = QStringLiteral("Ask the teacher about \"Nice to meet you\".");

// Pixels of the page surface inside `box` that are not the page's white.
int markedIn(const PageRun& run, const QRect& box) {
    int marked = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            marked += run.pixel({x, y}) != qRgb(255, 255, 255) ? 1 : 0;
    return marked;
}

TEST(DemoLearnerTools, AMemoShowsAsItsIconAndOpensAgain) {
    QLoggingCategory::setFilterRules(QStringLiteral("courseplayer.skins.debug=true"));
    testsupport::LogCapture log;
    DemoRun run;
    PageRun learner(run, PageRun::Learner);
    ASSERT_NE(learner.page, nullptr) << learner.complaints().join(u'|').toStdString();
    EXPECT_FALSE(core::appState().modes.designMode);

    // The Memo tool, a press on a free part of the page, the text, OK.
    const QPoint at(300, 460);
    ASSERT_EQ(markedIn(learner, QRect(at, QSize(22, 22))), 0);
    int memoWindows = 0;
    learner.answerDialogs([&](QDialog& dialog) {
        auto* memo = qobject_cast<editor::FormMemo*>(&dialog);
        ASSERT_NE(memo, nullptr);
        ++memoWindows;
        // Its four icons wear their pictures.
        for (const skins::Button* icon : memo->buttonMyIcon) {
            ASSERT_NE(icon, nullptr);
            EXPECT_FALSE(icon->picture().isNull());
        }
        memo->textMemo->setPlainText(kMemoText);
        memo->myButtonsClickAt(0);
    });
    learner.placeMemo(at);
    EXPECT_EQ(memoWindows, 1);
    const PageObject placed = learner.objects().back();
    ASSERT_TRUE(placed.isType(PageObjectType::Memo));
    EXPECT_EQ(coursedata::trimmedFieldText(placed.text), kMemoText);
    // The painter sized it to its icon and drew the icon where it was placed.
    const QRect memo = rectOf(placed);
    EXPECT_EQ(memo.topLeft(), at);
    EXPECT_GE(memo.width(), 16);
    EXPECT_GE(memo.height(), 16);
    EXPECT_GT(markedIn(learner, memo), memo.width() * memo.height() / 10);

    // A right click on it opens it again, with its text; the red icon is chosen this time.
    QString shownText;
    learner.answerDialogs([&](QDialog& dialog) {
        auto* again = qobject_cast<editor::FormMemo*>(&dialog);
        ASSERT_NE(again, nullptr);
        ++memoWindows;
        shownText = again->textMemo->toPlainText();
        again->buttonMyIconClick(1);
        again->myButtonsClickAt(0);
    });
    learner.press(memo.center(), Qt::RightButton);
    learner.send(QEvent::MouseButtonRelease, memo.center(), Qt::RightButton, Qt::NoButton, {});
    EXPECT_EQ(memoWindows, 2);
    EXPECT_EQ(shownText, kMemoText);
    const PageObject edited = learner.objects().back();
    EXPECT_EQ(coursedata::trimmedFieldText(edited.picID).toUpper(), editor::FormMemo::iconStem(1).toUpper() + "UP");
    EXPECT_EQ(rectOf(edited).topLeft(), at);

    // The demo's skin held every picture of the memo's window and icon.
    EXPECT_TRUE(log.lines().filter(QStringLiteral("No skin picture \"Memo")).isEmpty())
        << log.lines().join(u'\n').toStdString();
    QLoggingCategory::setFilterRules(QString());
}

// A memo placed after the learner ticked an exercise's check box: the box became the page's
// current object, whose fields the memo window is handed (a check box's group count among
// them, which a picture object reads as the name of its mask picture). The memo shows as its
// icon all the same, on the page and after leaving the page and coming back; Esc closes the
// memo window as its Cancel does, which places no memo.
TEST(DemoLearnerTools, AMemoPlacedAfterACheckBoxWasTickedShowsAsItsIcon) {
    QLoggingCategory::setFilterRules(QStringLiteral("courseplayer.skins.debug=true"));
    testsupport::LogCapture log;
    DemoRun run;
    PageRun learner(run, PageRun::Learner);
    ASSERT_NE(learner.page, nullptr) << learner.complaints().join(u'|').toStdString();
    learner.page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01W01"), 0, 0, true);
    const PageObject* box = nullptr;
    for (const PageObject& o : learner.objects())
        if (o.isType(PageObjectType::CheckBox) && !coursedata::trimmedFieldText(o.picmask).isEmpty())
            box = box != nullptr ? box : &o;
    ASSERT_NE(box, nullptr);
    learner.click(rectOf(*box).center());
    ASSERT_FALSE(coursedata::trimmedFieldText(learner.page->context().currentObject.picmask).isEmpty());

    // Esc in the memo window of a new memo: no memo.
    const int before = static_cast<int>(learner.objects().size());
    learner.answerDialogs([](QDialog& dialog) {
        auto* memo = qobject_cast<editor::FormMemo*>(&dialog);
        ASSERT_NE(memo, nullptr);
        QTest::keyClick(memo->textMemo, Qt::Key_Escape);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "Esc left the memo window open";
            memo->myButtonsClickAt(1);
        }
    });
    // A white spot of the page, clear of its objects.
    QPoint at;
    for (int y = 600; y > 100 && at.isNull(); y -= 30)
        for (int x = 700; x > 100 && at.isNull(); x -= 30) {
            const QRect spot(QPoint(x, y), QSize(22, 22));
            bool clear = markedIn(learner, spot.adjusted(-4, -4, 4, 4)) == 0;
            for (const PageObject& o : learner.objects())
                clear = clear && !rectOf(o).intersects(spot.adjusted(-4, -4, 4, 4));
            if (clear)
                at = spot.topLeft();
        }
    ASSERT_FALSE(at.isNull());
    learner.placeMemo(at);
    EXPECT_EQ(static_cast<int>(learner.objects().size()), before);

    learner.answerDialogs([](QDialog& dialog) {
        auto* memo = qobject_cast<editor::FormMemo*>(&dialog);
        ASSERT_NE(memo, nullptr);
        memo->textMemo->setPlainText(kMemoText);
        memo->myButtonsClickAt(0);
    });
    learner.placeMemo(at);
    ASSERT_EQ(static_cast<int>(learner.objects().size()), before + 1);
    const PageObject placed = learner.objects().back();
    ASSERT_TRUE(placed.isType(PageObjectType::Memo));
    const QRect memo = rectOf(placed);
    EXPECT_EQ(memo.topLeft(), at);
    EXPECT_GT(markedIn(learner, memo), memo.width() * memo.height() / 10);

    // Away and back: the page drawn anew from the learner's file shows it too.
    learner.page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    learner.page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01W01"), 0, 0, true);
    EXPECT_GT(markedIn(learner, memo), memo.width() * memo.height() / 10);
    EXPECT_TRUE(log.lines().filter(QStringLiteral("No skin picture")).isEmpty())
        << log.lines().join(u'\n').toStdString();
    QLoggingCategory::setFilterRules(QString());
}

// The contact details window over the page window: its box behind the fields shows the top
// left of the page window's background, and no caption of the window has anything of that
// picture behind its text but one plain colour it reads on.
TEST(DemoLearnerTools, TheContactDetailsCaptionsReadOnThePageBackgroundBehindThem) {
    DemoRun run;
    PageRun learner(run, PageRun::Learner);
    ASSERT_NE(learner.page, nullptr) << learner.complaints().join(u'|').toStdString();
    const QImage background = core::appState().edition.resourceDllHandle->picture(
        QLatin1String(learners::SendInfoPicture));
    ASSERT_FALSE(background.isNull());
    int captions = 0;
    learner.program().learnerWindows().setShownHook([&](QWidget& window) {
        auto* details = qobject_cast<learners::FormSendInfo*>(&window);
        ASSERT_NE(details, nullptr);
        const QRect box = learners::FormSendInfo::PictureInfoPlace;
        const QImage shown = details->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Between two fields, the picture as it is.
        const QPoint between = details->textFamily()->geometry().topRight() + QPoint(-10, -3);
        EXPECT_EQ(shown.pixel(between), background.pixel(between - box.topLeft()));
        for (const QLabel* label : details->findChildren<QLabel*>()) {
            if (!label->text().endsWith(u':'))
                continue;
            SCOPED_TRACE(label->text().toStdString());
            ++captions;
            const QFontMetrics metrics(label->font());
            const QRect text = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                                   QSize(metrics.horizontalAdvance(label->text()), metrics.height()),
                                                   label->geometry());
            ASSERT_TRUE(box.contains(text));
            const QRect behind = text.translated(-box.topLeft());
            const QRgb ground = background.pixel(behind.topLeft());
            int others = 0;
            for (int y = behind.top(); y <= behind.bottom(); ++y)
                for (int x = behind.left(); x <= behind.right(); ++x)
                    others += background.pixel(x, y) != ground ? 1 : 0;
            EXPECT_EQ(others, 0);
            EXPECT_GE(testsupport::contrastRatio(label->palette().color(QPalette::WindowText), QColor(ground)),
                      testsupport::ReadableTextContrast);
        }
        details->cmdCancelClick();
    });
    clickButton(learner.page->controls().buttonControl.at(4));
    EXPECT_EQ(captions, 6);
}

// The recording window of the Record object on Unit 1 · Activities, opened by a right click:
// round its time, 8 pixels on every side, the window's background is one plain colour the time
// reads on, so that the title drawn in the background keeps clear of it.
TEST(DemoLearnerTools, TheRecordingWindowsTimeStandsClearOfItsTitle) {
    DemoRun run;
    PageRun learner(run, PageRun::Learner);
    ASSERT_NE(learner.page, nullptr) << learner.complaints().join(u'|').toStdString();
    learner.page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01A01"), 0, 0, true);
    const PageObject* record = firstOfType(learner.objects(), PageObjectType::Record);
    ASSERT_NE(record, nullptr);
    const QImage background = core::appState().edition.resourceDllHandle->picture(
        QStringLiteral("MainForm_Tools_SoundRecord_BackGround"));
    ASSERT_FALSE(background.isNull());
    int windows = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = visibleWindow<speech::FormRec>("FormRec");
        if (window == nullptr)
            return;
        poll.stop();
        ++windows;
        const QLabel* time = window->label1();
        const QRect around = time->geometry().adjusted(-8, -8, 8, 8);
        EXPECT_TRUE(background.rect().contains(around));
        const QRgb ground = background.pixel(around.topLeft());
        int others = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                others += background.pixel(x, y) != ground ? 1 : 0;
        EXPECT_EQ(others, 0);
        EXPECT_GE(testsupport::contrastRatio(time->palette().color(QPalette::WindowText), QColor(ground)),
                  testsupport::ReadableTextContrast);
        window->controller().myButtonsClick(speech::Cancel);
    });
    poll.start(20);
    learner.press(rectOf(*record).center(), Qt::RightButton);
    learner.send(QEvent::MouseButtonRelease, rectOf(*record).center(), Qt::RightButton, Qt::NoButton, {});
    EXPECT_TRUE(testsupport::waitFor([&] { return windows == 1 && visibleWindow<QWidget>("FormRec") == nullptr; }));
}

}  // namespace
