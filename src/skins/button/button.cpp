/*
 * Paints a picture button and turns mouse, keyboard and timer events into its signals. The states
 * are drawn over one another on a surface image, which is made when first needed from the back
 * colour and the at-rest picture; paintEvent copies it to the screen. A press shows the coming
 * state, the release settles it, and onClick changes the stored state before the click is
 * signalled. A mouse move starts the hover picture and a timer that watches for the cursor
 * leaving. A signal's receiver may delete the button, so handlers that go on after a signal check
 * a QPointer first.
 */
#include "skins/button/button.h"

#include <QBitmap>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "contracts/voicecommandhub.h"
#include "core/state/appstate.h"
#include "platform/text/textparagraphs.h"
#include "skins/controls/controltimer.h"
#include "skins/controls/vbkeycodes.h"

namespace skins {

namespace {

// How often the cursor's place is checked once it has come over the button.
constexpr int LeaveIntervalMs = 25;
// The pace of a hover strip until the cursor's place on the button sets another.
constexpr int AnimateStartIntervalMs = 50;

// Read at each paint, so a changed offset shows with the next state drawn. The disabled picture
// does not use it.
int paintOffset() {
    return core::appState().buttonPaintOffset;
}

}  // namespace

Button::Button(QWidget* parent)
    : QWidget(parent),
      leaveTimer_(new ControlTimer(LeaveIntervalMs, this)),
      animateTimer_(new ControlTimer(AnimateStartIntervalMs, this)) {
    // Without tracking, moves would arrive only while a mouse button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(0, 0);  // the size of the (empty) picture
    connect(leaveTimer_, &ControlTimer::timeout, this, &Button::onLeaveTimer);
    connect(animateTimer_, &ControlTimer::timeout, this, &Button::onAnimateTimer);
}

Button::~Button() = default;

void Button::markChanged(const char* key) {
    emit propertyChanged(QString::fromLatin1(key));
}

// Properties

void Button::setBackColor(quint32 oleColor) {
    backColor_ = oleColor;
    // The back colour is the lowest layer, so the surface has to be made again from the bottom.
    cls();
    markChanged("BackColor");
}

void Button::setForeColor(quint32 oleColor) {
    foreColor_ = oleColor;
    printCaption();
    markChanged("ForeColor");
}

void Button::setBackStyle(qint16 style) {
    backStyle_ = style;
    updateShape();
    markChanged("BackStyle");
}

void Button::setMaskColor(quint32 oleColor) {
    maskColor_ = oleColor;
    updateShape();
    markChanged("MaskColor");
}

void Button::setMaskPicture(const QImage& picture) {
    maskPicture_ = picture;
    updateShape();
    markChanged("MaskPicture");
}

void Button::setPicture(const SkinPicture& picture) {
    picture_ = picture;
    // The at-rest picture sets the button's size; the other states' pictures do not change it.
    setFixedSize(picture_.size());
    resetSurface();
    markChanged("Picture");
}

void Button::setScaleMode(qint16 mode) {
    scaleMode_ = mode;
    markChanged("ScaleMode");
}

void Button::setPictureDown(const SkinPicture& picture) {
    pictureDown_ = picture;
    markChanged("PictureDown");
}

void Button::setPictureDisable(const SkinPicture& picture) {
    pictureDisable_ = picture;
    markChanged("PictureDisable");
}

void Button::setPictureMove(const SkinPicture& picture) {
    // The at-rest picture must be set before this one, since its height is the measure of a frame:
    // a strip 90 high over a picture 30 high has 3 frames. This only switches the animation on;
    // setMoveAnimate can switch it off.
    pictureMove_ = picture;
    // Counted from the sizes: the strip is decoded when the cursor first comes over the button.
    if (!pictureMove_.isEmpty() &&
        filmstrip::frameCount(pictureMove_.size().height(), picture_.size().height()) > 1)
        moveAnimate_ = true;
    markChanged("PictureMove");
}

bool Button::pictureMade(State state) const {
    switch (state) {
        case State::AtRest: return picture_.isMade();
        case State::Down: return pictureDown_.isMade();
        case State::Move: return pictureMove_.isMade();
        case State::Disable: return pictureDisable_.isMade();
    }
    return true;
}

void Button::setCaption(const QString& caption) {
    // Stored but not drawn here; the text appears when printCaption next runs, as in refresh.
    caption_ = caption;
    markChanged("Caption");
}

void Button::setVoiceCommand(const QString& phrase) {
    voiceCommand_ = phrase;
    markChanged("VoiceCommand");
}

void Button::setCaptionOffsetY(qint16 offset) {
    captionOffsetY_ = offset;
    markChanged("CaptionOffsetY");
}

void Button::setButtonStyle(qint32 style) {
    buttonStyle_ = style;
    markChanged("ButtonStyle");
}

void Button::setValue(qint16 value) {
    value_ = value;
    // Any value but 0 shows the pressed picture. No click is signalled.
    if (value_ != 0)
        paintMouseDown();
    else
        paintMouseUp();
    markChanged("Value");
}

void Button::setIsButtonDown(bool down) {
    // Nothing is painted here: for a click, mousePressEvent has already drawn the state that the
    // button is about to take.
    isButtonDown_ = down;
    markChanged("isButtonDown");
}

void Button::setMoveAnimate(bool on) {
    moveAnimate_ = on;
    markChanged("MoveAnimate");
}

void Button::setLoopAnimate(bool on) {
    loopAnimate_ = on;
    markChanged("loopAnimate");
}

// Painting the states onto the surface

void Button::paintState(const QImage& picture, int y, bool stretch) {
    // The call to drawingSurface is needed as well as the test: it makes a surface that is still
    // due, and the painter below opens on surface_ directly. Without a picture just the caption is
    // drawn.
    if (!picture.isNull() && !drawingSurface().isNull()) {
        QPainter painter(&surface_);
        if (stretch)
            painter.drawImage(QRect(0, y, width(), height()), picture);
        else
            painter.drawImage(0, y, picture);
    }
    printCaption();
}

void Button::paintMouseDown() {
    if (!pictureDown().isNull())
        paintState(pictureDown(), paintOffset(), true);
    // Set even where there is no pressed picture, so the leave timer knows not to paint the
    // at-rest state over a held button.
    pressedShown_ = true;
}

void Button::paintMouseUp() {
    paintState(picture(), paintOffset(), false);
    pressedShown_ = false;
    // Cleared so that the next mouse move may paint the hover picture again.
    hoverShown_ = false;
}

void Button::paintMouseDisable() {
    paintState(pictureDisable(), 0, false);
    pressedShown_ = false;
    hoverShown_ = false;
}

void Button::printCaption() {
    if (!caption_.isEmpty() && !drawingSurface().isNull()) {
        QPainter painter(&surface_);
        painter.setFont(font());
        painter.setPen(colorFromOle(foreColor_));
        const QFontMetrics metrics(font());
        // Centred: a text 40 wide on a button 100 wide starts at x 30. With height 30, text height
        // 16 and offset 2, its top is at 9; the ascent then leads down to the baseline.
        const int x = (width() - metrics.horizontalAdvance(caption_)) / 2;
        const int y = captionOffsetY_ + (height() - metrics.height()) / 2;
        platform::drawParagraph(painter, QPoint(x, y + metrics.ascent()), caption_);
    }
    // Runs without a caption too, because paintState relies on it to bring the new picture to the
    // screen.
    update();
}

void Button::paintPicture(const QImage& picture, int x, int y, int width, int height, int srcX, int srcY,
                          int srcWidth, int srcHeight) {
    if (picture.isNull() || drawingSurface().isNull())
        return;
    // A negative source size means the rest of the picture: 100 wide from srcX 30 gives 70. A
    // negative target size takes the source's, so nothing is scaled.
    const QRect source(srcX, srcY, srcWidth < 0 ? picture.width() - srcX : srcWidth,
                       srcHeight < 0 ? picture.height() - srcY : srcHeight);
    const QRect target(x, y, width < 0 ? source.width() : width, height < 0 ? source.height() : height);
    QPainter painter(&surface_);
    painter.drawImage(target, picture, source);
    update();
}

void Button::resetSurface() {
    surface_ = QImage();
    // Only marks the surface as due; drawingSurface makes it at the next use, so several changes
    // in a row cost one rebuild.
    surfaceDue_ = true;
    update();
}

QImage& Button::drawingSurface() const {
    if (surfaceDue_) {
        surfaceDue_ = false;
        // A button without area keeps a null surface, which is why callers test isNull before they
        // paint. Once it gets a size, resizeEvent finds the difference and marks the surface as
        // due again.
        if (!size().isEmpty()) {
            surface_ = QImage(size(), QImage::Format_RGB32);
            surface_.fill(colorFromOle(backColor_));
            if (!picture().isNull()) {
                QPainter painter(&surface_);
                painter.drawImage(0, 0, picture());
            }
        }
    }
    return surface_;
}

const QImage& Button::surface() const {
    return drawingSurface();
}

void Button::cls() {
    resetSurface();
}

// The surface is painted afresh from the at-rest picture, as a repaint of the window did.
void Button::refresh() {
    // The order decides what is seen: the pressed picture covers the at-rest one, and the disabled
    // picture comes after both. The paint signal is last, so its receiver draws on top of the
    // finished state.
    resetSurface();
    printCaption();
    if (value_ == 1 || isButtonDown_)
        paintMouseDown();
    if (!isEnabled())
        paintMouseDisable();
    emit paint();
}

// The shape of a transparent button: every pixel of the mask picture but those of the
// mask colour.
void Button::updateShape() {
    if (backStyle_ != 0 || maskPicture_.isNull()) {
        // The button then takes its full rectangle, for drawing and for the mouse.
        clearMask();
        return;
    }
    // The mask colour's pixels come out white (color0) in the bitmap, outside the shape.
    const QImage mask = maskPicture_.convertToFormat(QImage::Format_RGB32)
                            .createMaskFromColor(colorFromOle(maskColor_).rgb(), Qt::MaskInColor);
    setMask(QBitmap::fromImage(mask));
}

bool Button::leaveTimerRunning() const {
    return leaveTimer_->isEnabled();
}

bool Button::animateTimerRunning() const {
    return animateTimer_->isTicking();
}

int Button::animateInterval() const {
    return animateTimer_->interval();
}

// Widget events

void Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Until something is drawn over it, the surface would be the at-rest picture over the back
    // colour: an opaque picture is painted as it is, without a copy of it to make first.
    if (surfaceDue_ && !picture().hasAlphaChannel()) {
        // The back colour is needed just where the picture does not reach, as with a picture 40
        // wide on a button 50 wide. A missing picture also comes this way and leaves the plain
        // back colour.
        if (!QRect(QPoint(0, 0), picture().size()).contains(rect()))
            painter.fillRect(rect(), colorFromOle(backColor_));
        painter.drawImage(0, 0, picture());
        return;
    }
    const QImage& surface = drawingSurface();
    if (!surface.isNull())
        painter.drawImage(0, 0, surface);
}

