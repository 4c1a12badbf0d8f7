/*
 * Runs the movie game from opening a film to closing the window. `load` prepares the window, the
 * film and the subtitle lines, and `startGame` follows once the film is open, at once or later by
 * signal. From then on `command1Click` makes each turn: it fills the labels, seeks and plays the
 * film, and marks the right answer. Clicks reach `answerClick` through the event filter, and a
 * click on the marked answer brings the next turn. Meanwhile the timer watches the film's position
 * and pauses it at the end of the scene, using the same `turn_`.
 */
#include "movies/game/formmoviegame.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>
#include <QLabel>
#include <QMouseEvent>

#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "movies/game/cursorfile.h"
#include "movies/logging.h"
#include "movies/player/movieplayerlayout.h"
#include "movies/player/videoview.h"
#include "platform/files/winpath.h"
#include "platform/media/mediaplayercontrol.h"
#include "skins/button/button.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"

namespace movies {
namespace {

namespace wmp = platform::wmp;

// Places of our own: the window's size and pictures are given, where its parts lie is not.
constexpr QRect kPlayer(113, 48, 400, 300);
constexpr QRect kTitle(20, 12, 560, 28);
// The answers share the band under the film, top to bottom.
constexpr int kAnswersLeft = 80;
constexpr int kAnswersTop = 366;
constexpr int kAnswersBottomMargin = 10;
constexpr int kAnswerWidth = 500;
constexpr int kLeastAnswerGap = 4;
constexpr int kMostAnswerGap = 30;
constexpr int kAnswerPoints = 10;
constexpr int kSmallestAnswerPoints = 7;
constexpr QSize kClickSize(40, 40);
const QColor kAnswerBack(192, 192, 255);

}  // namespace

// The initialisers lean on the order of the members: the loan comes first because `mediaPlayer1_`
// is taken from it, and `player_` comes before `opening_`, which is built on it. The seed is only
// kept here, as the draws cannot be made until `load` has read the lines.
FormMovieGame::FormMovieGame(MoviePlayerServices& services, QString moviePath, quint32 seed, QWidget* parent)
    : ModalPictureWindow(parent),
      services_(services),
      moviePath_(std::move(moviePath)),
      seed_(seed),
      videoView_(services.videoViews, this),
      player_(services.makePlayer()),
      opening_(*player_),
      mediaPlayer1_(videoView_.view()),
      labeMovieTitle_(new QLabel(this)),
      buttonExit_(new skins::Button(this)) {
    setObjectName(QStringLiteral("FormMovieGame"));
    mediaPlayer1_->setObjectName(QStringLiteral("MediaPlayer1"));
    mediaPlayer1_->setStyleSheet(QStringLiteral("background: black;"));
    // The unique pointer is the sole owner; a Qt parent would delete the player as well.
    player_->setParent(nullptr);
    // Opening must not start the film by itself: `command1Click` first seeks to the scene and then
    // plays.
    player_->setAutoStart(false);
    player_->setVideoOutput(mediaPlayer1_->picture());
    labeMovieTitle_->setObjectName(QStringLiteral("LabeMovieTitle"));
    buttonExit_->setObjectName(QStringLiteral("ButtonExit"));
    for (std::size_t i = 0; i < labelSubtitle_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("LabelSubtitle"));
        label->setWordWrap(true);
        // The answers are transparent: the game's background shows behind their white text.
        label->setAutoFillBackground(false);
        // A QLabel has no click signal, so the window watches the mouse events of the labels and
        // click areas itself.
        label->installEventFilter(this);
        labelSubtitle_[i] = label;
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("ImageClick"));
        image->resize(kClickSize);
        image->installEventFilter(this);
        imageClick_[i] = image;
    }
    timerMediaPlayer_.setInterval(TimerIntervalMs);
    connect(&timerMediaPlayer_, &QTimer::timeout, this, &FormMovieGame::timerMediaPlayerTick);
    connect(buttonExit_, &skins::Button::click, this, &FormMovieGame::unload);
    connect(player_.get(), &platform::MediaPlayerControl::mediaError, this, &FormMovieGame::filmFailed);
}

QString FormMovieGame::cannotPlayText(const QString& reason) const {
    return QStringLiteral("The movie cannot be played:\r\n") + moviePath_ +
           (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason);
}

// Serves both the player's errors during the game and a late refusal from `opening_`. The test at
// the top drops a report that comes after the window has unloaded, so no box appears for a closed
// game.
void FormMovieGame::filmFailed(const QString& reason) {
    if (isUnloaded())
        return;
    // The busy pointer may still be set from `load` when the film fails while opening.
    unsetCursor();
    services_.messages.showMessageForm({cannotPlayText(reason), 1, false, 0, QString()});
    unload();
}

