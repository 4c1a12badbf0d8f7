#include "player/answers/pageanswers.h"

#include <QDomDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progresswalkers.h"
#include "player/answers/answereditbox.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/navigation/booknavigator.h"
#include "player/window/pagewindowactions.h"
#include "quietparts.h"
#include "skins/button/button.h"
#include "support/bookfixture.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/logcapture.h"
#include "support/silentwaveaudio.h"
#include "support/waiting.h"

namespace {

using coursedata::PageObject;
using coursedata::PageObjectList;
using T = coursedata::PageObjectType;

const QString kRoot = QStringLiteral("<D0Book>");

PageObject answerBox(T type, int left, int top, const QString& text, const QString& exercise,
                     bool ticked = false) {
    PageObject o;
    o.fileType = 3;
    o.type = static_cast<quint8>(type);
    o.left = left;
    o.top = top;
    o.right = left + (type == T::TextBox ? 200 : 12);
    o.bottom = top + (type == T::TextBox ? 20 : 12);
    o.text = text;
    o.picID = exercise;
    o.solid = ticked ? -1 : 0;
    o.font.fontName = QStringLiteral("Arial");
    o.font.fontSize = 10;
    return o;
}

// An exercise page D0U01L02: three text boxes of exercise "<L2><Ex1>" and a group of three check
// boxes "Q1" of "<L2><Ex2>" whose second box is the right one; the learner's progress file has
// both entries.
class PageAnswersTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        core::AppState& s = core::appState();
        s.edition.checkAnswerEnabled = true;
        s.edition.answerColor = 0x800000;
        testsupport::setProgressBook(QStringLiteral("Book1.xml"), kRoot);
        correct = {answerBox(T::TextBox, 40, 30, "Hello, world.//hello world/", "<L2><Ex1>"),
                   answerBox(T::TextBox, 40, 80, "went/gone/", "<L2><Ex1>"),
                   answerBox(T::TextBox, 40, 130, "blank", "<L2><Ex1>"),
                   answerBox(T::CheckBox, 300, 30, "Q1", "<L2><Ex2>"),
                   answerBox(T::CheckBox, 300, 60, "Q1", "<L2><Ex2>", true),
                   answerBox(T::CheckBox, 300, 90, "Q1", "<L2><Ex2>")};
        std::map<QString, QByteArray> pages;
        for (const char* name : {"D0UAAq01", "D0U01L01", "D0U01L02"})
            pages[QString::fromLatin1(name) + QStringLiteral(".jpg")] =
                jpeg(plainPicture(QString::fromLatin1(name)));
        buildBook(pages, {}, {{QStringLiteral("D0U01L02.Can"), correct}});

        coursedata::ProgressFile file(*paths, core::appState().modes);
        progressPath = file.nativePath(s.edition.xmlFileName);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(progressPath).absolutePath()));
        QFile xml(progressPath);
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<D0Book>\n"
            "  <Unit01><L2><Ex1>0,0,0</Ex1><Ex2>0,0,0</Ex2></L2></Unit01>\n</D0Book>\n");
    }
    void TearDown() override {
        form.reset();
        BookFixture::TearDown();
    }

    void openExercisePage() {
        player::FormMainServices services{*paths, *settings, messages, *clips};
        quietparts::skin(services);
        quietparts::audio(services);
        form = std::make_unique<player::FormMain>(services, neighbours.neighbours());
        actions = dynamic_cast<player::PageWindowActions*>(&form->objectActions());
        ASSERT_NE(actions, nullptr);
        form->showForCurrentBook();
        form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    }

    player::PageWindowControls& c() { return form->controls(); }
    const PageObjectList& objects() { return form->context().document.objects(); }
    QString cavPath() const {
        return platform::resolvePath(paths->filePath(QStringLiteral("D0U01L02.Cav"), {.courseData = true}));
    }
    PageObjectList cavRecords() const {
        return coursedata::readPageObjectFile(cavPath()).value_or(PageObjectList());
    }
    QString progressEntry(const QString& entry) {
        QFile file(progressPath);
        file.open(QIODevice::ReadOnly);
        QDomDocument document;
        document.setContent(file.readAll());
        QString value;
        coursedata::msXmlAction(document.childNodes(), kRoot + QStringLiteral("<Unit01><L2>") + entry, value,
                                coursedata::progressaction::GetText);
        return value;
    }
    void clickPage(QPoint at) { QTest::mouseClick(c().pictureMain, Qt::LeftButton, {}, at); }
    // Any pixel of the colour's kind in the back buffer's area.
    bool anyPixel(const QRect& area, bool green) {
        const QImage& buffer = form->display().canvas().pictureTemp();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = buffer.pixelColor(x, y);
                if (green ? (p.green() > 150 && p.red() < 100) : (p.red() > 150 && p.green() < 100))
                    return true;
            }
        return false;
    }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    PageObjectList correct;
    QString progressPath;
    std::unique_ptr<player::FormMain> form;
    player::PageWindowActions* actions = nullptr;
};