void Button::resizeEvent(QResizeEvent*) {
    // A receiver of the signal may delete the button, so the members are read only if it still
    // exists.
    QPointer<Button> self(this);
    emit resized();
    // A surface still to be made is made at the size the control has then.
    if (self && !surfaceDue_ && surface_.size() != size())
        resetSurface();
}

void Button::showEvent(QShowEvent*) {
    refresh();
}

void Button::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled()) {
            paintMouseUp();
        } else {
            // A disabled button neither animates nor watches the cursor.
            leaveTimer_->setEnabled(false);
            // Otherwise the next tick would draw a hover frame over the disabled picture.
            animateTimer_->setEnabled(false);
            paintMouseDisable();
        }
        markChanged("Enabled");
    } else if (event->type() == QEvent::FontChange) {
        // The old caption is part of the surface, so it has to go before the text is drawn in the
        // new font.
        cls();
        printCaption();
        markChanged("Font");
    }
    QWidget::changeEvent(event);
}

void Button::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = controlButton(event->button());
    lastPressButton_ = button;
    if (button != Qt::LeftButton) {
        // Spoils the click under way: if the right button goes down while the left is held, the
        // left release signals no click. The next left press clears the flag.
        otherButtonPress_ = true;
        return;
    }
    if (buttonStyle_ == PushStyle)
        paintMouseDown();
    if (moveAnimate_)
        animateTimer_->setEnabled(false);
    if (buttonStyle_ == ToggleStyle || buttonStyle_ == OptionStyle) {
        // Show what the button becomes on release.
        if (isButtonDown_)
            paintMouseUp();
        else
            paintMouseDown();
    }
    // The position is taken before the signals. The button counts as left first, then as pressed,
    // and either receiver may delete it.
    const QPoint pos = event->position().toPoint();
    QPointer<Button> self(this);
    emit mouseMoveOut();
    if (!self)
        return;
    emit mouseDown(button, controlModifiers(event->modifiers()), pos.x(), pos.y());
    if (self)
        otherButtonPress_ = false;
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (lastPressButton_ == Qt::LeftButton) {
        if (buttonStyle_ == PushStyle) {
            paintMouseUp();
        } else if (buttonStyle_ == ToggleStyle || buttonStyle_ == OptionStyle) {
            const QSize atRest = picture_.size();
            const bool inside =
                pos.x() >= 0 && pos.y() >= 0 && pos.x() <= atRest.width() && pos.y() <= atRest.height();
            if (!inside) {
                // Released outside: back to the state that stands.
                if (isButtonDown_)
                    paintMouseDown();
                else
                    paintMouseUp();
            }
        }
    }
    QPointer<Button> self(this);
    // Signalled before the click, wherever the button is released; the click also needs a left
    // release within the rectangle.
    emit mouseUp(controlButton(event->button()), controlModifiers(event->modifiers()), pos.x(), pos.y());
    if (self && event->button() == Qt::LeftButton && rect().contains(pos))
        onClick();
}

