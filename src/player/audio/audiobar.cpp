/*
 * Turns presses on the audio bar's buttons, moves of its slider and changes of its volume bars
 * into calls on the page audio core, the current sound and the wave-out volume. The constructor
 * connects the slider and volume bars once, while loadElements may run again and wires just the
 * buttons that are not yet marked. Handlers share their state through the core: a fast button's
 * press stores the direction that the timer's ticks read, and the slider's press sets the dragging
 * flag that moves need and the release clears.
 */
#include "player/audio/audiobar.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "platform/media/waveoutvolume.h"
#include "player/audio/pageaudiocore.h"
#include "player/audio/pagesound.h"
#include "player/audio/volumelevel.h"
#include "player/pagecontext.h"
#include "player/window/controlarray.h"
#include "player/window/windowframe.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/windows/picturewidget.h"

namespace player {

namespace {

// Each 50 ms tick steps 500 ms, so a held button covers about ten seconds of sound per second.
constexpr int FastNavigateMs = 50;
constexpr qint64 FastStepMs = 500;
constexpr const char* WiredProperty = "pageAudioWired";

// Loads element `index` beside the one before it (a skin places it where it belongs).
skins::Button* loadBeside(ControlArray<skins::Button>& array, int index) {
    // An element already in the array is returned unmoved, so a place given to it earlier is kept.
    if (skins::Button* existing = array.at(index))
        return existing;
    skins::Button* previous = array.at(index - 1);
    skins::Button* element = loadButtonElement(array, index);
    // With the previous element at x 100 and 40 wide, the new one lands at x 140 on the same y.
    // Elements must therefore be loaded in rising order.
    if (element != nullptr && previous != nullptr)
        element->move(previous->x() + previous->width(), previous->y());
    return element;
}

// True just the first time for a control, and false for null. The mark lives on the control
// itself, so repeated loading adds no second connection, which would run a handler twice per
// press.
bool markWired(QObject* control) {
    if (control == nullptr || control->property(WiredProperty).toBool())
        return false;
    control->setProperty(WiredProperty, true);
    return true;
}

}  // namespace

AudioBar::AudioBar(PageAudioCore& core, platform::WaveOutVolume* waveOutVolume, QObject* parent)
    : QObject(parent), core_(core), waveOutVolume_(waveOutVolume), timerFastNavigate_(new QTimer(this)) {
    timerFastNavigate_->setObjectName(QStringLiteral("TimerFastNavigate"));
    timerFastNavigate_->setInterval(FastNavigateMs);
    connect(timerFastNavigate_, &QTimer::timeout, this, &AudioBar::timerFastNavigateTick);
    const AudioBarControls& bar = core_.parts().bar;
    connect(bar.slider, &skins::NewHScrollBar::mouseDown, this, [this] { hScrollAudioMouseDown(); });
    connect(bar.slider, &skins::NewHScrollBar::mouseMove, this, [this] { hScrollAudioMouseMove(); });
    connect(bar.slider, &skins::NewHScrollBar::mouseUp, this, [this] { hScrollAudioMouseUp(); });
    connect(bar.volume, &skins::PictureScrollBar::change, this, &AudioBar::volumeChange);
    if (bar.volume2 != nullptr)
        connect(bar.volume2, &skins::PictureScrollBar::change, this, &AudioBar::volume2Change);
    loadElements();
}

void AudioBar::loadElements() {
    const AudioBarControls& bar = core_.parts().bar;
    for (int i = 0; i <= 2; ++i) {
        skins::Button* button = i == 0 ? bar.buttons->at(0) : loadBeside(*bar.buttons, i);
        // The style is set again on every load, also for buttons wired earlier; only the
        // connecting is done once.
        if (button != nullptr)
            button->setButtonStyle(skins::Button::OptionStyle);
        if (markWired(button))
            wireButtonAudio(i);
    }
    for (int i = 0; i <= 1; ++i) {
        skins::Button* button = i == 0 ? bar.fastButtons->at(0) : loadBeside(*bar.fastButtons, i);
        if (markWired(button))
            wireButtonAudioF(i);
    }
}

void AudioBar::wireButtonAudio(int index) {
    skins::Button* button = core_.parts().bar.buttons->at(index);
    // The press stores its mouse button before the click is handled, because audioButtonAction
    // lets nothing but the left button act.
    connect(button, &skins::Button::mouseDown, this, [this](Qt::MouseButton b) { buttonAudioMouseDown(b); });
    connect(button, &skins::Button::click, this, [this, index] { core_.buttonAudioClick(index); });
}

void AudioBar::wireButtonAudioF(int index) {
    skins::Button* button = core_.parts().bar.fastButtons->at(index);
    connect(button, &skins::Button::mouseDown, this, [this, index] { buttonAudioFMouseDown(index); });
    connect(button, &skins::Button::mouseUp, this, [this] { buttonAudioFMouseUp(); });
}

void AudioBar::buttonAudioMouseDown(Qt::MouseButton button) {
    core_.parts().context.lastMouseButton = button;
}

void AudioBar::buttonAudioFMouseDown(int index) {
    // The direction must be set before the ticks that read it. The first step comes one interval
    // after the press, so a press shorter than 50 ms moves nothing.
    core_.state().fastNavigateForward = index == 1;
    timerFastNavigate_->start();
}

void AudioBar::buttonAudioFMouseUp() {
    timerFastNavigate_->stop();
}

void AudioBar::timerFastNavigateTick() {
    // A modal window that came up during the hold (a box, the slow-sound prompt) keeps the
    // button's release from it: the hold ends with the window's coming, and the button, which
    // hears of no release, is shown let go.
    const QWidget* modal = QApplication::activeModalWidget();
    skins::Button* held = core_.parts().bar.fastButtons->at(core_.state().fastNavigateForward ? 1 : 0);
    // A modal window that itself holds the fast button does not end the hold.
    if (modal != nullptr && (held == nullptr || modal != held->window())) {
        timerFastNavigate_->stop();
        if (held != nullptr && held->pressedShown())
            held->paintMouseUp();
        return;
    }
    const bool forward = core_.state().fastNavigateForward;
    PageSound& sound = core_.sound();
    // From 10200 ms a tick aims at 10700 forward or 9700 back.
    const double target = sound.positionMs() + static_cast<double>(forward ? FastStepMs : -FastStepMs);
    if (forward && sound.state() != AudioPlayerState::NotOpen && target >= sound.lengthMs()) {
        // The hold has run the sound to its end: it ends as a play that reaches its end does
        // (stopped, rewound, the bar back at its start, the lit lines off), and the rest of the
        // hold leaves it there instead of playing it again from its start.
        timerFastNavigate_->stop();
        core_.pressAudioButton(2);
        core_.showBackBuffer();
        return;
    }
    // Before the start the sound stays at its start while the button is held.
    sound.seek(std::max(0.0, target));
    // Where the adapter's seek halts the play, it has to be started again after each step, or the
    // hold would leave the sound silent.
    if (sound.traits().seekStops)
        sound.play();
}

bool AudioBar::playerOpen() {
    return core_.playerState() != AudioPlayerState::NotOpen;
}

void AudioBar::hScrollAudioMouseDown() {
    if (!playerOpen())
        return;
    // Set before the seek: on a device that ends each play, the seek cuts the play short, and
    // AudioFollower::playChanged ignores that only while this flag is set. Otherwise its stop
    // would rewind the sound under the thumb.
    core_.state().sliderDragging = true;
    const int value = core_.parts().bar.slider->value();
    PageSound& sound = core_.sound();
    // The slider counts whole seconds and the sound milliseconds, so value 12 seeks to 12000.
    sound.seek(value * 1000.0);
    sound.pause();
}

void AudioBar::hScrollAudioMouseMove() {
    if (!playerOpen() || !core_.state().sliderDragging)
        return;
    core_.sound().seek(core_.parts().bar.slider->value() * 1000.0);
}

void AudioBar::hScrollAudioMouseUp() {
    if (!playerOpen())
        return;
    // Cleared before play is pressed, so that the follower treats later changes of the play as
    // real ones again.
    core_.state().sliderDragging = false;
    core_.pressAudioButton(0);
}

void AudioBar::volumeChange() {
    const AudioBarControls& bar = core_.parts().bar;
    const qint32 value = bar.volume->value();
    const qint32 maximum = bar.volume->max();
    if (bar.volumePicture != nullptr) {
        // No name leaves the present picture alone. A picture that fails to load is still set, but
        // the widget is not shown for it.
        if (const std::optional<QString> name = volumeEffectPictureName(value, maximum)) {
            const QImage picture = WindowFrame::myloadpicture(*name);
            bar.volumePicture->setPicture(picture);
            if (!picture.isNull())
                bar.volumePicture->show();
        }
    }
    // The volume is set whether or not there is a level picture; without a converted value or a
    // device nothing happens.
    if (const std::optional<qint32> volume = waveOutVolumeFromVolume(value, maximum);
        volume && waveOutVolume_ != nullptr)
        waveOutVolume_->setWaveOutVolume(*volume);
}

// Uses its own conversion and leaves the level picture alone. `volume2` needs no null check here,
// since the constructor connects this slot only when the bar exists.
void AudioBar::volume2Change() {
    const AudioBarControls& bar = core_.parts().bar;
    if (const std::optional<qint32> volume =
            waveOutVolumeFromVolume2(bar.volume2->value(), bar.volume2->max());
        volume && waveOutVolume_ != nullptr)
        waveOutVolume_->setWaveOutVolume(*volume);
}

}  // namespace player
