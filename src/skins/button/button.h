#pragma once
#include <QImage>
#include <QWidget>

#include "skins/button/filmstrip.h"
#include "skins/controls/olecolor.h"
#include "skins/pictures/skinpicture.h"

namespace contracts {
class VoiceCommandHub;
}

namespace skins {

class ControlTimer;

// `Button`: the picture button of nearly every window. Its look comes from pictures: at
// rest (`Picture`, which also gives the control its size), pressed, under the cursor (a
// single picture, or a film strip of frames stacked from the top) and disabled, with an
// optional caption over them. It works as a push, toggle or option button, and tells its
// host when the cursor moves over it and when it leaves (`mouseMoveOut`).
//
// The control draws onto its own surface image, which starts as the at-rest picture; the
// other states are copied over it and stay until the next state is painted. The surface is
// made when it is first drawn on (until then the at-rest picture is painted as it is), and
// each state's picture when the state is first shown (see SkinPicture): a button that is
// never pressed costs no decoding of its pressed picture. Coordinates and sizes are pixels.
// Events carry the buttons and modifiers that controlButton and controlModifiers keep, and
// key codes of vbKeyCode.
class Button : public QWidget {
    Q_OBJECT
public:
    enum Style : qint32 { PushStyle = 0, ToggleStyle = 1, OptionStyle = 2 };

    explicit Button(QWidget* parent = nullptr);
    ~Button() override;

    // Properties. Each assignment raises propertyChanged with the property's name.
    // Enabled and Font are the widget's own (setEnabled, setFont); a change of either
    // repaints as the property did.
    quint32 backColor() const { return backColor_; }
    void setBackColor(quint32 oleColor);
    quint32 foreColor() const { return foreColor_; }
    void setForeColor(quint32 oleColor);  // draws the caption again
    qint16 backStyle() const { return backStyle_; }
    void setBackStyle(qint16 style);  // 0: transparent, shaped by MaskPicture and MaskColor
    quint32 maskColor() const { return maskColor_; }
    void setMaskColor(quint32 oleColor);
    const QImage& maskPicture() const { return maskPicture_; }
    void setMaskPicture(const QImage& picture);
    const QImage& picture() const { return picture_.image(); }
    void setPicture(const SkinPicture& picture);  // the surface takes it; the control takes its size
    void setScaleMode(qint16 mode);
    const QImage& pictureDown() const { return pictureDown_.image(); }
    void setPictureDown(const SkinPicture& picture);
    const QImage& pictureDisable() const { return pictureDisable_.image(); }
    void setPictureDisable(const SkinPicture& picture);
    const QImage& pictureMove() const { return pictureMove_.image(); }
    // A strip of more than one frame switches MoveAnimate on (never off).
    void setPictureMove(const SkinPicture& picture);
    // Whether a state's picture has been made yet (one given at hand always has).
    enum class State { AtRest, Down, Move, Disable };
    bool pictureMade(State state) const;
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);  // no repaint
    const QString& voiceCommand() const { return voiceCommand_; }
    void setVoiceCommand(const QString& phrase);
    qint16 captionOffsetY() const { return captionOffsetY_; }
    void setCaptionOffsetY(qint16 offset);
    qint32 buttonStyle() const { return buttonStyle_; }
    void setButtonStyle(qint32 style);
    qint16 value() const { return value_; }
    void setValue(qint16 value);  // not 0: the pressed state; 0: the at-rest state
    bool isButtonDown() const { return isButtonDown_; }
    void setIsButtonDown(bool down);  // no repaint
    bool moveAnimate() const { return moveAnimate_; }
    void setMoveAnimate(bool on);
    bool loopAnimate() const { return loopAnimate_; }
    void setLoopAnimate(bool on);

