#pragma once
#include <vector>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace skins {
class Button;
class NewHScrollBar;
class PictureWidget;
}  // namespace skins

namespace movies {

class VideoView;

// The movie player window's controls, by their names in the old window.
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

// Makes the window's controls, undressed (MoviePlayerLayout dresses and places them): the film
// on `videoView`, `toolButtons` tool buttons, and the "Movie Script Dictionary" button when
// `withScriptDictionary`.
MoviePlayerControls makeMoviePlayerControls(QWidget& window, VideoView* videoView, int toolButtons,
                                            bool withScriptDictionary);

}  // namespace movies
