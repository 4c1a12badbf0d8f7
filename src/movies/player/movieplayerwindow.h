#pragma once
#include <memory>
#include <vector>

#include "coursedata/subtitles/subtitlefile.h"
#include "movies/player/movieplayercontrols.h"
#include "movies/player/movieplayerflavour.h"
#include "movies/player/movieplayerservices.h"
#include "movies/player/movieplayerskins.h"
#include "movies/player/videoviewpool.h"
#include "skins/windows/draggedmodalwindow.h"

namespace movies {

class MovieAuthorTools;
class MovieCaptions;
class MoviePlayback;
class MoviePlayerLayout;
class MoviePlayerLoop;
class MovieRolePlay;
class SubtitleLoop;

// The movie player window (`FormPlayMovieWMP`, the older player, and `FormPlayMovieWMP2`, the
// newer): the film in a media-player control with its audio and tool buttons, position and
// volume sliders, the caption of the subtitle line under the picture in English or Persian,
// three skins, a zoomed layout, and, in design mode, the author's tools for the subtitle lines.
// What the newer player adds (the stop point, the "Update" and read-only switches, the movie
// script dictionary, the hooks of movie role play) follows its flavour's rules. It is dragged by
// its background and closes as the other skinned modal windows do.
// The window loads and wires its parts: MoviePlayerLayout places the controls, MoviePlayback
// drives the film, MoviePlayerLoop runs the subtitle loop (SubtitleLoop) on it, MovieCaptions
// shows the caption in the language chosen, MovieAuthorTools are the author's tools,
// MovieRolePlay the newer player's role play, and movieplayerflavour.h says what a flavour
// changes.
class MoviePlayerWindow : public skins::DraggedModalWindow {
    Q_OBJECT
public:
    MoviePlayerWindow(MoviePlayerServices& services, MovieRequest request,
                      MoviePlayerFlavour flavour = MoviePlayerFlavour::Older, QWidget* parent = nullptr);
    ~MoviePlayerWindow() override;

    // `Form_Load`, the film's opening started; false when the film was refused at once: the
    // program's box has said so and the window is unloaded.
    bool load();
    // `Form_Load` without the film: the window dressed, laid out and ready to be shown, the film
    // opened by showModal once the window is on the screen (the learner sees the window at once,
    // not after the media layer has opened the film).
    void loadWithoutFilm();
    // `Form_Activate`: plays, runs one tick of the loop, registers the voice words; while the
    // film opens, that waits until it is open.
    void activate();
    // The film is opening: the window shows the busy pointer and answers its keys and buttons
    // meanwhile, however long a slow disc takes; closed meanwhile, it plays nothing.
    bool filmOpening() const;
    // Shows the window modally until it unloads; after loadWithoutFilm it opens the film once
    // the window has been painted, and unloads when it cannot.
    void showModal();
    MoviePlayerFlavour flavour() const { return flavour_; }
    // `StopPosition` in milliseconds: above 0, the loop pauses the film once past it.
    void setStopPosition(qint32 ms);
    qint32 stopPosition() const;

    // The handlers, also for the voice words and tests.
    void myAudioButtonsClick(int index);
    void myButtonsClick(int index);
    void cmdHideClick();
    void hideSubtitleRelvanoClick();
    void cmdEnglishClick();
    void cmdEnglishRelvanoClick();
    void command1Click();  // leaves the zoomed layout
    void timerMovieTick();
    // The player's position in seconds moved by `seconds` ("n", "b"); the slider follows.
    void seekBy(double seconds);

    // State, for the author's tools and tests.
    MoviePlayerControls& controls() { return c_; }
    platform::MediaPlayerControl& player() { return *player_; }
    coursedata::SubtitleList& subtitles() { return file_.content.lines; }
    const std::vector<coursedata::TitlePair>& titlePairs() const { return file_.content.titlePairs; }
    MoviePlayerServices& services() { return services_; }
    const QString& moviePath() const { return request_.moviePath; }
    MovieAuthorTools* authorTools() { return author_.get(); }
    // Movie role play (the newer player's; none in the older one, or when the loop's hooks
    // come from the services).
    MovieRolePlay* rolePlay() { return rolePlay_.get(); }
    MovieSkinKind skinKind() const { return skin_.kind; }
    int currentLine() const;
    void setCurrentLine(int line);
    // `NotSaving`: off while the author's tools save (the window neither closes nor ticks).
    bool notSaving() const { return notSaving_; }
    void setNotSaving(bool on) { notSaving_ = on; }
    bool noSubtitleFile() const { return noSubtitleFile_; }
    bool zoomed() const;
    bool bandPaintingOff() const;
    int checkEnglish() const;
    QString conversionFont() const;
    Qt::MouseButton lastMouseButton() const;
    void setLastMouseButton(Qt::MouseButton button);
    bool subtitlesOn() const;  // course generation 2

    // The caption of a line in the language chosen now (`GetCaption`), and putting it into the
    // skin's caption label.
    QString captionOf(int line) const;
    void showCaption(int line);
    // Steps of the tool buttons and the author's keys: seeks to the line's start and, when the
    // film is not playing, plays and pauses it so that its frame shows.
    void seekToLineStart(int line);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void unloading() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void wireControls();
    void readSubtitles();
    void openFilm();
    void filmOpened();
    void startPlaying();
    void placeProductLine();
    void layOutAtLoad();
    void videoSizeKnown(QSize size);
    void filmFailed(const QString& reason);

    MoviePlayerServices& services_;
    MovieRequest request_;
    MoviePlayerFlavour flavour_;
    MovieRolePlayHooks hooks_;
    bool authorMode_;
    MoviePlayerSkin skin_;
    VideoViewLoan videoView_;  // given back once the player that shows on it has gone
    MoviePlayerControls c_;
    std::unique_ptr<platform::MediaPlayerControl> player_;
    std::unique_ptr<MoviePlayerLayout> layout_;
    coursedata::SubtitleFile file_;
    std::unique_ptr<MoviePlayback> playback_;
    std::unique_ptr<MovieCaptions> captions_;
    std::unique_ptr<SubtitleLoop> loop_;
    std::unique_ptr<MoviePlayerLoop> playerLoop_;
    std::unique_ptr<MovieAuthorTools> author_;
    std::unique_ptr<MovieRolePlay> rolePlay_;

    bool notSaving_ = false;
    bool noSubtitleFile_ = false;
    bool filmPending_ = false;   // loaded without the film: showModal opens it
    bool playWhenOpen_ = false;  // activated while the film opened: it plays once open
    bool zoomChecked_ = false;   // the picture's size was looked at for the opening zoom
    QString playerMark_;         // the product line's player mark ("zoom")
};

}  // namespace movies