    // The methods `MouseDown`, `MouseUp` and `MouseDisable` (the events have those names
    // here): paint the pressed, at-rest or disabled state, then the caption.
    void paintMouseDown();
    void paintMouseUp();
    void paintMouseDisable();
    // Draws the caption centred, CaptionOffsetY pixels lower.
    void printCaption();

    // The surface's own operations. paintPicture draws a picture, or a part of it
    // (negative sizes take the whole), stretched to width × height when they are given.
    void paintPicture(const QImage& picture, int x, int y, int width = -1, int height = -1, int srcX = 0,
                      int srcY = 0, int srcWidth = -1, int srcHeight = -1);
    void cls();  // back to the at-rest picture over the back colour
    // Paints the control afresh as when it is shown: the at-rest picture and caption, the
    // pressed state when Value is 1 or the toggle is down, the disabled state when disabled.
    void refresh();
    const QImage& surface() const;

    // The index of the control in its host's control array; -1 when it is in none.
    // `Module1.ReleaseFormPictures` unloads members with an index above 0.
    int arrayIndex() const { return arrayIndex_; }
    void setArrayIndex(int index) { arrayIndex_ = index; }

    // The voice-command window whose label and character show and speak the phrase;
    // none (the default) acts as when that window is not loaded.
    void setVoiceCommandWindow(contracts::VoiceCommandHub* window) { voiceWindow_ = window; }
    // The program's one voice-command window, which every button without one of its own
    // shows and speaks its phrase through (the program's setup names it once).
    static void setProgramVoiceCommandWindow(contracts::VoiceCommandHub* window);

    // State for hosts and tests.
    bool hoverShown() const { return hoverShown_; }
    bool pressedShown() const { return pressedShown_; }
    int frameIndex() const { return stepper_.index(); }
    bool leaveTimerRunning() const;
    bool animateTimerRunning() const;
    int animateInterval() const;

signals:
    void resized();  // the event `Resize`
    void click();
    void dblClick();
    void keyDown(int keyCode, Qt::KeyboardModifiers modifiers);
    void keyPress(int keyAscii);
    void keyUp(int keyCode, Qt::KeyboardModifiers modifiers);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMoveOut();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void paint();
    void propertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void onClick();
    void showVoicePhrase();
    void onLeaveTimer();
    void onAnimateTimer();
    void paintState(const QImage& picture, int y, bool stretch);
    void resetSurface();
    // The surface, made from the at-rest picture first when it is due (resetSurface).
    QImage& drawingSurface() const;
    void updateShape();
    void markChanged(const char* key);

    // Properties.
    quint32 backColor_ = olecolor::ButtonFace;
    quint32 foreColor_ = olecolor::ButtonText;
    qint16 backStyle_ = 1;
    quint32 maskColor_ = olecolor::ButtonFace;
    QImage maskPicture_;
    SkinPicture picture_;
    qint16 scaleMode_ = 3;
    SkinPicture pictureDown_;
    SkinPicture pictureDisable_;
    SkinPicture pictureMove_;
    QString caption_;
    QString voiceCommand_;
    qint16 captionOffsetY_ = 0;
    qint32 buttonStyle_ = PushStyle;
    qint16 value_ = 0;
    bool isButtonDown_ = false;
    bool moveAnimate_ = false;
    bool loopAnimate_ = false;

    // Instance state.
    Qt::MouseButton lastPressButton_ = Qt::NoButton;
    bool otherButtonPress_ = false;
    bool hoverShown_ = false;
    bool pressedShown_ = false;
    FrameStepper stepper_;
    int arrayIndex_ = -1;
    contracts::VoiceCommandHub* voiceWindow_ = nullptr;
    contracts::VoiceCommandHub* voiceWindow() const;

    mutable QImage surface_;
    mutable bool surfaceDue_ = false;  // to be made afresh before it is next used
    ControlTimer* leaveTimer_;         // Timer1: watches for the cursor leaving
    ControlTimer* animateTimer_;       // TimerAnimate: paints the strip's frames
};

}  // namespace skins
