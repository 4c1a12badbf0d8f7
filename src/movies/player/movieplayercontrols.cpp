/*
 * Creates the movie window's widgets and returns them as a set of plain pointers. Names, fonts,
 * colours and starting visibility are given here, while pictures and most positions are left to
 * the layout. The new widgets are children of the window or of the caption panel, so Qt deletes
 * them with their parent and copies of the returned struct own nothing. The caption, close button
 * and language toggle inside the panel show, hide and move together with it.
 */
#include "movies/player/movieplayercontrols.h"

#include <QPushButton>
#include <QTimer>

#include "movies/player/movieplayerlayout.h"
#include "movies/player/movieplayerskins.h"
#include "movies/player/videoview.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/picturewidget.h"

namespace movies {
namespace {

// The loop runs on a timer of a few tens of milliseconds: often enough for a caption to follow
// the film, with nothing of the window's work run a thousand times a second.
constexpr int kLoopIntervalMs = 40;

// Without focus, a click on such a button leaves the keyboard focus where it was. The index tells
// buttons of one name apart; the single buttons get -1.
skins::Button* makeButton(QWidget& window, const char* name, int index) {
    auto* button = new skins::Button(&window);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setArrayIndex(index);
    return button;
}

}  // namespace

MoviePlayerControls makeMoviePlayerControls(QWidget& window, VideoView* videoView, int toolButtons,
                                            bool withScriptDictionary) {
    MoviePlayerControls c;
    // The view is used as given: it must not be null, since it is dressed at once, and its parent
    // is not changed here.
    c.mediaPlayer1 = videoView;
    c.mediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    c.mediaPlayer1->setStyleSheet(QStringLiteral("background: black;"));
    for (int i = 0; i < 3; ++i)
        c.myAudioButtons.push_back(makeButton(window, "MyAudioButtons", i));
    // The layout addresses these by position, so there must be at least as many as the skin lists,
    // and at least four where the skin puts the close button at the right edge.
    for (int i = 0; i < toolButtons; ++i)
        c.myButtons.push_back(makeButton(window, "MyButtons", i));
    c.hScrollMovie = new skins::NewHScrollBar(&window);
    c.hScrollMovie->setObjectName(QStringLiteral("HScrollMovie"));
    c.hScrollShuttle = new skins::NewHScrollBar(&window);
    c.hScrollShuttle->setObjectName(QStringLiteral("HScrollShuttle"));
    c.textBoxTranslate = new CaptionLabel(&window);
    c.textBoxTranslate->setObjectName(QStringLiteral("TextBoxTranslate"));
    c.textBoxTranslate->setAlignment(Qt::AlignCenter);
    c.textBoxTranslate->setWordWrap(true);
    c.textBoxTranslate->setStyleSheet(QStringLiteral("color: white; background: black;"));
    // The font that goes with language 0, the starting choice in `MovieCaptions`, which sets fonts
    // only when the choice changes.
    c.textBoxTranslate->setFont(captionFont("Arial"));
    c.pictureSubTitle = new skins::PictureWidget(&window);
    c.pictureSubTitle->setObjectName(QStringLiteral("PictureSubTitle"));
    c.pictureSubTitle->hide();
    c.textBoxTranslateRelvano = new QLabel(c.pictureSubTitle);
    c.textBoxTranslateRelvano->setObjectName(QStringLiteral("TextBoxTranslateRelvano"));
    c.textBoxTranslateRelvano->setAlignment(Qt::AlignCenter);
    c.textBoxTranslateRelvano->setWordWrap(true);
    c.textBoxTranslateRelvano->setFont(captionFont("Arial"));
    // Relative to the panel, not to the window, because the panel is the parent.
    c.textBoxTranslateRelvano->setGeometry(moviegeometry::PanelCaption);
    c.hideSubtitleRelvano = new skins::Button(c.pictureSubTitle);
    c.hideSubtitleRelvano->setObjectName(QStringLiteral("HideSubtitleRelvano"));
    c.cmdEnglishRelvano = new skins::Button(c.pictureSubTitle);
    c.cmdEnglishRelvano->setObjectName(QStringLiteral("CmdEnglishRelvano"));
    c.cmdEnglish = makeButton(window, "cmdEnglish", -1);
    c.cmdHide = makeButton(window, "CmdHide", -1);
    c.cmdMin = makeButton(window, "CmdMin", -1);
    // Stays hidden until the zoomed layout shows it.
    c.cmdMin->hide();
    c.labeMovieTitle = new QLabel(&window);
    c.labeMovieTitle->setObjectName(QStringLiteral("LabeMovieTitle"));
    c.labeMovieTitle->setTextFormat(Qt::PlainText);  // the title the film's subtitle file gives, never markup
    QFont title(QStringLiteral("Arial"));
    title.setPointSizeF(11.25);
    title.setBold(true);
    c.labeMovieTitle->setFont(title);
    c.labeMovieTitle->setStyleSheet(QStringLiteral("color: yellow;"));
    c.labeMovieTitle->hide();
    c.labelTimer = new QLabel(&window);
    c.labelTimer->setObjectName(QStringLiteral("LabelTimer"));
    c.labelTimer->setFont(captionFont("Arial"));
    // The product line's skin shows this label; in the other skins it stays hidden.
    c.labelTimer->hide();
    c.pictureBandEffect = new skins::PictureWidget(&window);
    c.pictureBandEffect->setObjectName(QStringLiteral("pictureBandEffect"));
    c.pictureBandEffect->hide();
    c.timerMovie = new QTimer(&window);
    // The timer gets its interval but is not started: `MoviePlayback` starts it when the film
    // plays. 40 ms makes about 25 runs a second.
    c.timerMovie->setInterval(kLoopIntervalMs);
    // Without the dictionary the pointer stays null, so users of the struct must test it.
    if (withScriptDictionary) {
        c.cmdMovieScriptDic = new QPushButton(QStringLiteral("Movie Script Dictionary"), &window);
        c.cmdMovieScriptDic->setObjectName(QStringLiteral("CmdMovieScriptDic"));
        c.cmdMovieScriptDic->setFocusPolicy(Qt::NoFocus);
        c.cmdMovieScriptDic->setGeometry(792, 640, 164, 26);
    }
    return c;
}

}  // namespace movies
