#pragma once
#include <memory>
#include <vector>

#include "coursedata/subtitles/subtitlefile.h"
#include "movies/player/movieplayerflavour.h"
#include "movies/player/movieplayerservices.h"
#include "movies/player/videoviewpool.h"
#include "movies/player/movieplayerskins.h"
#include "skins/windows/draggedmodalwindow.h"

class QLabel;
class QPushButton;
class QTimer;

namespace skins {
class Button;
class NewHScrollBar;
}  // namespace skins

namespace movies {

class CaptionMaker;
class MovieAuthorTools;
class MoviePlayerLayout;
class MovieRolePlay;
class SubtitleLoop;
struct SubtitleTick;
class VideoView;

// The window's controls, by their names in the old window.
struct MoviePlayerControls {
    VideoView* mediaPlayer1 = nullptr;
    std::vector<skins::Button*> myAudioButtons;       // play, pause, stop
    std::vector<skins::Button*> myButtons;            // previous, zoom, next, close, (mute)
    skins::NewHScrollBar* hScrollMovie = nullptr;     // position in seconds
    skins::NewHScrollBar* hScrollShuttle = nullptr;   // volume 1 to 100
    QLabel* textBoxTranslate = nullptr;               // the caption (classic and partner skins)
    skins::PictureWidget* pictureSubTitle = nullptr;  // the product line's caption panel
    QLabel* textBoxTranslateRelvano = nullptr;        // its caption
    skins::Button* hideSubtitleRelvano = nullptr;     // its close button
    skins::Button* cmdEnglish = nullptr;              // language (classic and partner)
    skins::Button* cmdEnglishRelvano = nullptr;       // language (product line), a toggle
    skins::Button* cmdHide = nullptr;                 // shows or hides the caption
    skins::Button* cmdMin = nullptr;                  // leaves the zoomed layout
    QLabel* labeMovieTitle = nullptr;
    QLabel* labelTimer = nullptr;
    skins::PictureWidget* pictureBandEffect = nullptr;
    // "Movie Script Dictionary": the newer player shows it also outside design mode (in design
    // mode it is one of the author's tools).
    QPushButton* cmdMovieScriptDic = nullptr;
    QTimer* timerMovie = nullptr;  // the subtitle loop
};

// The movie player window (`FormPlayMovieWMP`, the older player, and `FormPlayMovieWMP2`, the
// newer): the film in a media-player control with its audio and tool buttons, position and
// volume sliders, the caption of the subtitle line under the picture in English or Persian,
// three skins, a zoomed layout, and, in design mode, the author's tools for the subtitle lines.
// What the newer player adds (the stop point, the "Update" and read-only switches, the movie
// script dictionary, the hooks of movie role play) follows its flavour's rules. It is dragged by
// its background and closes as the other skinned modal windows do.
// The window wires its parts: MoviePlayerLayout places the controls, SubtitleLoop follows the
// lines, CaptionMaker draws the caption, MovieAuthorTools are the author's tools and
// movieplayerflavour.h says what a flavour changes.
class MoviePlayerWindow : public skins::DraggedModalWindow {
    Q_OBJECT
public:
    MoviePlayerWindow(MoviePlayerServices& services, MovieRequest request,
                      MoviePlayerFlavour flavour = MoviePlayerFlavour::Older, QWidget* parent = nullptr);
    ~MoviePlayerWindow() override;

    // `Form_Load`; false when the film could not be opened: the program's box has said so and
    // the window is unloaded.
    bool load();
    // `Form_Load` without the film: the window dressed, laid out and ready to be shown, the film
    // opened by showModal once the window is on the screen (the learner sees the window at once,
    // not after the media layer has opened the film).
    void loadWithoutFilm();
    // `Form_Activate`: plays, runs one tick of the loop, registers the voice words.
    void activate();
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
    void setNotSaving(bool on) { notSaving_ = on; }
    bool noSubtitleFile() const { return noSubtitleFile_; }
    bool zoomed() const;
    bool bandPaintingOff() const;
    int checkEnglish() const { return checkEnglish_; }
    QString conversionFont() const { return conversionFont_; }
    int lastMouseButton() const { return lastMouseButton_; }
    void setLastMouseButton(int button) { lastMouseButton_ = button; }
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
    void buildControls();
    void wireControls();
    void readSubtitles();
    bool openFilm();
    bool finishLoadWithFilm();
    void placeProductLine();
    void layOutAtLoad();
    void checkEnglishChanged();
    void setCheckEnglish(int value);
    void setCaptionText(const QString& caption);
    QLabel* skinCaptionLabel() const;
    void showAudioState(int pressed);
    void playStateChanged(int state);
    void positionSliderPressed();
    void positionSliderReleased();
    void positionSliderChanged();
    void videoSizeKnown(QSize size);
    void filmFailed(const QString& reason);
    void applyTick(const SubtitleTick& tick);
    // The loop's steps that the newer player adds around the line search.
    bool endOfFilm() const;
    void handleStopPoint();

    MoviePlayerServices& services_;
    MovieRequest request_;
    MoviePlayerFlavour flavour_;
    MovieRolePlayHooks hooks_;
    bool authorMode_;
    MoviePlayerSkin skin_;
    MoviePlayerControls c_;
    VideoViewLoan videoView_;  // given back once the player that shows on it has gone
    std::unique_ptr<platform::MediaPlayerControl> player_;
    std::unique_ptr<MoviePlayerLayout> layout_;
    coursedata::SubtitleFile file_;
    std::unique_ptr<CaptionMaker> captions_;
    std::unique_ptr<SubtitleLoop> loop_;
    std::unique_ptr<MovieAuthorTools> author_;
    std::unique_ptr<MovieRolePlay> rolePlay_;
    QImage bandFrame_;  // the frame painted on the window

    bool notSaving_ = false;
    bool noSubtitleFile_ = false;
    bool sliderHeld_ = false;
    bool loaded_ = false;
    bool filmPending_ = false;  // loaded without the film: showModal opens it
    bool zoomChecked_ = false;  // the picture's size was looked at for the opening zoom
    bool inStop_ = false;
    bool inTick_ = false;  // a tick runs: a modal window opened from it holds the loop
    int checkEnglish_ = 0;
    QString conversionFont_;
    QString playerMark_;  // the product line's player mark ("zoom")
    int lastMouseButton_ = 0;
};

}  // namespace movies