void Button::onClick() {
    if (lastPressButton_ == Qt::LeftButton && !otherButtonPress_) {
        // The new state is stored before the click signal, so its receiver reads the state after
        // the click. An option button goes to 1 and stays there on further clicks, which are still
        // signalled.
        if (buttonStyle_ == ToggleStyle)
            setIsButtonDown(!isButtonDown_);
        else if (buttonStyle_ == OptionStyle && value_ == 0)
            setValue(1);
        // Cleared before the signal, as the button may no longer exist afterwards.
        lastPressButton_ = Qt::NoButton;
        emit click();
        return;
    }
    lastPressButton_ = Qt::NoButton;
}

void Button::mouseDoubleClickEvent(QMouseEvent*) {
    // The base class would treat this as another press. Here it is not one, so the release that
    // follows finds no pressed button, and a double click gives one click and one dblClick.
    emit dblClick();
}

namespace {

// Shared by all buttons that have no voice window of their own; the pointer is borrowed.
contracts::VoiceCommandHub* programVoiceWindow = nullptr;

}  // namespace

void Button::setProgramVoiceCommandWindow(contracts::VoiceCommandHub* window) {
    programVoiceWindow = window;
}

contracts::VoiceCommandHub* Button::voiceWindow() const {
    return voiceWindow_ != nullptr ? voiceWindow_ : programVoiceWindow;
}

