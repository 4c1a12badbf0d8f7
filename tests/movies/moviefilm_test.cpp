#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "movies/player/videoview.h"
#include "movies/player/videoviewpool.h"
#include "movies/viewers/formhelpmovie.h"
#include "moviewindowfixture.h"
#include "platform/media/clipplayer.h"
#include "platform/media/mediaplayerdevice.h"
#include "platform/media/waveoutvolume.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "support/filmfixtures.h"
#include "support/silentwaveaudio.h"
#include "support/waiting.h"

namespace {

// The sink of the film's picture in a view.
QVideoSink* pictureSink(const movies::VideoView& view) {
    auto* video = qobject_cast<QVideoWidget*>(view.picture());
    return video != nullptr ? video->videoSink() : nullptr;
}

// The window on the real media-player control: a film made with ffmpeg plays to its end on the
// silent device while the captions follow it.
class MovieFilmTest : public MovieWindowFixture {
protected:
    void SetUp() override {
        MovieWindowFixture::SetUp();
        makePlayer = [] { return std::make_unique<platform::MediaPlayerDevice>(); };
    }
};

TEST_F(MovieFilmTest, AFilmPlaysToItsEndWithItsCaptions) {
    const QString film = workspace.filePath(QStringLiteral("disc/123.tzh/MPG/D0/D0U01Mv.wmv"));
    workspace.makeFolder(QStringLiteral("disc/123.tzh/MPG/D0"));
    ASSERT_TRUE(testsupport::makeFilm(film, testsupport::FilmFormat::Wmv, QSize(320, 240), 2500));
    packLearnerFile(cp1256(QStringLiteral("200/1100/Anna: Hi./fa1\r\n1300/2300/Bob: Bye./fa2\r\n")));
    // The page window hands the film over as a path text of the program ("\" separators).
    ASSERT_TRUE(open(core::appState().paths.dataRoot + QStringLiteral("123.tzh\\MPG\\D0\\D0U01Mv.wmv")));
    window->cmdHideClick();  // the caption panel shown
    window->activate();
    QStringList captions;
    const bool ended = testsupport::waitFor([&] {
        const QString caption = window->controls().textBoxTranslateRelvano->text();
        if (!caption.isEmpty() && (captions.isEmpty() || captions.back() != caption))
            captions.append(caption);
        return window->player().playState() == platform::wmp::PlayStateStopped;
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(captions, (QStringList{"Anna: Hi.", "Bob: Bye."}));
    EXPECT_NE(window->controls().myAudioButtons[2]->value(), 0);  // the stop state shown
    EXPECT_FALSE(window->controls().timerMovie->isActive());
}

TEST_F(MovieFilmTest, ADamagedFilmIsReportedAndTheWindowCloses) {
    const QString film =
        workspace.writeFile(QStringLiteral("disc/123.tzh/MPG/D0/D0U01Mv.wmv"), QByteArray(30000, '\x11'));
    open(film);  // refused at once or once the backend has looked at it
    EXPECT_TRUE(testsupport::waitFor([&] { return window->isUnloaded(); }));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("The movie cannot be played")));
}

// Film windows opened one after the other show their films on one picture, borrowed from the
// pool and given back when the window goes (Qt's video widget leaves memory behind each time
// one is destroyed), the first film's last frame not left in it; two windows open at once
// borrow two.
TEST_F(MovieFilmTest, FilmWindowsBorrowTheirPictureFromThePool) {
    movies::VideoViewPool pool;
    services->videoViews = &pool;
    const QString film = workspace.filePath(QStringLiteral("disc/123.tzh/MPG/D0/D0U01Mv.wmv"));
    workspace.makeFolder(QStringLiteral("disc/123.tzh/MPG/D0"));
    ASSERT_TRUE(testsupport::makeFilm(film, testsupport::FilmFormat::Wmv, QSize(320, 240), 1500));
    ASSERT_TRUE(open(film));
    window->activate();
    QPointer<movies::VideoView> first = c().mediaPlayer1;
    ASSERT_TRUE(testsupport::waitFor([&] { return pictureSink(*first)->videoFrame().isValid(); }));
    window.reset();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->parentWidget(), nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(pictureSink(*first)->videoFrame().isValid());

    ASSERT_TRUE(open(film));
    EXPECT_EQ(c().mediaPlayer1, first.data());
    EXPECT_EQ(first->parentWidget(), window.get());
    EXPECT_TRUE(first->isVisible());
    {
        movies::VideoViewLoan second(&pool, nullptr);
        EXPECT_NE(second.view(), first.data());
    }
    window.reset();  // the window gives its picture back before the pool goes
}

// A film shown on the whole screen and taken off it again fills its place in the window, also
// when the place changed meanwhile (the picture is a window of its own while it is full screen,
// and comes back at the place it had before).
TEST(VideoViewTest, APictureBackFromTheWholeScreenFillsItsPlaceAgain) {
    QWidget window;
    window.resize(640, 480);
    movies::VideoView view(&window);
    view.setGeometry(40, 30, 320, 240);
    window.show();
    ASSERT_NE(view.picture(), nullptr);
    platform::MediaPlayerDevice player;
    player.setVideoOutput(view.picture());

    player.setFullScreen(true);
    ASSERT_TRUE(testsupport::waitFor([&] { return view.picture()->isFullScreen(); }));
    EXPECT_TRUE(player.fullScreen());
    view.setGeometry(20, 20, 480, 360);
    player.setFullScreen(false);
    EXPECT_TRUE(testsupport::waitFor([&] {
        return !view.picture()->isWindow() && view.picture()->geometry() == view.rect();
    })) << view.picture()->geometry().width() << "x" << view.picture()->geometry().height();
    EXPECT_EQ(view.picture()->parentWidget(), &view);
    EXPECT_TRUE(view.picture()->isVisible());
    EXPECT_FALSE(player.fullScreen());
}

// A help movie made at test time plays in the help-movie window: its position slider and time
// label follow the film.
TEST_F(MovieFilmTest, AHelpMoviePlaysWithItsBarAndTimeLabel) {
    const QString film = workspace.filePath(QStringLiteral("disc/123.tzh/MPG/Help106.wmv"));
    workspace.makeFolder(QStringLiteral("disc/123.tzh/MPG"));
    ASSERT_TRUE(testsupport::makeFilm(film, testsupport::FilmFormat::Wmv, QSize(320, 240), 2500));
    platform::WaveOutVolume volume;
    platform::ClipPlayer clips(std::make_unique<testsupport::SilentWaveAudio>());
    movies::MediaViewerServices viewers{
        *paths, messages,   volume,
        clips,  neighbours, [] { return std::make_unique<platform::MediaPlayerDevice>(); },
        {},     {}};
    movies::FormHelpMovie window(viewers, film);
    ASSERT_TRUE(window.load());
    EXPECT_TRUE(testsupport::waitFor([&] { return window.textPos().text() == QStringLiteral(" 0:01"); }));
    EXPECT_GE(window.hScrollMovie().value(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
