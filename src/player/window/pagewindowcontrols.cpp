/*
 * Makes the page window's whole set of controls in code and can later put them back to the size
 * and visibility they were made with. build() creates surfaces, navigation, tool bars, authoring
 * controls and timers through the small helpers above it, giving each widget a parent, an object
 * name and a fixed rectangle. On the way it leaves two dynamic properties on the widgets, a design
 * size on skin buttons and a design visibility on the window's widgets, and restoreDesign() reads
 * them back. So build() has to run before restoreDesign() and audioBar(); until then the control
 * pointers are null.
 */
#include "player/window/pagewindowcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "desktop/browser/webbrowser.h"
#include "player/audio/audiobarcontrols.h"
#include "player/display/outlineshape.h"
#include "player/display/pagesurface.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/wheel/mousewheel.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

// The size a button has in the window's design, kept for when it loses its skin picture.
constexpr const char* kDesignSize = "designSize";
// Whether a control shows in the window's design, kept for the next load after an unload.
constexpr const char* kDesignVisible = "designVisible";

// The parent owns the new control, as usual in Qt, so the pointer returned is only a way to reach
// it and nothing here deletes it. The place is relative to that parent, not to the window.
template <typename T>
T* make(QWidget* parent, const char* name, const QRect& place, bool visible = true) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    control->setVisible(visible);
    return control;
}

// Skin buttons do not go through make(), because their size has to survive a skin: the design size
// is stored as a property, from which restoreDesign() takes it when the button has no picture.
// Only the size is stored, not the position.
skins::Button* makeButton(QWidget* parent, const char* name, const QRect& place, bool visible,
                          int style = skins::Button::PushStyle) {
    auto* button = new skins::Button(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setButtonStyle(style);
    button->setProperty(kDesignSize, place.size());
    // Without its skin picture a button keeps the size of the design.
    button->setFixedSize(place.size());
    button->move(place.topLeft());
    button->setVisible(visible);
    return button;
}

// The array finds the button by its index and the button carries the same index itself, so both
// are set here from one argument. The elements of an array share one object name, which leaves the
// index to tell them apart.
skins::Button* makeElement(ControlArray<skins::Button>& array, QWidget* parent, const char* name, int index,
                           const QRect& place, bool visible, int style = skins::Button::PushStyle) {
    skins::Button* button = makeButton(parent, name, place, visible, style);
    button->setArrayIndex(index);
    array.set(index, button);
    return button;
}

// Command buttons start hidden. A caller that wants one to show in the design calls
// setVisible(true) afterwards, as build() does for Prev, Next and Flip.
QPushButton* makeCommand(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* button = make<QPushButton>(parent, name, place, false);
    button->setText(caption);
    return button;
}

// The timer is prepared but not started, so it gives no tick until its user calls start(). It is a
// child of the window but no widget, so the passes of restoreDesign() leave it as it is.
QTimer* makeTimer(QWidget* parent, const char* name, int intervalMs) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

// The authoring panel's creation tools, one under the other: the elements of the window's
// design, with their captions.
void buildCmdObject(PageWindowControls& c) {
    struct Tool {
        int index;
        const char* caption;
    };
    // The indexes have gaps (0, 7, then 11 to 21), so an index is not a row: Link has index 7 but
    // stands second, at y = 2 + 22 = 24. Code that walks cmdObject has to expect numbers without a
    // button.
    static constexpr Tool Tools[] = {{0, "Sound"},   {7, "Link"},       {11, "Film"},     {12, "Msg"},
                                     {13, "Script"}, {14, "Role Play"}, {15, "Snd Link"}, {16, "Link Icon"},
                                     {17, "Select"}, {18, "TextBox"},   {19, "CheckBox"}, {20, "Msg Text"},
                                     {21, "Shape"}};
    // The y of the next control inside picture1. Thirteen tools of 22 pixels bring it from 2 to
    // 288, the check box and the text converter to 332, and the three checks to 398, just inside
    // the panel's height of 402. One more row needs a taller panel.
    int top = 2;
    for (const Tool& tool : Tools) {
        auto* button = make<QPushButton>(c.picture1, "CmdObject", QRect(1, top, 48, 22));
        button->setText(QString::fromLatin1(tool.caption));
        // A QPushButton has no array index of its own, so the number travels as a dynamic
        // property. It must equal the index given to cmdObject.set().
        button->setProperty("arrayIndex", tool.index);
        c.cmdObject.set(tool.index, button);
        top += 22;
    }
    // The strip's author tools below the creation tools.
    c.checkInfo = make<QCheckBox>(c.picture1, "CheckInfo", QRect(1, top, 48, 20));
    c.checkInfo->setText(QStringLiteral("Info"));
    c.cmdConvertTextToTextbox =
        make<QPushButton>(c.picture1, "CmdConvertTextToTextbox", QRect(1, top + 22, 48, 22));
    c.cmdConvertTextToTextbox->setText(QStringLiteral("Text2TextBox"));
    top += 44;
    // Below the tools, the author's checks of the page.
    const auto check = [&c, &top](const char* name, const char* caption) {
        auto* button = make<QPushButton>(c.picture1, name, QRect(1, top, 48, 22));
        button->setText(QString::fromLatin1(caption));
        // The lambda holds top by reference, so each call leaves it one row lower and the order of
        // the calls is the order on the panel.
        top += 22;
        return button;
    };
    c.cmdSpell = check("CmdSpell", "Spell Check");
    c.cmdCheckLinkedScripts = check("CmdCheckLinkedScripts", "Licked Scripts");
    c.cmdLinkedScriptGoftari = check("CmdLinkedScriptGoftari", "Command5");
}

}  // namespace