void Button::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButtons buttons = controlButtons(event->buttons());
    const Qt::KeyboardModifiers modifiers = controlModifiers(event->modifiers());
    if (core::appState().modes.voiceCommandAvailable && voiceWindow() != nullptr &&
        voiceWindow()->voiceCommandLoaded() && voiceWindow()->playVoiceCommands()) {
        // While the voice window cannot be reached, the move is passed on without hover picture or
        // leave timer.
        if (!voiceWindow()->isReachable()) {
            emit mouseMove(buttons, modifiers, pos.x(), pos.y());
            return;
        }
        showVoicePhrase();
    }
    // Started before the return below, so a button that is down still signals when the cursor
    // leaves.
    leaveTimer_->setEnabled(true);
    if (isButtonDown_)
        return;
    // The hover picture is decoded here, when the cursor first comes over the button.
    if (isEnabled() && value_ != 1 && !hoverShown_ && !pictureMove().isNull()) {
        if (!moveAnimate_) {
            paintState(pictureMove(), paintOffset(), false);
            hoverShown_ = true;
        } else {
            // A strip left standing at the centre would otherwise never start again.
            if (animateTimer_->interval() == 0)
                animateTimer_->setInterval(AnimateStartIntervalMs);
            animateTimer_->setEnabled(true);
        }
    }
    // Waits for the first frame to be drawn; from then on each move sets the pace from the
    // cursor's place on the button.
    if (moveAnimate_ && hoverShown_)
        animateTimer_->setInterval(filmstrip::intervalForCursor(pos, size()));
    emit mouseMove(buttons, modifiers, pos.x(), pos.y());
}

