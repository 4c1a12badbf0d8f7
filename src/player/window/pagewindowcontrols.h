#pragma once
#include <QSize>

#include "player/window/controlarray.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace desktop {
class WebBrowser;
}
namespace skins {
class Button;
class MouseWheel;
class NewHScrollBar;
class NewVScrollBar;
class PictureWidget;
}  // namespace skins

namespace player {

class OutlineShape;
class PageSurface;
struct AudioBarControls;

// The page window's design: every control the window has before its load, with its name,
// place, size and visibility, as the skins (which dress them) and the page window's parts
// (which drive them) find them. Element 0 of each control array is in the design; the skins
// and the navigation load the others.
struct PageWindowControls {
    // Sizes of the two layouts.
    static constexpr QSize SmallWindow{800, 600};
    static constexpr QSize LargeWindow{1024, 768};
    static constexpr QSize SmallPage{680, 412};
    static constexpr QSize LargePage{908, 562};

    // Makes the controls on the window.
    void build(QWidget& window);

    // After `Module1.ReleaseFormPictures`: the run-time elements are gone, buttons left
    // without a picture take their design size again (until a skin dresses them), and every
    // control of the design shows or hides as in the design, as a window loaded anew does.
    void restoreDesign(QWidget& window);

    // The audio bar's controls, which the page audio drives.
    AudioBarControls audioBar();

    // Surfaces.
    skins::PictureWidget* pictureBackground = nullptr;  // `PictureBackground`
    PageSurface* pictureMain = nullptr;                 // `PictureMain`
    OutlineShape* shape1 = nullptr;                     // `Shape1`: the outline of the lit dialogue line
    desktop::WebBrowser* webBrowser1 = nullptr;         // `WebBrowser1`: HTML pages
    desktop::WebBrowser* webBrowser2 = nullptr;         // `WebBrowser2`: the online page
    skins::NewHScrollBar* hScroll1 = nullptr;           // `HScroll1`
    skins::NewVScrollBar* vScroll1 = nullptr;           // `VScroll1` (small change 10)
    skins::MouseWheel* mouseWheel1 = nullptr;           // `MouseWheel1`
    skins::PictureWidget* pictureAnimation = nullptr;   // `PictureAnimation`: the header animation
    skins::PictureWidget* pictureLogo = nullptr;        // `PictureLogo`
    skins::PictureWidget* picture1 = nullptr;           // `Picture1`: the design tool palette
    ControlArray<QPushButton> cmdObject;                // `CmdObject`: its creation tools
    QPushButton* cmdSpell = nullptr;                    // "Spell Check"
    QPushButton* cmdCheckLinkedScripts = nullptr;       // "Licked Scripts"
    QPushButton* cmdLinkedScriptGoftari = nullptr;      // "Command5"
    skins::PictureWidget* picture2 = nullptr;           // `Picture2`: the help picture
    skins::PictureWidget* pictureFarsi = nullptr;       // `PictureFarsi`: frame of the page preview
    QLabel* image1 = nullptr;                           // `Image1`: the page preview
    skins::PictureWidget* pictureProccess = nullptr;    // `PictureProccess`: measures meaning texts

    // Navigation.
    ControlArray<skins::Button> cmdTab;                     // `CmdTab`: lesson-part tabs
    ControlArray<skins::Button> cmdPageNumber;              // `CmdPageNumber`: page buttons
    ControlArray<skins::PictureWidget> cmdTabFlash;         // `CmdTabFlash`
    ControlArray<skins::PictureWidget> cmdPageNumberFlash;  // `CmdPageNumberFlash`
    ControlArray<skins::Button> buttonUnitnavigator;        // 0 previous unit, 1 unit page, 2 next unit
    ControlArray<skins::Button> buttonNavigate;             // 0 forward, 1 unit page, 2 back
    QPushButton* cmdPrev = nullptr;                         // "Prev"
    QPushButton* cmdNext = nullptr;                         // "Next"
    QComboBox* comboPageNumber = nullptr;
    QLineEdit* textUnitNumber = nullptr;  // at most 3 characters
    QLineEdit* textPageNumber = nullptr;
    QLabel* label1 = nullptr;                     // the unit caption
    skins::Button* checkCorrectAnswer = nullptr;  // the Check Answers toggle
    skins::Button* buttonTranslate = nullptr;
    QLabel* imageTag = nullptr;           // the bookmark icon
    QPushButton* cmdShowTags = nullptr;   // "Show Tags"
    QPushButton* cmdMovieGame = nullptr;  // "Movie Game": the product-line editions'

    // Page texts.
    QLabel* labelMeaning = nullptr;  // on the page surface
    QLineEdit* labelMeaning2 = nullptr;
    QLabel* labelPos = nullptr;
    QLineEdit* textVscrollValue = nullptr;
    QPlainTextEdit* textBox = nullptr;  // the edit box of TextBox answers
    QLineEdit* text1 = nullptr;         // the last file name chosen in a dialog (design mode)

    // Tool bar, audio and help (dressed by the skins, driven by their parts).
    ControlArray<skins::Button> buttonControl;   // 0 exit, 1 minimise, 2 dictionary ...
    ControlArray<skins::Button> buttonShowHelp;  // the hover-help switch, 0 off and 1 on
    QLabel* imageShowHelpText = nullptr;
    ControlArray<skins::Button> buttonTools;
    skins::Button* buttonPrint = nullptr;
    ControlArray<skins::Button> buttonAudio;
    ControlArray<skins::Button> buttonAudioF;
    skins::NewHScrollBar* hScrollAudio = nullptr;
    skins::NewVScrollBar* volume = nullptr;
    skins::PictureWidget* pictureVolumeEffect = nullptr;  // the level picture beside `Volume`
    skins::NewHScrollBar* volume2 = nullptr;  // the horizontal volume bar of the product-line style
    skins::Button* buttonLinkKelvaro = nullptr;
    QComboBox* textwordSearch = nullptr;  // the dictionary search box (editable)
    QPushButton* cmdFlip = nullptr;       // "Flip": the flip album of the lesson part

    // Flash-style tool areas (shown and hidden only).
    skins::PictureWidget* shockwaveFlashTools = nullptr;
    skins::PictureWidget* shockwaveFlashUnits = nullptr;
    skins::PictureWidget* shockwaveFlashShowAnswer = nullptr;
    skins::PictureWidget* shockwaveFlashTranslate = nullptr;

    // Authoring controls (design mode).
    QPushButton* command2 = nullptr;                 // "Check answer"
    QPushButton* cmdSave = nullptr;                  // "Save"
    QPushButton* cmdControlProps = nullptr;          // "Props"
    QPushButton* cmdDelCavFile = nullptr;            // "Del Cav"
    QPushButton* cmdDelExtraControls = nullptr;      // "Del Extra Controls"
    QCheckBox* checkReadonly = nullptr;              // "ReadOnly"
    QCheckBox* checkInfo = nullptr;                  // "Info", on the authoring panel
    QPushButton* cmdConvertTextToTextbox = nullptr;  // "Text2TextBox", on the authoring panel
    QLineEdit* dir1 = nullptr;                       // the author's page folder
    QListWidget* file1 = nullptr;                    // the loose files of that folder

    // Timers.
    // (The media player's 100 ms tick is its page-sound adapter's.)
    QTimer* timerMoveAnimate = nullptr;   // 50 ms: hover film strips
    QTimer* timerAnimation = nullptr;     // 100 ms: the unit animation
    QTimer* timerEffectbutons = nullptr;  // 500 ms: does nothing
};

}  // namespace player