FormMovieGame::~FormMovieGame() = default;

// Returns false so that `load` can report, close the player and give up in one statement.
bool FormMovieGame::refuse(const QString& text) {
    qCWarning(lcMovies).noquote() << text;
    services_.messages.showMessageForm({text, 1, false, 0, QString()});
    player_->close();
    return false;
}

// The size is set first because `dress` places the exit button by the window's width and
// `layOutAnswers` measures the band by its height.
bool FormMovieGame::load() {
    resize(WindowSize);
    mediaPlayer1_->setGeometry(kPlayer);
    // The film opens in its own time; one refused at once keeps the window from showing.
    opening_.begin(moviePath_);
    // Neither opening nor open means the film was refused at once; one that is already open goes
    // on.
    if (!opening_.isOpening() && player_->openState() != wmp::OpenStateMediaOpen)
        return refuse(cannotPlayText(player_->errorText()));
    dress();
    const core::AppState& s = core::appState();
    coursedata::SubtitleRequest request;
    request.flavour = coursedata::SubtitleFlavour::MovieGame;
    request.authorMode = s.modes.designMode;
    request.edition = core::currentEditionBehaviour();
    request.moviePath = moviePath_;
    request.bookCode = s.edition.bookCode;
    request.tempFolder = s.paths.tempFolder;
    request.invertedArchive = s.edition.invertedArchive;
    file_ = coursedata::readSubtitleFile(services_.paths, request);
    core::showPlainMessages(services_.messages, file_.messages);
    labeMovieTitle_->setText(file_.content.title.value_or(QString()));
    // The turns keep a reference to the list inside `file_`, so the file is read before they are
    // made and must not be replaced while they are in use.
    turns_.emplace(file_.content.lines, seed_);
    // Four different lines besides the first cannot be drawn from fewer: the draw would never
    // end.
    if (!file_.found || !turns_->playable())
        return refuse(QStringLiteral("This film has too few subtitle lines for the movie game."));
    skins::centerForm(*this);
    // The film may have opened, or been refused, while a box said something of the lines.
    if (opening_.isOpening()) {
        setCursor(Qt::BusyCursor);
        // Connected only while the film is still opening; for one that opened earlier the signal
        // has already passed, and the branch below starts the game directly.
        connect(&opening_, &FilmOpening::opened, this, &FormMovieGame::startGame);
        connect(&opening_, &FilmOpening::refused, this, &FormMovieGame::filmFailed);
    } else if (player_->openState() == wmp::OpenStateMediaOpen) {
        startGame();
    } else {
        return refuse(cannotPlayText(player_->errorText()));
    }
    return true;
}

// The first turn, once the film is open.
void FormMovieGame::startGame() {
    unsetCursor();
    command1Click();
    // Started after the first turn is drawn: with the default `turn_`, whose stop is 0 seconds, a
    // tick would pause the film almost as soon as it played.
    timerMediaPlayer_.start();
}

void FormMovieGame::dress() {
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    setPicture(skins::loadResourcePicture(library, QStringLiteral("FilmGame_BackGround")));
    setBackColor(QColor(40, 40, 64));
    MoviePlayerLayout::dressButton(
        buttonExit_,
        {QPoint(0, 0), QStringLiteral("FilmGame_Exit_up"), QStringLiteral("FilmGame_Exit_Down"), QString(),
         QStringLiteral("Exit"), false},
        QStringLiteral("x"));
    // Keeps the button's right edge 8 pixels inside the window's, whatever its width.
    buttonExit_->move(width() - buttonExit_->width() - 8, 8);
    QFont title(QStringLiteral("Arial"));
    title.setPointSize(11);
    title.setBold(true);
    labeMovieTitle_->setFont(title);
    labeMovieTitle_->setStyleSheet(QStringLiteral("color: yellow;"));
    labeMovieTitle_->setGeometry(kTitle);
    const QString pointerPath =
        services_.paths.filePath(QLatin1String(PointerFileName), {.courseData = true});
    // The pointer is set on each answer and click area, not on the window, so it shows only over
    // what can be clicked. Without a readable file they go on using the window's pointer.
    if (const std::optional<QCursor> hand = readCursorFile(platform::resolvePath(pointerPath))) {
        for (std::size_t i = 0; i < labelSubtitle_.size(); ++i) {
            labelSubtitle_[i]->setCursor(*hand);
            imageClick_[i]->setCursor(*hand);
        }
    }
}