void Button::showVoicePhrase() {
    // The tool tip is spoken where no phrase is set. The caller must have checked that there is a
    // voice window.
    const QString phrase = voiceCommand_.isEmpty() ? toolTip() : voiceCommand_;
    // Moves arrive in quick succession; without this test each would cut the speech off and begin
    // it again.
    if (phrase == voiceWindow()->labelPhrase())
        return;
    voiceWindow()->stopAgent();
    voiceWindow()->setLabelPhrase(phrase);
    if (!phrase.isEmpty())
        voiceWindow()->speakPhrase(phrase);
}

void Button::onLeaveTimer() {
    if (!isEnabled())
        return;
    // Compared in screen coordinates, because the cursor may by now be over another window.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QPoint cursor = QCursor::pos();
    const bool inside = cursor.x() >= origin.x() && cursor.x() <= origin.x() + width() &&
                        cursor.y() >= origin.y() && cursor.y() <= origin.y() + height();
    if (inside)
        return;
    leaveTimer_->setEnabled(false);
    animateTimer_->setEnabled(false);
    if (!pressedShown_)
        paintMouseUp();  // a button held down keeps its pressed picture
    if (voiceWindow() != nullptr && voiceWindow()->voiceCommandLoaded() && voiceWindow()->isReachable()) {
        // With the label emptied, the same phrase is spoken again when the cursor comes back.
        voiceWindow()->setLabelPhrase(QString());
        voiceWindow()->stopAgent();
    }
    emit mouseMoveOut();
}

void Button::onAnimateTimer() {
    const QSize frameSize = picture_.size();
    const int frames = filmstrip::frameCount(pictureMove().height(), frameSize.height());
    // No strip, or one lower than a single frame: nothing to draw.
    if (frames < 1)
        return;
    const int frame = stepper_.current(frames);
    if (!drawingSurface().isNull()) {
        QPainter painter(&surface_);
        painter.drawImage(QPoint(0, paintOffset()), pictureMove(),
                          QRect(QPoint(0, frame * frameSize.height()), frameSize));
    }
    stepper_.advance(frames, loopAnimate_);
    // Each frame covers the caption, so it is drawn again on top.
    printCaption();
    hoverShown_ = true;
}

void Button::keyPressEvent(QKeyEvent* event) {
    QPointer<Button> self(this);
    emit keyDown(vbKeyCode(event->key()), controlModifiers(event->modifiers()));
    // Keys without text, such as the arrows, signal keyDown alone. Of longer text just the first
    // UTF-16 unit is sent: "a" gives 97.
    if (self && !event->text().isEmpty())
        emit keyPress(event->text().at(0).unicode());
}

void Button::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats as pairs of release and press; dropping these releases leaves one keyUp,
    // when the key is really let go.
    if (event->isAutoRepeat())
        return;
    emit keyUp(vbKeyCode(event->key()), controlModifiers(event->modifiers()));
}

}  // namespace skins
