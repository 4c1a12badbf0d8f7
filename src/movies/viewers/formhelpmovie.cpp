/*
 * Plays one film in a modal window with a control bar below it. load() lays out the bar and starts
 * opening the film; filmOpened(), reached at once or through the opening's signal, sets the
 * position slider's range and starts playback, while filmRefused() reports a film that does not
 * open. During play the timer moves the slider and the time label from the player; during a drag
 * the slider moves the player instead, and the player's play state decides which side leads.
 * Buttons, voice words and the slider's release share myAudioButtonsClick(). load() has to succeed
 * before the window is shown, and unloading() ends playback.
 */
#include "movies/viewers/formhelpmovie.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <cmath>

#include "contracts/voicecommandhub.h"
#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/state/appstate.h"
#include "movies/logging.h"
#include "movies/player/movieplayerlayout.h"
#include "movies/player/videoview.h"
#include "movies/viewers/helpviewerrules.h"
#include "platform/files/winpath.h"
#include "platform/media/mediaplayercontrol.h"
#include "platform/media/waveoutvolume.h"
#include "skins/button/button.h"
#include "skins/button/voicebuttons.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/formroutines.h"

namespace movies {
namespace {

namespace wmp = platform::wmp;

constexpr int PlainBarHeight = 70;
constexpr QColor BarBackColor(100, 126, 162);
// Top of the volume slider's range; volumeChanged() accepts only values below it, so 32766 is the
// highest level the slider sets.
constexpr int VolumeMax = 32767;

}  // namespace

// Members are built in the order of their declaration: opening_ is given *player_ and the controls
// take picture1_ as parent, so the header has to keep the player and the bar ahead of what uses
// them.
FormHelpMovie::FormHelpMovie(MediaViewerServices& services, QString moviePath, QWidget* parent)
    : ModalPictureWindow(parent),
      services_(services),
      moviePath_(std::move(moviePath)),
      player_(services.makePlayer()),
      opening_(*player_),
      mediaPlayer1_(new VideoView(this)),
      picture1_(new skins::PictureWidget(this)),
      hScrollMovie_(new skins::NewHScrollBar(picture1_)),
      volume_(new skins::NewHScrollBar(picture1_)),
      myAudioButtons_{new skins::Button(picture1_), new skins::Button(picture1_),
                      new skins::Button(picture1_)},
      buttonExit_(new skins::Button(picture1_)),
      timeCaption_(new QLabel(QStringLiteral("Time:"), picture1_)),
      textPos_(new QLabel(QStringLiteral("00:00"), picture1_)) {
    setObjectName(QStringLiteral("FormHelpMovie"));
    timerMovie_.setInterval(TimerIntervalMs);
    mediaPlayer1_->installEventFilter(this);
    player_->setVideoOutput(mediaPlayer1_->picture());
    player_->setOutputLevel(services_.waveOutVolume.outputLevel());
    // The level is set once above and then follows this signal, so a new level also reaches a film
    // that is already playing.
    connect(&services_.waveOutVolume, &platform::WaveOutVolume::volumeChanged, player_.get(),
            &platform::MediaPlayerControl::setOutputLevel);
    for (int i = 0; i < 3; ++i)
        connect(myAudioButtons_[static_cast<std::size_t>(i)], &skins::Button::click, this,
                [this, i] { myAudioButtonsClick(i); });
    connect(buttonExit_, &skins::Button::click, this, &FormHelpMovie::unload);
    connect(hScrollMovie_, &skins::NewHScrollBar::mouseDown, this, &FormHelpMovie::positionSliderPressed);
    connect(hScrollMovie_, &skins::NewHScrollBar::mouseUp, this, &FormHelpMovie::positionSliderReleased);
    connect(hScrollMovie_, &skins::PictureScrollBar::change, this, &FormHelpMovie::positionSliderChanged);
    connect(volume_, &skins::PictureScrollBar::change, this, &FormHelpMovie::volumeChanged);
    connect(&timerMovie_, &QTimer::timeout, this, &FormHelpMovie::timerMovieTick);
    connect(player_.get(), &platform::MediaPlayerControl::mediaError, this, [this](const QString& reason) {
        services_.messages.showMessageForm({QStringLiteral("The help movie cannot be played:\r\n") +
                                                moviePath_ + QStringLiteral("\r\n") + reason,
                                            1, false, 0, QString()});
        unload();
    });
}

FormHelpMovie::~FormHelpMovie() = default;

// `Form_Load`. The Windows program waited without end for the film to open; a film that is
// missing or cannot be opened is reported here instead, and the window does not open.
bool FormHelpMovie::load() {
    mediaPlayer1_->setGeometry(QRect(QPoint(0, 0), PlayerSize));
    dressBar();
    // The bar takes its height from its picture, so the window can be sized only after dressBar(),
    // and centred only once it has its size.
    resize(PlayerSize.width(), PlayerSize.height() + picture1_->height());
    skins::centerForm(*this);
    hScrollMovie_->setMin(1);
    if (moviePath_.isEmpty()) {
        services_.messages.showMessageForm(
            {QStringLiteral("This course has no help movie."), 1, false, 0, QString()});
        return false;
    }
    // The film opens in its own time (the busy pointer until then); one refused at once keeps
    // the window from showing, one refused later closes it.
    opening_.begin(moviePath_);
    if (!opening_.isOpening() && player_->openState() != wmp::OpenStateMediaOpen) {
        filmRefused();
        return false;
    }
    // Connected after begin(), so a film that is already open does not depend on the signal and is
    // passed to filmOpened() directly below.
    connect(&opening_, &FilmOpening::opened, this, &FormHelpMovie::filmOpened);
    connect(&opening_, &FilmOpening::refused, this, [this] {
        // The busy pointer goes before the message box comes up, since the wait is over.
        unsetCursor();
        filmRefused();
        unload();
    });
    if (opening_.isOpening())
        setCursor(Qt::BusyCursor);
    else
        filmOpened();
    return true;
}

// A film that is there and does not open says why (no media backend, a damaged file).
void FormHelpMovie::filmRefused() {
    const bool there = QFileInfo(platform::resolvePath(moviePath_)).isFile();
    const QString text = there ? QStringLiteral("The help movie cannot be played:\r\n") + moviePath_ +
                                     QStringLiteral("\r\n") + player_->errorText()
                               : QStringLiteral("This course has no help movie:\r\n") + moviePath_;
    qCWarning(lcMovies).noquote() << text;
    services_.messages.showMessageForm({text, 1, false, 0, QString()});
}

void FormHelpMovie::filmOpened() {
    unsetCursor();
    // The slider counts whole seconds. A duration below one second is cut to 0 and raised to 1,
    // because std::clamp in timerMovieTick() needs a maximum no smaller than the minimum, which is
    // 1.
    hScrollMovie_->setMax(std::max(1, static_cast<int>(player_->duration())));
    if (player_->playState() != wmp::PlayStatePlaying)
        player_->play();
    // Button and timer follow the state the player reports after play(), not the request itself:
    // unless it says playing, stop is shown pressed and the timer is not started.
    showPressed(player_->playState() == wmp::PlayStatePlaying ? 0 : 2);
    if (player_->playState() == wmp::PlayStatePlaying)
        timerMovie_.start();
}

void FormHelpMovie::dressBar() {
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    const bool mainForm = core::currentEditionBehaviour().helpMovieMainFormVolumeBar;
    auto* bar = static_cast<skins::PictureWidget*>(picture1_);
    const QImage back = skins::loadResourcePicture(library, QStringLiteral("HelpMovie_Back"));
    bar->setPicture(back);
    bar->setBackColor(BarBackColor);
    bar->setGeometry(0, PlayerSize.height(), PlayerSize.width(),
                     back.isNull() ? PlainBarHeight : back.height());

    MoviePlayerLayout::dressSlider(hScrollMovie_, {QPoint(0, 0), QStringLiteral("HelpMovie_HscrollBack"),
                                                   QStringLiteral("HelpMovie_HscrollThumb")});
    hScrollMovie_->resize(PlayerSize.width(), hScrollMovie_->picture().height());
    const QString volumeSkin =
        mainForm ? QStringLiteral("MainForm_Aduio_Hscroll_") : QStringLiteral("HelpMovie_Aduio_Hscroll_");
    {
        // The slider shows the learner's volume; setting it up (its range, its start at 0 on the
        // way) sets none.
        const QSignalBlocker settingUp(volume_);
        MoviePlayerLayout::dressSlider(volume_, {QPoint(436, 26), volumeSkin + QStringLiteral("background"),
                                                 volumeSkin + QStringLiteral("tumb")});
        volume_->resize(volume_->picture().size());
        volume_->setMin(0);
        volume_->setMax(VolumeMax);
        volume_->setValue(services_.waveOutVolume.getWaveOutVolume());
    }

    MoviePlayerLayout::dressButton(
        buttonExit_,
        {QPoint(606, 19), QStringLiteral("HelpMovie_Exit_up"), QStringLiteral("HelpMovie_Exit_down"),
         QStringLiteral("HelpMovie_Exit_move"), core::loadResString(107), false},
        core::loadResString(107));
    // The array order is the index myAudioButtonsClick() expects (0 play, 1 pause, 2 stop), not
    // the order on the bar: with x values of 19, 96 and 61 the buttons stand as play, stop, pause.
    const std::array<MovieButtonSkin, 3> audio{{
        {QPoint(19, 19), QStringLiteral("HelpMovie_Play_up"), QStringLiteral("HelpMovie_Play_down"),
         QStringLiteral("HelpMovie_Play_move"), core::loadResString(114), false},
        {QPoint(96, 24), QStringLiteral("HelpMovie_Pause_up"), QStringLiteral("HelpMovie_Pause_down"),
         QStringLiteral("HelpMovie_Pause_move"), core::loadResString(113), false},
        {QPoint(61, 24), QStringLiteral("HelpMovie_Stop_Up"), QStringLiteral("HelpMovie_Stop_Down"),
         QStringLiteral("HelpMovie_Stop_Move"), core::loadResString(112), false},
    }};
    for (std::size_t i = 0; i < audio.size(); ++i)
        MoviePlayerLayout::dressButton(myAudioButtons_[i], audio[i], audio[i].toolTip);
    timeCaption_->setGeometry(140, 28, 40, 18);
    textPos_->setGeometry(182, 28, 60, 18);
    for (QLabel* label : {timeCaption_, textPos_})
        label->setStyleSheet(QStringLiteral("color: white;"));
}

// The voice-command words, only while voice commands are available and on.
void FormHelpMovie::changeEvent(QEvent* event) {
    ModalPictureWindow::changeEvent(event);
    // Activation changes also arrive when the window loses activation; only becoming active binds
    // the words, and it binds them again each time the window comes back.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    const core::ModeSwitches& modes = core::appState().modes;
    if (!modes.voiceCommandAvailable || !modes.voiceCommandOn)
        return;
    contracts::VoiceCommandBinding binding;
    binding.window = this;
    skins::bindVoiceButtons(binding, QStringLiteral("MyAudioButtons"), [this](int index) -> skins::Button* {
        return index >= 0 && index < int(myAudioButtons_.size()) ? myAudioButtons_[std::size_t(index)]
                                                                 : nullptr;
    });
    binding.actions[QStringLiteral("close")] = [this](int) { unload(); };
    services_.voiceCommands.bindVoiceCommands(VoiceCommandFormId, std::move(binding));
    services_.voiceCommands.setVoiceCommand(QStringLiteral("Play/Pause/Stop/Exit/Close"), VoiceCommandFormId,
                                            true);
}

bool FormHelpMovie::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mediaPlayer1_ && event->type() == QEvent::MouseButtonDblClick) {
        unload();
        return true;
    }
    return ModalPictureWindow::eventFilter(watched, event);
}

