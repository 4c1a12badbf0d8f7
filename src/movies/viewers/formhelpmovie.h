#pragma once
#include <QTimer>
#include <array>
#include <memory>

#include "movies/player/filmopening.h"
#include "movies/viewers/mediaviewerservices.h"
#include "skins/windows/modalpicturewindow.h"

class QLabel;

namespace platform {
class MediaPlayerControl;
}
namespace skins {
class Button;
class NewHScrollBar;
}  // namespace skins

namespace movies {

class VideoView;

// `FormHelpMovie`, the tutorial help movie: the film above a bar with the position slider, the
// volume slider (the program's own output level), the play, pause and stop buttons, the time
// label and the exit button. A double click on the film closes it too.
// Which film it plays and its time label are helpviewerrules.h's; MoviePlayerLayout dresses its
// bar, and the window wires the player to the bar.
class FormHelpMovie : public skins::ModalPictureWindow {
    Q_OBJECT
public:
    static constexpr QSize PlayerSize{733, 548};
    static constexpr int TimerIntervalMs = 100;
    static constexpr int VoiceCommandFormId = 4;

    FormHelpMovie(MediaViewerServices& services, QString moviePath, QWidget* parent = nullptr);
    ~FormHelpMovie() override;

    // Starts opening the film, which plays once open; false (after saying so in the program's
    // message box) when it is refused at once, and the window is not to be shown. A film refused
    // later says so and the window closes.
    bool load();

    // `MyAudioButtons_Click`: 0 play, 1 pause, 2 stop (also pressed by the voice-command hub).
    void myAudioButtonsClick(int index);
    // `TimerMovie_Timer`.
    void timerMovieTick();
    void positionSliderPressed();
    void positionSliderReleased();
    void positionSliderChanged();
    void volumeChanged();

    platform::MediaPlayerControl& player() const { return *player_; }
    skins::NewHScrollBar& hScrollMovie() const { return *hScrollMovie_; }
    skins::NewHScrollBar& volume() const { return *volume_; }
    skins::Button& audioButton(int index) const { return *myAudioButtons_.at(index); }
    QLabel& textPos() const { return *textPos_; }
    bool timerOn() const { return timerMovie_.isActive(); }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void unloading() override;

private:
    void dressBar();
    void filmOpened();
    void filmRefused();
    void showPressed(int index);
    void showTime(double seconds);

    MediaViewerServices& services_;
    QString moviePath_;
    std::unique_ptr<platform::MediaPlayerControl> player_;
    FilmOpening opening_;
    VideoView* mediaPlayer1_;
    QWidget* picture1_;
    skins::NewHScrollBar* hScrollMovie_;
    skins::NewHScrollBar* volume_;
    std::array<skins::Button*, 3> myAudioButtons_;
    skins::Button* buttonExit_;
    QLabel* timeCaption_;
    QLabel* textPos_;
    QTimer timerMovie_;
};

}  // namespace movies
