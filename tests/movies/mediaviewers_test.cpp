/*
 * Checks the windows that show help pictures, help films, Flash notices, local pages and the flip
 * album, along with the rules that name a help film and label its time. The window tests mostly
 * share a fixture that points the program folder at a temporary workspace and supplies fakes for
 * the player, the message boxes and the neighbours. Program state and files have to be in place
 * before a window is built or opened. Windows opened through the viewers object are reached by a
 * hook, which inspects the window and closes it; the test then reads what the hook copied out.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "desktop/browser/webbrowser.h"
#include "movies/flip/formflip.h"
#include "movies/viewers/formhelp.h"
#include "movies/viewers/formhelpmovie.h"
#include "movies/viewers/formlocalpage.h"
#include "movies/viewers/helpviewerrules.h"
#include "movies/viewers/mediaviewerwindows.h"
#include "movies/viewers/formflashplayer.h"
#include "movies/viewers/noticewindows.h"
#include "platform/media/clipplayer.h"
#include "platform/media/waveoutvolume.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "support/fakemediaplayer.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/fixturelibrary.h"
#include "support/programstatefixture.h"
#include "support/silentwaveaudio.h"
#include "support/waiting.h"

namespace {

TEST(HelpMovieNameTest, ChoosesTheMovieByEdition) {
    struct Row {
        const char* what;
        movies::HelpMovieEdition edition;
        bool packMovieExists;
        QString expected;
    };
    QTemporaryDir folder;
    const QString packMovie = folder.filePath(QStringLiteral("Help106.wmv"));
    const Row rows[] = {
        {"caller's file",
         {28, QString(), core::HelpMovieSource::CallersFile, QStringLiteral("/p/"),
          QStringLiteral("/x/Tour.avi")},
         false,
         QStringLiteral("/x/Tour.avi")},
        {"program folder",
         {16, QStringLiteral("3"), core::HelpMovieSource::ProgramFolderAvi, QStringLiteral("/p/"), QString()},
         false,
         QStringLiteral("/p/Help/HelpMovie/Help163.avi")},
        {"product line, pack movie",
         {10, QStringLiteral("6"), core::HelpMovieSource::ProductLineWmv, QString(), QString()},
         true,
         packMovie},
        {"product line, shared movie",
         {10, QStringLiteral("6"), core::HelpMovieSource::ProductLineWmv, QString(), QString()},
         false,
         QStringLiteral("MPG|1|Help10.wmv")},
        {"other edition",
         {5, QString(), core::HelpMovieSource::CourseDataAvi, QString(), QString()},
         false,
         QStringLiteral("AVI|0|Help5.avi")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The row for the shared film follows the one that creates the pack film; without this
        // removal it would find that file and get the wrong answer.
        QFile::remove(packMovie);
        if (row.packMovieExists) {
            QFile file(packMovie);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The lookup passed in answers with a text that records the folder kind, the mode and the
        // name asked for, so "MPG|1|Help10.wmv" shows that the shared film was requested with mode
        // 1. The pack film asked for with mode 0 gets a real path instead, because its presence on
        // disk decides the choice.
        const QString got = movies::helpMovieFile(row.edition, [&](const QString& name, qint16 mode) {
            if (name == QStringLiteral("Help106.wmv") && mode == 0)
                return packMovie;
            return (name.endsWith(QStringLiteral(".avi")) ? QStringLiteral("AVI|") : QStringLiteral("MPG|")) +
                   QString::number(mode) + u'|' + name;
        });
        EXPECT_EQ(got, row.expected);
    }
}

// Seconds are padded to two digits and the fraction is not shown: 750 is 12 * 60 + 30, hence "
// 12:30". The scroll range is the picture's height less the visible height, 1000 - 400 = 600, and
// stays at 0 when the picture is the smaller one.
TEST(HelpMovieNameTest, TimeLabelAndHelpPictureRange) {
    EXPECT_EQ(movies::helpMovieTimeLabel(7.4), QStringLiteral(" 0:07"));
    EXPECT_EQ(movies::helpMovieTimeLabel(750.0), QStringLiteral(" 12:30"));
    EXPECT_EQ(movies::helpPictureScrollMax(300, 400), 0);
    EXPECT_EQ(movies::helpPictureScrollMax(1000, 400), 600);
}

class MediaViewersTest : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        // With the workspace as program folder, a file a test writes there, such as flip.wav, is
        // found as the program's own.
        core::appState().paths.programFolder = workspace.folderText();
    }
    // Gathers what the viewers need. The player factory captures the fixture, so the services must
    // not be used after the test ends. Without an argument the function for opening addresses is
    // empty.
    movies::MediaViewerServices services(std::function<bool(const QUrl&)> openUrl = {}) {
        return {*paths,
                messages,
                volume,
                clips,
                neighbours,
                [this] {
                    // Ownership goes to the caller; the fixture keeps a plain pointer so that a
                    // test can steer the player from outside.
                    auto player = std::make_unique<testsupport::FakeMediaPlayer>();
                    lastPlayer = player.get();
                    return player;
                },
                std::move(openUrl),
                {}};
    }
    testsupport::FakeMessageBoxes messages;
    platform::WaveOutVolume volume;
    platform::ClipPlayer clips{std::make_unique<testsupport::SilentWaveAudio>()};
    testsupport::FakeNeighbours neighbours;
    // Points at the player made last and is valid only while its window lives. The help movie
    // window creates its player on construction, so a test can set length or refusal between
    // building the window and calling load().
    testsupport::FakeMediaPlayer* lastPlayer = nullptr;
};

// The picture help shows its picture from the scroll value; the wheel and a drag move it within
// the range, and the name is used once.
TEST_F(MediaViewersTest, PictureHelpScrollsItsPicture) {
    testsupport::FixtureLibrary library;
    library.addPicture(QStringLiteral("Help_BackGround"),
                       testsupport::solidImage(400, 300, qRgb(200, 200, 200)));
    // Red down to row 499 and blue from row 500 on, so one pixel tells which part of the picture
    // is in view.
    QImage tall(300, 1000, QImage::Format_RGB32);
    tall.fill(Qt::red);
    for (int y = 500; y < 1000; ++y)
        for (int x = 0; x < 300; ++x)
            tall.setPixel(x, y, qRgb(0, 0, 255));
    library.addPicture(QStringLiteral("Documnet"), tall);
    core::appState().edition.resourceDllHandle = library.open(workspace.filePath(QStringLiteral("Res.dll")));
    ASSERT_NE(core::appState().edition.resourceDllHandle, nullptr);

    QString name = QStringLiteral("Documnet");
    // The constructor takes the name by reference and empties it, which is how a second window
    // opened with the same variable comes up without a picture.
    movies::FormHelp window(name);
    EXPECT_TRUE(name.isEmpty());
    window.show();
    const int viewport = window.pictureMain().height();
    EXPECT_EQ(window.vScroll1().max(), 1000 - viewport);
    EXPECT_EQ(window.pictureMain().grab().toImage().pixel(5, 5), qRgb(255, 0, 0));

    // One notch down adds 50. The two notches up that follow would lead to -50, so they also check
    // the lower limit.
    window.mouseWheel(-1);
    EXPECT_EQ(window.scrollValue(), 50);
    window.mouseWheel(1);
    window.mouseWheel(1);
    EXPECT_EQ(window.scrollValue(), 0);
    // Dragging the pointer up moves the picture up with it, so the scroll value grows by the
    // distance dragged, viewport - 1.
    QTest::mousePress(&window.pictureMain(), Qt::LeftButton, {}, QPoint(10, viewport - 1));
    QTest::mouseMove(&window.pictureMain(), QPoint(10, 0));
    QTest::mouseRelease(&window.pictureMain(), Qt::LeftButton, {}, QPoint(10, 0));
    EXPECT_EQ(window.scrollValue(), viewport - 1);
    // Forty notches ask for 2000 more, past the end of a picture 1000 high. The value stops at the
    // maximum, where the bottom line of the view shows row 999, a blue one.
    for (int i = 0; i < 40; ++i)
        window.mouseWheel(-1);
    EXPECT_EQ(window.scrollValue(), window.vScroll1().max());
    EXPECT_EQ(window.pictureMain().grab().toImage().pixel(5, viewport - 1), qRgb(0, 0, 255));

    movies::FormHelp second(name);
    EXPECT_TRUE(second.helpPicture().isNull());
    EXPECT_EQ(second.vScroll1().max(), 0);
}

// Where a film cannot play, the notice says why and names the film.
TEST(FlashNoticeTest, SaysWhyAndNamesTheFilm) {
    struct Row {
        movies::FlashLack lack;
        const char* firstLine;
    };
    const Row rows[] = {
        {movies::FlashLack::PlayerFiles, "Flash films cannot be played on this system:"},
        {movies::FlashLack::Engine, "Flash films cannot be played on this system:"},
        {movies::FlashLack::Film, "The Flash film cannot be found."},
    };
    for (const Row& row : rows) {
        // The path mixes both kinds of separator on purpose: the film's name starts after the last
        // of either.
        const QString text = movies::FormFlashPlayer::noticeText(QStringLiteral("C:\\disc\\Swf/Intro.swf"), row.lack);
        EXPECT_EQ(text.section(u'\n', 0, 0), QLatin1String(row.firstLine));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nIntro.swf"))) << qPrintable(text);
    }
}

TEST_F(MediaViewersTest, FlashNoticeNamesTheFilmAndClosesOnEsc) {
    movies::FormFlashPlayer window(QStringLiteral("C:\\disc\\123.tzh\\Swf\\Intro.swf"));
    auto* notice = qobject_cast<QLabel*>(&window.shockwaveFlash1());
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(window.lack(), movies::FlashLack::None);
    // The reason depends on the machine running the test, so it is taken from the window. The bare
    // file name gives the same text as the full path, since only the name appears in the notice.
    EXPECT_EQ(notice->text(), movies::FormFlashPlayer::noticeText(QStringLiteral("Intro.swf"), window.lack()));
    window.show();
    EXPECT_EQ(window.shockwaveFlash1().geometry(), window.rect());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Shown again because the Esc key has hidden it; a left click has to close it too.
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MediaViewersTest, AFailedWebLinkIsSaid) {
    QList<QUrl> asked;
    bool answer = false;
    // The opener captures the answer by reference, so the same viewers object meets a failing
    // desktop first and a working one later.
    movies::MediaViewerWindows viewers(services([&](const QUrl& url) {
        asked.append(url);
        return answer;
    }));
    viewers.navigateToUrl(QStringLiteral("http://partner.example/a"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QUrl(QStringLiteral("http://partner.example/a")));
    EXPECT_EQ(messages.count(QStringLiteral("The web address cannot be opened:\r\nhttp://partner.example/a")),
              1);

    answer = true;
    const QString page = workspace.writeFile(QStringLiteral("Help/Page.htm"), "<html/>");
    // The address differs from the file in case and uses a backslash, yet the opener receives the
    // URL of the file as it is really spelled.
    viewers.navigateToUrl(workspace.folderText() + QStringLiteral("help\\PAGE.htm"));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1], QUrl::fromLocalFile(page));
    // Still the one message from the failed link; a page that opens adds none.
    EXPECT_EQ(messages.shown.size(), 1u);
}

// A page of this machine that the desktop cannot open (no browser) is shown in the program:
// the window bears the page's title and shows its text; no message names its file.
TEST_F(MediaViewersTest, ALocalPageWithoutABrowserIsShownInTheProgram) {
    movies::MediaViewerWindows viewers(services([](const QUrl&) { return false; }));
    const QString page = workspace.writeFile(
        QStringLiteral("temp/Settings.htm"),
        "<html><head><meta "
        "charset=\"utf-8\"><title>Settings</title></head><body><h2>Sound</h2></body></html>");
    QString title;
    QString text;
    // The hook runs before navigateToUrl() returns and closes the window itself, so title and text
    // are copied out first. A failing ASSERT_NE leaves only the lambda, not the test.
    viewers.setShownHook([&](QWidget& window) {
        auto* shown = qobject_cast<movies::FormLocalPage*>(&window);
        ASSERT_NE(shown, nullptr);
        title = shown->windowTitle();
        text = shown->webBrowser().toPlainText();
        shown->reject();
    });
    viewers.navigateToUrl(QUrl::fromLocalFile(page).toString());
    EXPECT_EQ(title, QStringLiteral("Settings"));
    EXPECT_TRUE(text.contains(QStringLiteral("Sound"))) << text.toStdString();
    EXPECT_TRUE(messages.shown.empty());

    // A page that is not there is still said.
    viewers.navigateToUrl(
        QUrl::fromLocalFile(workspace.filePath(QStringLiteral("temp/Gone.htm"))).toString());
    EXPECT_EQ(messages.shown.size(), 1u);
}

// A missing help movie is said and no window waits for it; an open one plays with its bar.
TEST_F(MediaViewersTest, HelpMovieSaysWhenThereIsNoneAndDrivesItsBar) {
    movies::MediaViewerServices s = services();
    {
        movies::FormHelpMovie window(s, QString());
        EXPECT_FALSE(window.load());
        EXPECT_EQ(messages.count(QStringLiteral("This course has no help movie.")), 1);
    }
    movies::FormHelpMovie window(s, QStringLiteral("/films/Help10.wmv"));
    // Set before load(), which takes the bar's range from the film's length, one step a second.
    lastPlayer->length = 90.0;
    ASSERT_TRUE(window.load());
    EXPECT_EQ(window.hScrollMovie().max(), 90);
    EXPECT_TRUE(window.timerOn());
    lastPlayer->position = 75.0;
    // Calling the tick directly avoids waiting for the timer: position 75 gives the label " 1:15"
    // and the bar value 75.
    window.timerMovieTick();
    EXPECT_EQ(window.textPos().text(), QStringLiteral(" 1:15"));
    EXPECT_EQ(window.hScrollMovie().value(), 75);

    window.myAudioButtonsClick(1);
    EXPECT_EQ(lastPlayer->playState(), platform::wmp::PlayStatePaused);
    EXPECT_FALSE(window.timerOn());
    // Stopping puts the bar back to 1, not 0.
    window.myAudioButtonsClick(2);
    EXPECT_EQ(lastPlayer->playState(), platform::wmp::PlayStateStopped);
    EXPECT_EQ(window.hScrollMovie().value(), 1);
    window.myAudioButtonsClick(1);  // stopped: pause only shows the stop button pressed
    EXPECT_EQ(lastPlayer->playState(), platform::wmp::PlayStateStopped);

    window.volume().setValue(1000);
    EXPECT_EQ(volume.getWaveOutVolume(), 1000);
}

// The help movie's volume slider shows the learner's volume and leaves it as it was, also when
// there is no movie to open (the start page's "Help" on a course without one): the slider's
// range and start, set up on the way, set nothing.
TEST_F(MediaViewersTest, TheHelpMoviesVolumeSliderKeepsTheLearnersVolume) {
    movies::MediaViewerServices s = services();
    for (const QString& movie : {QString(), QStringLiteral("/films/Help10.wmv")}) {
        SCOPED_TRACE(movie.toStdString());
        volume.setWaveOutVolume(20000);
        const qint32 learners = volume.getWaveOutVolume();  // the volume word keeps it to one step
        movies::FormHelpMovie window(s, movie);
        EXPECT_EQ(window.load(), !movie.isEmpty());
        // Compared after load(), so that neither building the window nor loading the film can have
        // changed the volume unnoticed.
        EXPECT_EQ(volume.getWaveOutVolume(), learners);
        EXPECT_EQ(window.volume().value(), learners);
    }
}

// A help movie that the control cannot open: a file that is not there is no help movie; one that
// is there and does not open (no media backend, a damaged film) says why.
TEST_F(MediaViewersTest, AHelpMovieThatDoesNotOpenSaysWhy) {
    const QString reason = QStringLiteral("The media module is not available: sounds cannot be played");
    const QString there = workspace.writeFile(QStringLiteral("MPG/Help10.wmv"), "not a film");
    const QString gone = workspace.filePath(QStringLiteral("MPG/Gone.wmv"));
    const struct {
        QString film;
        QString said;
    } cases[] = {
        {gone, QStringLiteral("This course has no help movie:\r\n") + gone},
        {there,
         QStringLiteral("The help movie cannot be played:\r\n") + there + QStringLiteral("\r\n") + reason},
    };
    movies::MediaViewerServices s = services();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.film.toStdString());
        messages.shown.clear();
        movies::FormHelpMovie window(s, c.film);
        // Both films are refused with the same reason, so only the file's presence on disk can
        // account for the different messages. The reason is given just for the file that exists.
        lastPlayer->refused = QStringList{c.film};
        lastPlayer->refusal = reason;
        EXPECT_FALSE(window.load());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.said);
    }
}

// The flip album turns its pages with the program folder's "flip.wav" on the clip player, and
// silently when the program has none; closing it stops the sound.
TEST_F(MediaViewersTest, TheFlipAlbumTurnsWithItsSoundOrSilently) {
    // The silent round has to come first: the workspace is kept between rounds, and a flip.wav
    // written earlier would still be there.
    for (const bool withSound : {false, true}) {
        SCOPED_TRACE(withSound);
        if (withSound)
            workspace.writeFile(QStringLiteral("flip.wav"), QByteArray("RIFF"));
        core::appState().edition.bookCode = QStringLiteral("D0");
        QStringList played;
        QObject::connect(&clips, &platform::ClipPlayer::clipPlayed, &clips,
                         [&played](const QString& file) { played << file; });
        movies::MediaViewerWindows viewers(services());
        QStringList pages;
        int current = -1;
        viewers.setShownHook([&](QWidget& window) {
            auto* flip = qobject_cast<movies::FormFlip*>(&window);
            ASSERT_NE(flip, nullptr);
            pages = flip->album().pages();
            // A click at the right edge turns forward. The hook waits for the turn to end before
            // it reads the page number, which goes from 0 to 2 because a spread holds two pages.
            flip->clickAt(flip->width() - 1);
            EXPECT_TRUE(testsupport::waitFor([&] { return !flip->turning(); }));
            current = flip->album().current();
            flip->close();
        });
        viewers.showFormFlip(
            {QStringLiteral("L"), {"D0U01L01.jpg", "D0U01A01.jpg", "D0U01L02.jpg", "D0U02L01.jpg"}});
        // Only pages with the letter L remain, in the order given. Three of them are enough for a
        // second spread, without which the click would turn nothing.
        EXPECT_EQ(pages, (QStringList{"D0U01L01.jpg", "D0U01L02.jpg", "D0U02L01.jpg"}));
        EXPECT_EQ(current, 2);
        EXPECT_EQ(played.size(), withSound ? 1 : 0);
        // value(0) yields an empty string when nothing was played, so the silent round can use the
        // same check.
        EXPECT_EQ(played.value(0).endsWith(QStringLiteral("flip.wav")), withSound);
        // The connected lambda refers to this round's list, so it is disconnected before the list
        // goes out of scope; otherwise the next round's sound would be added to a list that no
        // longer exists.
        QObject::disconnect(&clips, &platform::ClipPlayer::clipPlayed, &clips, nullptr);
    }
}

}  // namespace