// The timer stops first, so that no tick asks a closed player for its state or position.
void FormHelpMovie::unloading() {
    timerMovie_.stop();
    player_->close();
}

// Presses one button and releases the other two; an index that matches none, such as -1, releases
// all three.
void FormHelpMovie::showPressed(int index) {
    for (int i = 0; i < 3; ++i)
        myAudioButtons_[static_cast<std::size_t>(i)]->setValue(i == index ? 1 : 0);
}

void FormHelpMovie::myAudioButtonsClick(int index) {
    showPressed(-1);
    // Read before any command is given, so the pause case decides by what the film was doing at
    // the click.
    const int state = player_->playState();
    switch (index) {
        case 0:
            player_->play();
            timerMovie_.start();
            showPressed(0);
            break;
        case 1:
            // Pause works as a toggle: a playing film pauses, a stopped one stays stopped with
            // stop shown pressed, and any other state, paused among them, plays on.
            if (state == wmp::PlayStatePlaying) {
                player_->pause();
                timerMovie_.stop();
                showPressed(1);
            } else if (state == wmp::PlayStateStopped) {
                showPressed(2);
            } else {
                player_->play();
                timerMovie_.start();
                showPressed(0);
            }
            break;
        case 2:
            player_->stop();
            player_->setCurrentPosition(0);
            hScrollMovie_->setValue(hScrollMovie_->min());
            timerMovie_.stop();
            showPressed(2);
            break;
        default: break;
    }
    mediaPlayer1_->update();
}