// Works in three passes: unload the run-time elements, give bare buttons their size, then set the
// visibility. Unloading starts at 1 because element 0 belongs to the design. cmdObject is not in
// the list, since buildCmdObject() makes all its elements as part of the design.
void PageWindowControls::restoreDesign(QWidget& window) {
    for (ControlArray<skins::Button>* array :
         {&cmdTab, &cmdPageNumber, &buttonUnitnavigator, &buttonNavigate, &buttonControl, &buttonShowHelp,
          &buttonTools, &buttonAudio, &buttonAudioF})
        array->unloadFrom(1);
    cmdTabFlash.unloadFrom(1);
    cmdPageNumberFlash.unloadFrom(1);
    for (skins::Button* button : window.findChildren<skins::Button*>()) {
        // A button without the property yields an invalid QSize and is skipped, and one that still
        // has a picture keeps its present size.
        const QSize design = button->property(kDesignSize).toSize();
        if (button->picture().isNull() && design.isValid())
            button->setFixedSize(design);
    }
    // The unload hid the skinned controls. A window loaded anew starts from its design: the
    // skins show only the controls the design hides, the others (the exit button, print, the
    // first unit button) show by the design.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Widgets added after build() do not carry the property; the invalid QVariant leaves their
        // visibility alone.
        const QVariant visible = control->property(kDesignVisible);
        if (visible.isValid())
            control->setVisible(visible.toBool());
    }
}

