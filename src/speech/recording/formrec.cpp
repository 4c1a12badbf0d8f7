/*
 * Builds and draws the recorder window and leaves the decisions to its controller. The constructor
 * creates the controls, connects them to the controller, loads it, and then dresses and fills
 * them. After that a press goes to the controller, and its `changed` signal brings
 * showController(), which copies the controller's state back into the controls. Closing takes the
 * same road: F4 and the window system's close are passed on as Exit, and `closeRequested` leads to
 * unload(), which does its work once.
 */
#include "speech/recording/formrec.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "core/messages/stringresources.h"
#include "skins/button/button.h"
#include "skins/button/buttonskin.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/button/voicebuttons.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/formroutines.h"
#include "skins/windows/windowdragger.h"

namespace speech {

namespace {

// One button's place, picture names and tool tip. Rows are matched to buttons by index, and the
// same index is sent to the controller as the button's number, so reordering a table would put one
// button's picture on another's action.
struct SkinRow {
    QPoint place;
    const char* up;
    const char* down;
    const char* move;
    std::vector<int> toolTipTexts;  // the program's string table, joined by " & "
};

// `MyButtons` 0 … 3.
const SkinRow DialogButtonSkins[] = {
    {{20, 120},
     "MainForm_Tools_SoundRecord_OK_UP",
     "MainForm_Tools_SoundRecord_OK_Down",
     "MainForm_Tools_SoundRecord_OK_Move",
     {139, 107}},
    {{47, 120},
     "MainForm_Tools_SoundRecord_Cancel_UP",
     "MainForm_Tools_SoundRecord_Cancel_Down",
     "MainForm_Tools_SoundRecord_Cancel_Move",
     {102}},
    {{74, 120},
     "MainForm_Tools_SoundRecord_Delete_Up",
     "MainForm_Tools_SoundRecord_Delete_Down",
     "MainForm_Tools_SoundRecord_Delete_Move",
     {103}},
    {{384, 0},
     "MainForm_Tools_SoundRecord_Exit_Up",
     "MainForm_Tools_SoundRecord_Exit_Down",
     "MainForm_Tools_SoundRecord_Exit_Move",
     {107}},
};

// `AudioButtons` 0 … 4, each 26 pixels right of the one before.
const SkinRow AudioButtonSkins[] = {
    {{154, 123},
     "MainForm_Tools_SoundRecord_Play_Up",
     "MainForm_Tools_SoundRecord_Play_Down",
     "MainForm_Tools_SoundRecord_Play_move",
     {114}},
    {{180, 123},
     "MainForm_Tools_SoundRecord_Pause_Up",
     "MainForm_Tools_SoundRecord_Pause_Down",
     "MainForm_Tools_SoundRecord_Pause_move",
     {113}},
    {{206, 123},
     "MainForm_Tools_SoundRecord_Stop_Up",
     "MainForm_Tools_SoundRecord_Stop_Down",
     "MainForm_Tools_SoundRecord_Stop_move",
     {112}},
    {{232, 123},
     "MainForm_Tools_SoundRecord_Record_Up",
     "MainForm_Tools_SoundRecord_Record_Down",
     "MainForm_Tools_SoundRecord_Record_move",
     {116}},
    {{258, 123},
     "MainForm_Tools_SoundRecord_First_Up",
     "MainForm_Tools_SoundRecord_First_Down",
     "MainForm_Tools_SoundRecord_First_move",
     {117}},
};

constexpr QRect SliderBox(139, 85, 116, 14);
constexpr QPoint LabelPlace(136, 12);
constexpr QPoint FirstIconPlace(150, 37);
constexpr int IconGap = 4;
constexpr QSize PlainWindowSize(420, 160);  // without the edition's background picture
constexpr int F4 = Qt::Key_F4;

// {139, 107} gives the two texts with " & " between them, {102} gives its text alone, and an empty
// list gives an empty string.
QString joinedToolTip(const std::vector<int>& texts) {
    QStringList parts;
    for (int number : texts)
        parts.append(core::loadResString(number));
    return parts.join(QStringLiteral(" & "));
}

}  // namespace

FormRec::FormRec(const coursedata::PageObject& object, contracts::RecorderPageAudio pageAudio,
                 RecorderWindowServices services, const platform::ResourceLibrary* library, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      controller_(object, std::move(pageAudio), services),
      library_(library),
      hScroll1_(new skins::NewHScrollBar(this)),
      label1_(new QLabel(QStringLiteral("00:00:00:00"), this)),
      drag_(new skins::WindowDragger(*this)) {
    setObjectName(QStringLiteral("FormRec"));
    setWindowTitle(QStringLiteral("Record Voice"));
    myButtons_ = skins::makeButtonArray(*this, QStringLiteral("MyButtons"),
                                        static_cast<int>(std::size(DialogButtonSkins)));
    // setPicturesToControls() takes a row of AudioButtonSkins for each of these buttons, so the
    // count must not exceed the five rows of that table.
    audioButtons_ = skins::makeButtonArray(*this, QStringLiteral("AudioButtons"), RecorderAudioButtonCount);
    createIconButtons();
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("LiquidCrystal"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    label1_->setFont(font);
    label1_->move(LabelPlace);

    // Each lambda copies its own index. The controller is the context object, so its destruction
    // cuts these connections.
    for (std::size_t index = 0; index < myButtons_.size(); ++index)
        connect(myButtons_[index], &skins::Button::click, &controller_,
                [this, index] { controller_.myButtonsClick(static_cast<int>(index)); });
    for (std::size_t index = 0; index < audioButtons_.size(); ++index) {
        connect(audioButtons_[index], &skins::Button::mouseDown, &controller_,
                [this](Qt::MouseButton button) { controller_.audioButtonsMouseDown(button); });
        connect(audioButtons_[index], &skins::Button::click, &controller_,
                [this, index] { controller_.audioButtonsClick(static_cast<int>(index)); });
    }
    for (std::size_t index = 0; index < icons_.size(); ++index)
        connect(icons_[index], &skins::Button::click, &controller_,
                [this, index] { controller_.buttonMyIconClick(static_cast<int>(index)); });
    connect(hScroll1_, &skins::NewHScrollBar::mouseDown, &controller_,
            [this] { controller_.sliderMouseDown(hScroll1_->value()); });
    // Movement with no button held is only hovering and must not reach the controller as a drag of
    // the thumb.
    connect(hScroll1_, &skins::NewHScrollBar::mouseMove, &controller_, [this](Qt::MouseButtons buttons) {
        if (buttons != Qt::NoButton)
            controller_.sliderMouseMove(hScroll1_->value());
    });
    connect(hScroll1_, &skins::NewHScrollBar::mouseUp, &controller_, [this] { controller_.sliderMouseUp(); });
    connect(&controller_, &RecorderWindowController::changed, this, &FormRec::showController);
    connect(&controller_, &RecorderWindowController::closeRequested, this, &FormRec::unload);

    // load() comes before showController(), which reads the controller's state. The direct call
    // fills the controls even if load() emitted no `changed`.
    controller_.load();
    setPicturesToControls();
    showController();
}

FormRec::~FormRec() {
    // Covers a window destroyed without having been closed. After a normal close unload() has
    // already made this call, so the controller has to bear it twice.
    controller_.unload();
}

// The icon buttons, option buttons of one group: each shows its icon's pictures and carries
// the tag the object's `PicID` is matched against.
void FormRec::createIconButtons() {
    icons_ = skins::makeButtonArray(*this, QStringLiteral("ButtonMyIcon"), RecorderIconCount);
    for (std::size_t index = 0; index < icons_.size(); ++index) {
        icons_[index]->setButtonStyle(skins::Button::OptionStyle);
        // The tag ends in "UP" while the picture's name ends in "Up", so the two strings differ in
        // a case-sensitive comparison.
        icons_[index]->setProperty("tag", QString::fromLatin1(RecorderIcons[index]) + QStringLiteral("UP"));
    }
}

// `SetPicturesToControls`: the skin table; a picture the library lacks is drawn plain.
void FormRec::setPicturesToControls() {
    background_ =
        skins::loadResourcePicture(library_, QStringLiteral("MainForm_Tools_SoundRecord_BackGround"));
    auto dress = [this](skins::Button* button, const SkinRow& skin) {
        // Built before the pictures because its first letter is the face of a plain button.
        const QString tip = joinedToolTip(skin.toolTipTexts);
        QImage up = skins::loadResourcePicture(library_, QString::fromLatin1(skin.up));
        QImage down = skins::loadResourcePicture(library_, QString::fromLatin1(skin.down));
        // Both states are replaced together, even if the down picture was found, so that a pressed
        // button keeps the look of the released one. If only the down or move picture is lacking,
        // a null image is passed on.
        if (up.isNull()) {
            up = skins::plainButtonPicture(tip.left(1), false, QSize(24, 24));
            down = skins::plainButtonPicture(tip.left(1), true, QSize(24, 24));
        }
        button->setPicture(up);
        button->setPictureDown(down);
        button->setPictureMove(skins::loadResourcePicture(library_, QString::fromLatin1(skin.move)));
        button->setToolTip(tip);
        button->move(skin.place);
        button->show();
    };
    for (std::size_t index = 0; index < myButtons_.size(); ++index)
        dress(myButtons_[index], DialogButtonSkins[index]);
    for (std::size_t index = 0; index < audioButtons_.size(); ++index)
        dress(audioButtons_[index], AudioButtonSkins[index]);
    const QImage mask = skins::loadResourcePicture(library_, QStringLiteral("MIC_trabsparent"));
    QPoint place = FirstIconPlace;
    // Icons are laid out from left to right by their actual widths, unlike the fixed places of the
    // other buttons. With a first icon 24 pixels wide, the second stands at 150 + 24 + 4 = 178.
    for (std::size_t index = 0; index < icons_.size(); ++index) {
        const QString name = QString::fromLatin1(RecorderIcons[index]);
        skins::Button* icon = icons_[index];
        QImage up = skins::loadResourcePicture(library_, name + QStringLiteral("Up"));
        // A plain icon shows its number counted from 1, so index 0 is drawn as "1".
        if (up.isNull())
            up = skins::plainButtonPicture(QString::number(index + 1), false, QSize(24, 24));
        icon->setPicture(up);
        icon->setPictureDown(skins::loadResourcePicture(library_, name + QStringLiteral("Down")));
        icon->setPictureMove(skins::loadResourcePicture(library_, name + QStringLiteral("Move")));
        if (!mask.isNull())
            icon->setMaskPicture(mask);
        icon->move(place);
        icon->show();
        place.rx() += icon->width() + IconGap;
    }
    hScroll1_->setPicture(
        skins::loadResourcePicture(library_, QStringLiteral("MainForm_Tools_SoundRecord_Scroll_BackGround")));
    hScroll1_->setThumbPic(
        skins::loadResourcePicture(library_, QStringLiteral("MainForm_Tools_SoundRecord_Scroll_Thumb")));
    hScroll1_->setGeometry(SliderBox);
    hScroll1_->init();
    // The background picture decides the window's size. Centring follows because it depends on
    // that size.
    resize(background_.isNull() ? PlainWindowSize : background_.size());
    skins::centerForm(*this);
}

// Refreshes all the controls whatever has changed, so `changed` need not say what it was about.
void FormRec::showController() {
    // At most one icon matches; a number outside the group, such as -1, leaves them all unset.
    const int chosen = controller_.chosenIcon();
    for (std::size_t index = 0; index < icons_.size(); ++index)
        icons_[index]->setValue(static_cast<int>(index) == chosen ? 1 : 0);
    // The audio buttons follow the controller's state, not the click itself: a pressed number of 2
    // sets Stop and clears the other four.
    for (std::size_t index = 0; index < audioButtons_.size(); ++index)
        audioButtons_[index]->setValue(static_cast<int>(index) == controller_.pressedAudioButton() ? 1 : 0);
    // The range goes in before the value, which may lie beyond the old maximum: when the maximum
    // grows from 100 to 300, a value of 250 fits only the new range.
    if (hScroll1_->max() != controller_.sliderMax()) {
        hScroll1_->setMin(0);
        hScroll1_->setMax(controller_.sliderMax());
    }
    // Written only when it differs, so a change elsewhere in the window leaves the slider alone.
    if (hScroll1_->value() != controller_.sliderValue())
        hScroll1_->setValue(controller_.sliderValue());
    hScroll1_->setEnabled(controller_.sliderEnabled());
    label1_->setText(controller_.timeLabel());
    // No layout manages the label, so it must be resized to its text or a longer time would be cut
    // off.
    label1_->adjustSize();
}

// Answers the controller's `closeRequested`. The flag is set before anything else, so a second
// request, even one raised by the calls below, returns at once.
void FormRec::unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    drag_->release();
    controller_.unload();
    skins::releaseFormPictures(*this);
    // The result is Accepted whichever button led here, so it does not tell a caller whether the
    // recording was kept.
    done(QDialog::Accepted);
}

void FormRec::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture is drawn unscaled from the top left corner; it fills the window because the
    // window took its size.
    if (background_.isNull())
        painter.fillRect(rect(), QColor(236, 240, 232));
    else
        painter.drawImage(0, 0, background_);
}

void FormRec::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window gets a show event each time it is shown again, but the controller is to be
    // activated only at the first.
    if (!activated_) {
        activated_ = true;
        // Hands over the three button groups under their array names, together with the window
        // they belong to.
        contracts::VoiceCommandBinding binding;
        binding.window = this;
        skins::bindVoiceButtons(binding, QStringLiteral("MyButtons"), myButtons_);
        skins::bindVoiceButtons(binding, QStringLiteral("AudioButtons"), audioButtons_);
        skins::bindVoiceButtons(binding, QStringLiteral("ButtonMyIcon"), icons_);
        controller_.activate(std::move(binding));
    }
}

// F4 closes the window, as Exit; no other key of the window acts (Esc included).
void FormRec::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler is not called, since it would reject the dialog on Esc and so pass by
    // the controller and unload().
    if (event->key() == F4)
        controller_.myButtonsClick(Exit);
}

void FormRec::closeEvent(QCloseEvent* event) {
    // A close from the window system counts as a click on Exit, so the controller hears of it
    // first. The event is accepted whatever the controller does with the click.
    controller_.myButtonsClick(Exit);
    event->accept();
}

void FormRec::mousePressEvent(QMouseEvent* event) {
    // A frameless window has no title bar to be moved by, so presses on its own surface start the
    // drag.
    drag_->press(*event);
}

void FormRec::mouseReleaseEvent(QMouseEvent*) {
    drag_->release();
}

}  // namespace speech