void FormHelpMovie::showTime(double seconds) {
    textPos_->setText(helpMovieTimeLabel(seconds));
}

void FormHelpMovie::timerMovieTick() {
    if (player_->playState() == wmp::PlayStatePlaying) {
        const double position = player_->currentPosition();
        showTime(position);
        // Keeps the timer's own move of the slider from reaching positionSliderChanged() as if the
        // learner had made it; should playback end between the check above and the move, that
        // would cause a seek.
        const QSignalBlocker quiet(hScrollMovie_);
        // The position is cut to whole seconds and held inside the slider's range: 12.7 gives 12,
        // while 0.4 gives 0, which is raised to the minimum of 1.
        hScrollMovie_->setValue(
            std::clamp(static_cast<int>(std::floor(position)), hScrollMovie_->min(), hScrollMovie_->max()));
    }
    mediaPlayer1_->update();
}

// Pausing first is what lets a drag work: positionSliderChanged() ignores changes while the film
// plays, so without the pause the moves would seek nothing.
void FormHelpMovie::positionSliderPressed() {
    player_->pause();
    player_->setCurrentPosition(hScrollMovie_->value());
}

// Letting go counts as a click on play, so the film runs on from the chosen place even if it was
// paused or stopped before the drag.
void FormHelpMovie::positionSliderReleased() {
    myAudioButtonsClick(0);
}

// During play the player leads the slider, so a change then is not turned back into a seek.
// Otherwise the slider's value is the target in seconds: 75 seeks to second 75 and the label shows
// " 1:15".
void FormHelpMovie::positionSliderChanged() {
    if (player_->playState() == wmp::PlayStatePlaying)
        return;
    player_->setCurrentPosition(hScrollMovie_->value());
    showTime(hScrollMovie_->value());
}

// The slider moves the program's own output level, never the sound card's mixer; the top of
// its range sets nothing, as the Windows program's change handler did.
void FormHelpMovie::volumeChanged() {
    const int value = volume_->value();
    if (value >= 0 && value < VolumeMax)
        services_.waveOutVolume.setWaveOutVolume(value);
}

}  // namespace movies