void FormMovieGame::command1Click() {
    // Before `load` has made the turns, or with too few lines, the call leaves everything as it
    // is.
    if (!turns_ || !turns_->playable())
        return;
    turn_ = turns_->next();
    ++turnsPlayed_;
    const coursedata::SubtitleList& lines = file_.content.lines;
    for (std::size_t i = 0; i < labelSubtitle_.size(); ++i) {
        QLabel* label = labelSubtitle_[i];
        label->setText(lines.at(turn_.lines[i]).english);
        // Removes the "ok" of the turn before; otherwise two answers could count as right.
        marks_[i].clear();
        // The back colour a transparent label keeps without drawing it.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, kAnswerBack);
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
    }
    layOutAnswers();
    // The player counts in seconds, the lines in milliseconds: a start of 12500 becomes 12.5.
    player_->setCurrentPosition(turn_.startMs / 1000.0);
    player_->play();
    player_->setMute(true);
    marks_[static_cast<std::size_t>(turn_.rightPosition)] = QStringLiteral("ok");
}

// Every answer shows whole: each label is as tall as its wrapped text, the four stand in the
// band under the film with even gaps, and where they would not fit in the answers' font it is
// made smaller until they do. Each click area stands beside its answer's first line.
void FormMovieGame::layOutAnswers() {
    // With the window 611 high the band is 611 - 10 - 366 = 235 pixels.
    const int band = height() - kAnswersBottomMargin - kAnswersTop;
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    std::array<int, 4> heights{};
    int total = 0;
    for (int points = kAnswerPoints; points >= kSmallestAnswerPoints; --points) {
        font.setPointSize(points);
        total = 0;
        for (std::size_t i = 0; i < labelSubtitle_.size(); ++i) {
            labelSubtitle_[i]->setFont(font);
            heights[i] = labelSubtitle_[i]->heightForWidth(kAnswerWidth);
            total += heights[i];
        }
        // Three gaps lie between four answers, so the least space needed is their heights plus 12.
        // On leaving the loop the labels, `heights` and `font` all hold the last size tried, which
        // the placing below relies on.
        if (total + 3 * kLeastAnswerGap <= band)
            break;
    }
    // Dividing by four, not three, leaves a share for the space above and below. Four answers of
    // 40 pixels make 160 of 235: the gap is 75 / 4 = 18, and the first answer starts at 366 + (75
    // - 54) / 2 = 376. For short answers the gap stops at 30 and the rest of the space goes above
    // and below.
    const int gap = std::clamp((band - total) / 4, kLeastAnswerGap, kMostAnswerGap);
    int top = kAnswersTop + std::max(0, (band - total - 3 * gap) / 2);
    const int firstLine = QFontMetrics(font).height();
    for (std::size_t i = 0; i < labelSubtitle_.size(); ++i) {
        labelSubtitle_[i]->setGeometry(kAnswersLeft, top, kAnswerWidth, heights[i]);
        imageClick_[i]->move(kAnswersLeft - kClickSize.width() - 8, top + (firstLine - kClickSize.height()) / 2);
        top += heights[i] + gap;
    }
}

// An index outside the four answers is ignored, as is an answer without the mark, so the scene and
// the texts stay until the right one is clicked.
void FormMovieGame::answerClick(int index) {
    if (index >= 0 && index < static_cast<int>(marks_.size()) &&
        marks_[static_cast<std::size_t>(index)] == QStringLiteral("ok"))
        command1Click();
}

// The position is looked at every 100 ms, so the film can run slightly past the stop. The play
// state is tested so that a film already paused is not paused again at each tick.
void FormMovieGame::timerMediaPlayerTick() {
    if (player_->currentPosition() > turn_.stopSeconds && player_->playState() == wmp::PlayStatePlaying)
        player_->pause();
}

// Acts on the release of the left button, and returns true to keep a handled click from the label
// itself. Other events go on to the base class.
bool FormMovieGame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < labelSubtitle_.size(); ++i) {
            if (watched == labelSubtitle_[i] || watched == imageClick_[i]) {
                answerClick(static_cast<int>(i));
                return true;
            }
        }
    }
    return ModalPictureWindow::eventFilter(watched, event);
}

void FormMovieGame::unloading() {
    // Stopped before the player closes, so that no later tick asks a closed player for its
    // position.
    timerMediaPlayer_.stop();
    player_->close();
}

}  // namespace movies