TEST_F(PageAnswersTest, TypedAndTickedAnswersAreCheckedMarkedAndCounted) {
    openExercisePage();
    // The learner's answer file was made from the correct answers: empty and unticked.
    PageObjectList cav = cavRecords();
    ASSERT_EQ(cav.size(), 6u);
    EXPECT_EQ(cav[0].text, QString());
    EXPECT_EQ(cav[0].color, 0x800000);
    EXPECT_EQ(cav[4].solid, 0);
    EXPECT_EQ(cav[4].text, QStringLiteral("Q1"));

    // Type into the first box, Tab to the next (reading order), type, Enter.
    clickPage({50, 35});
    ASSERT_TRUE(actions->answers().textBoxOpen());
    EXPECT_TRUE(c().textBox->isVisible());
    QTest::keyClicks(c().textBox, QStringLiteral("hello world"));
    QTest::keyClick(c().textBox, Qt::Key_Tab);
    EXPECT_EQ(actions->answers().activeTextBoxIndex(), 1);
    QTest::keyClicks(c().textBox, QStringLiteral("going"));
    QTest::keyClick(c().textBox, Qt::Key_Return);
    EXPECT_FALSE(actions->answers().textBoxOpen());
    EXPECT_FALSE(c().textBox->isVisible());
    // Tick the group's right box.
    clickPage({305, 65});

    cav = cavRecords();
    ASSERT_EQ(cav.size(), 6u);
    EXPECT_EQ(cav[0].text, QStringLiteral("hello world"));
    EXPECT_EQ(cav[1].text, QStringLiteral("going"));
    EXPECT_EQ(cav[2].text, QString());
    EXPECT_EQ((std::vector<int>{cav[3].solid, cav[4].solid, cav[5].solid}), (std::vector<int>{0, -1, 0}));

    // Check Answers down: the correct answers are shown and the page is checked.
    ASSERT_FALSE(c().checkCorrectAnswer->isHidden());
    QTest::mouseClick(c().checkCorrectAnswer, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(c().checkCorrectAnswer->isButtonDown());
    EXPECT_EQ(form->context().document.fileKinds()[1], 3);
    EXPECT_EQ(progressEntry(QStringLiteral("<Ex1>")), QStringLiteral("2,1,0"));
    EXPECT_EQ(progressEntry(QStringLiteral("<Ex2>")), QStringLiteral("1,0,0"));
    // Ticks and crosses left of the boxes (the library has no mark pictures: the symbol font).
    EXPECT_TRUE(anyPixel(QRect(20, 30, 20, 30), true));
    EXPECT_TRUE(anyPixel(QRect(20, 80, 20, 30), false));
    EXPECT_TRUE(anyPixel(QRect(280, 30, 20, 60), true));
    // The check leaves the learner's file as it was.
    EXPECT_EQ(cavRecords(), cav);

    // While the answers are shown the learner can neither type nor tick.
    clickPage({50, 85});
    EXPECT_FALSE(actions->answers().textBoxOpen());
    // Hovering over a text box shows its correct answer.
    QTest::mouseMove(c().pictureMain, QPoint(60, 85));
    EXPECT_TRUE(c().labelMeaning->isVisible());
    EXPECT_EQ(c().labelMeaning->text(), QStringLiteral("went/gone/"));

    // Check Answers up: the learner's objects come back.
    QTest::mouseClick(c().checkCorrectAnswer, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(c().checkCorrectAnswer->isButtonDown());
    EXPECT_EQ(form->context().document.fileKinds()[1], 2);
}

TEST_F(PageAnswersTest, AnAnswerTooLongForItsRecordIsRefusedAsItIsTyped) {
    openExercisePage();
    clickPage({50, 35});
    ASSERT_TRUE(actions->answers().textBoxOpen());
    const QString full(player::AnswerEditBox::MaxAnswerLength, u'a');
    c().textBox->setPlainText(full);
    QTest::keyClick(c().textBox, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(c().textBox, QStringLiteral("bc"));
    EXPECT_EQ(c().textBox->toPlainText(), full);
    QTest::keyClick(c().textBox, Qt::Key_Return);
    EXPECT_EQ(cavRecords()[0].text, full);
}

// Scores that cannot be saved are told once, in the program's box, with the file that could not
// be written; the progress file stays as it was.
TEST_F(PageAnswersTest, ScoresThatCannotBeSavedAreToldOnce) {
    // Each load of the progress refreshes its backup copy first: a folder stands in its place.
    const QString backup = QFileInfo(progressPath).absolutePath() + QStringLiteral("/Book1_Back.xml");
    ASSERT_TRUE(QDir().mkpath(backup));
    const auto progressBytes = [this] {
        QFile progress(progressPath);
        return progress.open(QIODevice::ReadOnly) ? progress.readAll() : QByteArray();
    };
    const QByteArray before = progressBytes();
    openExercisePage();
    clickPage({50, 35});
    QTest::keyClicks(c().textBox, QStringLiteral("hello world"));
    QTest::keyClick(c().textBox, Qt::Key_Return);
    messages.shown.clear();

    QTest::mouseClick(c().checkCorrectAnswer, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(c().checkCorrectAnswer->isButtonDown());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].plain);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Your progress could not be saved.")));
    EXPECT_TRUE(messages.shown[0].text.contains(backup)) << messages.shown[0].text.toStdString();
    EXPECT_EQ(progressEntry(QStringLiteral("<Ex1>")), QStringLiteral("0,0,0"));
    EXPECT_EQ(progressBytes(), before);
}

// The letters of a text on a plain back colour: every pixel of `area` that differs clearly from
// the area's bottom-right pixel (the back colour), as a rectangle relative to the area.
QRect letters(const QImage& image, const QRect& area) {
    const QColor back = image.pixelColor(area.bottomRight());
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            const int distance = std::abs(p.red() - back.red()) + std::abs(p.green() - back.green()) +
                                 std::abs(p.blue() - back.blue());
            if (distance > 160)
                found |= QRect(x - area.left(), y - area.top(), 1, 1);
        }
    return found;
}

// The typed answer stands where the page draws it once it is stored: at the box's top, placed
// by the box's alignment, from its left edge, inside its frame; the edit box has no scroll
// bars, however much is typed.
TEST_F(PageAnswersTest, TheTypedAnswerStandsWhereThePageDrawsIt) {
    struct Case {
        const char* name;
        qint16 alignment;
        qint16 multiLine;
    };
    const Case cases[] = {{"left", 0, 0}, {"right", 1, 0}, {"centre", 2, 0}, {"multi-line, right", 1, -1}};
    openExercisePage();
    int index = -1;
    for (int i = 0; i < static_cast<int>(objects().size()) && index < 0; ++i)
        if (objects()[i].isType(T::TextBox) && objects()[i].fileType == 4)
            index = i;
    ASSERT_GE(index, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->context().document.changeObject(index, [&c](PageObject& box) {
            box.personajID = c.alignment;
            box.solid = c.multiLine;
            box.backColor = 0xFFFFFF;
            box.text.clear();
            box.bottom = box.top + 26;  // room for one line and a little more
        });
        const PageObject box = objects()[index];
        const QRect area(box.left, box.top, box.right - box.left, box.bottom - box.top);
        clickPage(area.topLeft() + QPoint(10, 5));
        ASSERT_TRUE(actions->answers().textBoxOpen());
        QPlainTextEdit* edit = this->c().textBox;
        // Within the frame the page draws round the box (one pixel outside it).
        EXPECT_EQ(edit->geometry(), area);
        QTest::keyClicks(edit, QStringLiteral("Hello"));
        edit->setCursorWidth(0);  // the caret is no letter
        const QRect typed = letters(edit->grab().toImage(), QRect(QPoint(0, 0), area.size()));
        edit->setCursorWidth(1);
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_FALSE(actions->answers().textBoxOpen());
        const QRect drawn = letters(form->display().canvas().pictureTemp(), area);
        ASSERT_FALSE(typed.isEmpty());
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_NEAR(typed.left(), drawn.left(), 1);
        EXPECT_NEAR(typed.right(), drawn.right(), 1);
        EXPECT_NEAR(typed.top(), drawn.top(), 1);
        EXPECT_NEAR(typed.bottom(), drawn.bottom(), 1);
        // The alignment field places it: at the left edge, flush right, or in the middle.
        const int leftRoom = drawn.left();
        const int rightRoom = area.width() - 1 - drawn.right();
        if (c.alignment == 0)
            EXPECT_LE(leftRoom, 2);
        else if (c.alignment == 1)
            EXPECT_LE(rightRoom, 2);
        else
            EXPECT_NEAR(leftRoom, rightRoom, 2);
        EXPECT_LE(drawn.top(), 4);  // the first line from the box's top

        // Far more than the box holds: still no scroll bar, and the frame stays where it was.
        clickPage(area.topLeft() + QPoint(10, 5));
        QTest::keyClicks(edit, QString(60, u'W'));
        testsupport::runEventsFor(50);  // the scroll area lays its bars out after the events
        EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
        EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());
        EXPECT_EQ(edit->geometry(), area);
        QTest::keyClick(edit, Qt::Key_Return);
    }
}

