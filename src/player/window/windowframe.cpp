/*
 * Runs what moves on the page window: its drag, the header animation of a unit and the hover film
 * strip of an object. The drag is handed on to a WindowDragger; the two animations advance by one
 * step for each timer tick. The header animation's step counter also tells the window's paint
 * whether the animation has ended. Activation gathers the voice words and gives them back for
 * registering.
 */
#include "player/window/windowframe.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "platform/media/waveoutvolume.h"
#include "player/display/pagesurface.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/windows/picturewidget.h"
#include "skins/windows/windowdragger.h"

namespace player {
namespace {

// Asked afresh for each load, so a picture comes from the library the app state holds at that
// moment. The pointer is borrowed.
const platform::ResourceLibrary* editionLibrary() {
    return core::appState().edition.resourceDllHandle.get();
}

// A step counter at this value means the header animation has ended; formPaint tests for it.
constexpr int AnimationTicks = 11;

// The whole frames of a film strip over its first picture; 0 when either has no height.
int stripFrames(const QImage& picture, const QImage& strip) {
    // Also keeps the division below from dividing by zero when a picture failed to load.
    if (picture.height() == 0 || strip.height() == 0)
        return 0;
    // Whole division drops a partial frame: a strip 130 high over a picture 40 high has 3 frames.
    return strip.height() / picture.height();
}

}  // namespace

WindowFrame::WindowFrame(QWidget& window, PageWindowControls& controls, PageContext& context, QObject* parent)
    : QObject(parent),
      window_(window),
      controls_(controls),
      context_(context),
      drag_(new skins::WindowDragger(window, Qt::AllButtons)) {
    // The timers are connected once, here, so they must exist before the frame is built. The
    // drag's timerMoveTick gets no connection in this constructor.
    connect(controls_.timerAnimation, &QTimer::timeout, this, &WindowFrame::timerAnimationTick);
    connect(controls_.timerMoveAnimate, &QTimer::timeout, this, &WindowFrame::timerMoveAnimateTick);
}

void WindowFrame::setCursorSource(CursorSource source) {
    drag_->setCursorSource(std::move(source));
}

void WindowFrame::formMouseDown(const QMouseEvent& event) {
    drag_->press(event);
}

void WindowFrame::timerMoveTick() {
    drag_->follow();
}

void WindowFrame::formMouseUp() {
    drag_->release();
}

bool WindowFrame::dragging() const {
    return drag_->isDragging();
}

void WindowFrame::formDblClick() {
    if (window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    window_.resize(window_.width(), 768);
}

void WindowFrame::restartUnitAnimation() {
    // Back to 0 before the timer starts, so a unit opened during a running animation gets all
    // eleven ticks again.
    animationStep_ = 0;
    // Read once per unit: every tick, and every paint of the window after the last one, shows it.
    headerPicture_ = skins::loadResourcePicture(editionLibrary(), QStringLiteral("Mainform_Corvelle"));
    controls_.timerAnimation->start();
}

void WindowFrame::timerAnimationTick() {
    ++animationStep_;
    // Each tick sets the same picture; the counter just decides when the timer stops.
    controls_.pictureAnimation->setPicture(headerPicture_);
    if (animationStep_ >= AnimationTicks)
        controls_.timerAnimation->stop();
}

void WindowFrame::formPaint() {
    if (animationStep_ == AnimationTicks) {
        // One step back lets the tick below count to the end again, so it sets the picture and
        // leaves the counter at 11. Before the first unit (0) and during the animation (1 to 10)
        // this is skipped.
        animationStep_ = AnimationTicks - 1;
        timerAnimationTick();
    }
    if (volume_ != nullptr) {
        // The bar runs against the volume: a volume of 32767 gives 0, and a volume of 7 gives
        // 32760.
        const qint32 value = 32767 - volume_->getWaveOutVolume();
        // Only a change is written: the bar repaints, which paints the window again.
        if (controls_.volume->value() != value)
            controls_.volume->setValue(value);
    }
}

std::optional<QString> WindowFrame::formActivate(const QString& tabPageWords) {
    if (window_.isMinimized())
        window_.setWindowState((window_.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    if (core::currentEditionBehaviour().pageWindowVoiceCommands) {
        // Emptied first, or each activation would add the same words again.
        voiceWords_.clear();
        auto add = [this](const skins::Button* button) {
            // Every word ends with a slash, so further words can be joined on without a separator.
            if (button != nullptr)
                voiceWords_ += button->voiceCommand() + u'/';
        };
        for (int i = 0; i <= 6; ++i)
            add(controls_.buttonTools.at(i));
        add(controls_.buttonPrint);
        add(controls_.buttonControl.at(3));
        voiceWords_ += QStringLiteral("Previous Unit/Next Unit/Unit Page/Backward/Forward/Home Page/");
        voiceWords_ += QStringLiteral(
            "Translate/Translator Inactive/Check Answers/Check Answers Inactive/Progress Report/Exit Windows/"
            "Close Window/Minimize Window/maximize window/Dictionary/");
        voiceWords_ += QStringLiteral(
            "Stop Audio/Play Audio/Pause Audio/Fast Forward/Fast Rewind/Send Info/Exit/Close/");
    }
    const core::ModeSwitches& modes = core::appState().modes;
    // The words are gathered even while voice commands are off; this test decides whether the
    // caller gets them.
    if (modes.voiceCommandAvailable && modes.voiceCommandOn)
        return voiceWords_ + tabPageWords;
    return std::nullopt;
}

QImage WindowFrame::myloadpicture(const QString& pictureName) {
    return skins::loadResourcePicture(editionLibrary(), pictureName);
}

void WindowFrame::timerMoveAnimateTick() {
    const coursedata::PageObject& object = context_.currentObject;
    // Leaves before the frame counter moves, so a hidden object does not advance the strip.
    if (object.isMarkedInvisible(core::appState().edition.filterContent))
        return;
    // `FormMain.DrawResourceBitmap`'s measure, with the strip read once for the measure and
    // the copy (this runs every 50 ms while the pointer rests on the object).
    const QImage picture =
        skins::loadResourcePicture(editionLibrary(), coursedata::trimmedFieldText(object.picID));
    const QImage strip = skins::loadResourcePicture(editionLibrary(), coursedata::hoverPictureName(object));
    const int frames = stripFrames(picture, strip);
    if (!strip.isNull()) {
        PageSurface* surface = controls_.pictureMain;
        QPainter painter(&surface->image());
        // From page to surface coordinates: an object at left 300 with the page scrolled by 120 is
        // drawn at x 180.
        const QPoint place(object.left - controls_.hScroll1->value(),
                           object.top - controls_.vScroll1->value());
        painter.drawImage(place, strip,
                          QRect(0, filmFrame_ * picture.height(), picture.width(), picture.height()));
        painter.end();
        surface->update();
    }
    ++filmFrame_;
    // Three frames run 0, 1, 2, 0. With no frames the counter returns to 0 on every tick.
    if (filmFrame_ >= frames)
        filmFrame_ = 0;
}

}  // namespace player