// The order of creation matters. A parent comes before its children: pictureMain before shape1,
// labelMeaning and textBox, picture1 before buildCmdObject(), pictureFarsi before image1. Where
// siblings overlap, the one made later lies on top. The loop that records visibility has to stay
// last, or controls made after it would be missed by restoreDesign().
void PageWindowControls::build(QWidget& window) {
    QWidget* w = &window;
    pictureBackground = make<skins::PictureWidget>(w, "PictureBackground", QRect(QPoint(0, 0), SmallWindow));
    pictureBackground->lower();

    pictureMain = make<PageSurface>(w, "PictureMain", QRect(QPoint(41, 104), SmallPage));
    shape1 = make<OutlineShape>(pictureMain, "Shape1", QRect(0, 0, 0, 0), false);
    // Both browsers cover the page together with its scroll bars: 41 + 699 = 740 is also the right
    // edge of the vertical bar, 723 + 17.
    webBrowser1 = make<desktop::WebBrowser>(w, "WebBrowser1", QRect(41, 104, 699, 432), false);
    webBrowser2 = make<desktop::WebBrowser>(w, "WebBrowser2", QRect(41, 104, 699, 432), false);
    // The bars leave a gap of 2 pixels to the small page: it ends at y = 104 + 412 = 516 and this
    // bar starts at 518; likewise 41 + 680 = 721 against 723 for the vertical one.
    hScroll1 = make<skins::NewHScrollBar>(w, "HScroll1", QRect(41, 518, 680, 17));
    vScroll1 = make<skins::NewVScrollBar>(w, "VScroll1", QRect(723, 104, 17, 412));
    vScroll1->setSmallChange(10);
    mouseWheel1 = make<skins::MouseWheel>(w, "MouseWheel1", QRect(0, 0, 32, 32), false);
    pictureAnimation = make<skins::PictureWidget>(w, "PictureAnimation", QRect(0, 0, 1, 1), false);
    // Tells Qt not to erase the background before each paint, which avoids flicker. In return the
    // widget has to paint all of its area itself.
    pictureAnimation->setAttribute(Qt::WA_OpaquePaintEvent);
    pictureLogo = make<skins::PictureWidget>(w, "PictureLogo", QRect(10, 540, 60, 40), false);
    picture1 = make<skins::PictureWidget>(w, "Picture1", QRect(745, 104, 50, 402));
    buildCmdObject(*this);
    picture2 = make<skins::PictureWidget>(w, "Picture2", QRect(0, 0, 1, 1), false);
    pictureFarsi = make<skins::PictureWidget>(w, "PictureFarsi", QRect(41, 104, 1, 1), false);
    image1 = make<QLabel>(pictureFarsi, "Image1", QRect(0, 0, 1, 1));
    image1->setScaledContents(true);
    pictureProccess = make<skins::PictureWidget>(w, "PictureProccess", QRect(0, 0, 340, 40), false);

    makeElement(cmdTab, w, "CmdTab", 0, QRect(28, 23, 80, 22), true, skins::Button::OptionStyle);
    makeElement(cmdPageNumber, w, "CmdPageNumber", 0, QRect(121, 74, 28, 27), true,
                skins::Button::OptionStyle);
    auto* tabFlash = make<skins::PictureWidget>(w, "CmdTabFlash", QRect(8, 22, 80, 45), false);
    cmdTabFlash.set(0, tabFlash);
    auto* pageFlash = make<skins::PictureWidget>(w, "CmdPageNumberFlash", QRect(130, 70, 28, 27), false);
    cmdPageNumberFlash.set(0, pageFlash);
    makeElement(buttonUnitnavigator, w, "ButtonUnitnavigator", 0, QRect(600, 70, 28, 27), true);
    makeElement(buttonNavigate, w, "ButtonNavigate", 0, QRect(500, 70, 28, 27), false);
    cmdPrev = makeCommand(w, "CmdPrev", QStringLiteral("Prev"), QRect(745, 420, 50, 23));
    cmdPrev->setVisible(true);
    cmdNext = makeCommand(w, "CmdNext", QStringLiteral("Next"), QRect(745, 445, 50, 23));
    cmdNext->setVisible(true);
    // Some hidden controls have places of the large layout: this box at y = 746 and the unit
    // number box at x = 940 lie outside an 800 x 600 window.
    comboPageNumber = make<QComboBox>(w, "ComboPageNumber", QRect(441, 746, 50, 20), false);
    textUnitNumber = make<QLineEdit>(w, "TextUnitNumber", QRect(940, 97, 34, 14), false);
    textUnitNumber->setMaxLength(3);
    textPageNumber = make<QLineEdit>(w, "TextPageNumber", QRect(441, 722, 42, 24), false);
    label1 = make<QLabel>(w, "Label1", QRect(350, 78, 100, 20));
    label1->setAlignment(Qt::AlignCenter);
    checkCorrectAnswer =
        makeButton(w, "CheckCorrectAnswer", QRect(700, 74, 28, 27), false, skins::Button::ToggleStyle);
    buttonTranslate =
        makeButton(w, "ButtonTranslate", QRect(670, 74, 28, 27), false, skins::Button::ToggleStyle);
    imageTag = make<QLabel>(w, "ImageTag", QRect(10, 78, 20, 20));
    cmdShowTags = makeCommand(w, "CmdShowTags", QStringLiteral("Show Tags"), QRect(745, 470, 50, 23));
    cmdMovieGame = makeCommand(w, "CmdMovieGame", QStringLiteral("Movie Game"), QRect(720, 395, 75, 23));

    // A child of the page surface, so it moves and is clipped with the page, and its (0, 0) is the
    // window's (41, 104).
    labelMeaning = make<QLabel>(pictureMain, "LabelMeaning", QRect(0, 0, 10, 10), false);
    labelMeaning2 = make<QLineEdit>(w, "LabelMeaning2", QRect(41, 540, 300, 20));
    labelPos = make<QLabel>(w, "LabelPos", QRect(700, 560, 60, 16));
    textVscrollValue = make<QLineEdit>(w, "TextVscrollValue", QRect(745, 500, 50, 20));
    textBox = make<QPlainTextEdit>(pictureMain, "TextBox", QRect(0, 0, 100, 24), false);
    text1 = make<QLineEdit>(w, "Text1", QRect(745, 530, 50, 20), false);

    makeElement(buttonControl, w, "ButtonControl", 0, QRect(773, 0, 21, 21), true);
    makeElement(buttonShowHelp, w, "ButtonShowHelp", 0, QRect(56, 0, 21, 21), true,
                skins::Button::OptionStyle);
    imageShowHelpText = make<QLabel>(w, "imageShowHelpText", QRect(100, 0, 60, 21));
    makeElement(buttonTools, w, "ButtonTools", 0, QRect(78, 543, 28, 27), true);
    buttonPrint = makeButton(w, "ButtonPrint", QRect(320, 543, 28, 27), true);
    makeElement(buttonAudio, w, "ButtonAudio", 0, QRect(580, 538, 24, 25), true);
    makeElement(buttonAudioF, w, "ButtonAudioF", 0, QRect(604, 538, 24, 25), true);
    hScrollAudio = make<skins::NewHScrollBar>(w, "HScrollAudio", QRect(585, 565, 120, 15));
    volume = make<skins::NewVScrollBar>(w, "Volume", QRect(770, 440, 15, 100));
    pictureVolumeEffect =
        make<skins::PictureWidget>(w, "pictureVolumeEffect", QRect(750, 440, 15, 100), false);
    buttonLinkKelvaro = makeButton(w, "ButtonLinkKelvaro", QRect(564, 583, 28, 17), false);
    volume2 = make<skins::NewHScrollBar>(w, "Volume2", QRect(687, 744, 100, 15), false);
    textwordSearch = make<QComboBox>(w, "TextwordSearch", QRect(50, 730, 150, 21), false);
    textwordSearch->setEditable(true);
    // The box's own handlers add the words it searches.
    textwordSearch->setInsertPolicy(QComboBox::NoInsert);
    // The skins give the flip album's button no picture and no place: each style puts it at a
    // free place of its tool bar (skin::placeFlipButton).
    cmdFlip = makeCommand(w, "CmdFlip", QStringLiteral("Flip"), QRect(360, 545, 50, 23));
    cmdFlip->setVisible(true);

    shockwaveFlashTools =
        make<skins::PictureWidget>(w, "ShockwaveFlashTools", QRect(87, 703, 499, 53), false);
    shockwaveFlashUnits =
        make<skins::PictureWidget>(w, "ShockwaveFlashUnits", QRect(362, 56, 165, 40), false);
    shockwaveFlashShowAnswer =
        make<skins::PictureWidget>(w, "ShockwaveFlashShowAnswer", QRect(672, 58, 137, 35), false);
    shockwaveFlashTranslate =
        make<skins::PictureWidget>(w, "ShockwaveFlashTranslate", QRect(532, 56, 140, 40), false);

    command2 = makeCommand(w, "Command2", QStringLiteral("Check answer"), QRect(745, 130, 50, 23));
    cmdSave = makeCommand(w, "CmdSave", QStringLiteral("Save"), QRect(745, 155, 50, 23));
    cmdControlProps = makeCommand(w, "CmdControlProps", QStringLiteral("Props"), QRect(745, 180, 50, 23));
    cmdDelCavFile = makeCommand(w, "CmdDelCavFile", QStringLiteral("Del Cav"), QRect(745, 205, 50, 23));
    cmdDelExtraControls =
        makeCommand(w, "CmdDelExtraControls", QStringLiteral("Del Extra Controls"), QRect(745, 230, 50, 23));
    checkReadonly = make<QCheckBox>(w, "CheckReadonly", QRect(745, 255, 50, 20));
    checkReadonly->setText(QStringLiteral("ReadOnly"));
    dir1 = make<QLineEdit>(w, "Dir1", QRect(745, 300, 50, 20), false);
    dir1->setReadOnly(true);
    file1 = make<QListWidget>(w, "File1", QRect(745, 320, 50, 80), false);

    timerMoveAnimate = makeTimer(w, "TimerMoveAnimate", 50);
    timerAnimation = makeTimer(w, "TimerAnimation", 100);
    timerEffectbutons = makeTimer(w, "TimerEffectbutons", 500);

    // isHidden() is asked rather than isVisible(), because isVisible() is false for every child as
    // long as the window itself is not on screen. The search is recursive, so controls inside the
    // page and the panels are recorded too.
    for (QWidget* control : window.findChildren<QWidget*>())
        control->setProperty(kDesignVisible, !control->isHidden());
}

// The values go by position, so their order must match AudioBarControls. The two button arrays are
// passed by address: elements loaded later are seen through them, and this object has to outlive
// the user of the result.
AudioBarControls PageWindowControls::audioBar() {
    return {hScrollAudio, &buttonAudio, &buttonAudioF, volume, volume2, pictureVolumeEffect, labelPos};
}

}  // namespace player