// A page visited for the first time has no answer file yet: the page window makes it, and
// neither the page's files nor its answers have anything to report.
TEST_F(PageAnswersTest, TheFirstVisitOfAnExercisePageLogsNothing) {
    player::FormMainServices services{*paths, *settings, messages, *clips};
    quietparts::skin(services);
    quietparts::audio(services);
    form = std::make_unique<player::FormMain>(services, neighbours.neighbours());
    form->showForCurrentBook();
    ASSERT_FALSE(QFileInfo::exists(cavPath()));
    testsupport::LogCapture log;
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    EXPECT_EQ(cavRecords().size(), 6u);
    const QStringList reported =
        log.lines().filter(QRegularExpression(QStringLiteral("^courseplayer\\.(coursedata|player):")));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u'\n').toStdString();
}

TEST_F(PageAnswersTest, LeavingThePageStoresTheOpenBox) {
    openExercisePage();
    clickPage({50, 135});
    QTest::keyClicks(c().textBox, QStringLiteral("  spaced  "));
    form->navigator().cmdPageNumberClick(0);  // the page button of D0U01L01
    EXPECT_EQ(form->context().currentPageCode, QStringLiteral("D0U01L01"));
    EXPECT_FALSE(actions->answers().textBoxOpen());
    EXPECT_EQ(cavRecords()[2].text, QStringLiteral("spaced"));
}

}  // namespace

namespace {

// A page change that did not store the open box (a link's jump) reads another page: the box
// belonged to an object that is gone, so it closes and its text goes nowhere, neither into
// the other page's objects nor into its answers.
TEST_F(PageAnswersTest, AnotherPageReadClosesABoxLeftOpenWithoutStoringIt) {
    openExercisePage();
    clickPage({50, 135});
    QTest::keyClicks(c().textBox, QStringLiteral("lost"));
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    EXPECT_FALSE(actions->answers().textBoxOpen());
    for (const PageObject& object : objects())
        EXPECT_NE(coursedata::trimmedFieldText(object.text), QStringLiteral("lost"));
    for (const PageObject& record : cavRecords())
        EXPECT_NE(coursedata::trimmedFieldText(record.text), QStringLiteral("lost"));
}

}  // namespace
