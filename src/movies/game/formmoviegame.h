#pragma once
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "coursedata/subtitles/subtitlefile.h"
#include "movies/game/moviegameturns.h"
#include "movies/player/filmopening.h"
#include "movies/player/movieplayerservices.h"
#include "movies/player/videoviewpool.h"
#include "skins/windows/modalpicturewindow.h"

class QLabel;

namespace skins {
class Button;
}

namespace movies {

class VideoView;

// `FormMovieGame`: one subtitle line of a film plays without sound, and the learner clicks the
// one of four English texts that belongs to it; a right click starts the next turn, a wrong
// one does nothing. The turns are drawn by `MovieGameTurns`, which holds the game's rules; the window plays
// and shows them.
class FormMovieGame : public skins::ModalPictureWindow {
    Q_OBJECT
public:
    static constexpr QSize WindowSize{627, 611};
    static constexpr int TimerIntervalMs = 100;
    // The mouse pointer over the answers, a file of the course data.
    static constexpr const char* PointerFileName = "hand1.Cur";

    // `seed`: the turns' generator, seeded once (the program gives a random seed).
    FormMovieGame(MoviePlayerServices& services, QString moviePath, quint32 seed, QWidget* parent = nullptr);
    ~FormMovieGame() override;

    // `Form_Load`: the film's opening started, the pictures and the pointer, the subtitle lines
    // read, the first turn once the film is open (the busy pointer until then). False (after
    // saying why in the program's message box) when the film is refused at once or has too few
    // subtitle lines for the game: the window is not to be shown. A film refused later says so
    // and the window closes.
    bool load();
    // `Command1_Click`: the next turn.
    void command1Click();
    // `LabelSubtitle_Click` and `ImageClick_Click`.
    void answerClick(int index);
    // `TimerMediaPlayer_Timer`.
    void timerMediaPlayerTick();

    // State, for tests.
    const MovieGameTurn& turn() const { return turn_; }
    const coursedata::SubtitleList& subtitles() const { return file_.content.lines; }
    QLabel& labelSubtitle(int index) const { return *labelSubtitle_.at(static_cast<std::size_t>(index)); }
    QWidget& imageClick(int index) const { return *imageClick_.at(static_cast<std::size_t>(index)); }
    skins::Button& buttonExit() const { return *buttonExit_; }
    platform::MediaPlayerControl& player() const { return *player_; }
    int turnsPlayed() const { return turnsPlayed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void unloading() override;

private:
    void dress();
    void layOutAnswers();
    bool refuse(const QString& text);
    QString cannotPlayText(const QString& reason) const;
    void filmFailed(const QString& reason);
    void startGame();

    MoviePlayerServices& services_;
    QString moviePath_;
    quint32 seed_;
    VideoViewLoan videoView_;  // given back once the player that shows on it has gone
    std::unique_ptr<platform::MediaPlayerControl> player_;
    FilmOpening opening_;
    VideoView* mediaPlayer1_;
    std::array<QLabel*, 4> labelSubtitle_{};
    std::array<QLabel*, 4> imageClick_{};
    std::array<QString, 4> marks_;  // each label's `Tag`: "ok" on the right one
    QLabel* labeMovieTitle_;
    skins::Button* buttonExit_;
    QTimer timerMediaPlayer_;
    coursedata::SubtitleFile file_;
    std::optional<MovieGameTurns> turns_;
    MovieGameTurn turn_;
    int turnsPlayed_ = 0;
};

}  // namespace movies
