#pragma once
#include <QString>

class QWidget;

// The routines skinned windows share for their geometry and clean-up. A window's picture
// is the picture of a PictureWidget window; other windows have none.
namespace skins {

// `Module1.SizeFormToPicture`: the window takes the size of its picture and is centred on
// its screen; a window without a picture is only centred.
void sizeFormToPicture(QWidget& window);

// `Module1.CenterForm`: centres the window on its screen without changing its size.
void centerForm(QWidget& window);

// Centres the window over the window it is opened from: its parent's window, else the active
// window when that is another one; with neither, or one that is hidden or minimised, on its
// screen as centerForm does. For windows designed to cover the program's full-screen window.
void centerOverOpener(QWidget& window);

// `Module1.FitFormToScreen`: the window covers its whole screen (maximised and full screen,
// above the desktop's panels), black, with
// its background picture and its controls centred. The background is the child named
// "PictureBackground" (a PictureWidget, or a QLabel showing a pixmap); it takes the size of
// its picture first. The window's direct child controls move by half the difference
// between the screen and the background (negative when the background is larger);
// controls inside them move with them. Without a background nothing is moved.
void fitFormToScreen(QWidget& window);

// `Module1.ReleaseFormPictures`, from unload handlers: hides the window, drops its picture
// and, walking its controls in order, hides and empties picture buttons (all pictures but
// PictureDisable; run-time members of a control array, index above 0, are unloaded),
// picture scroll bars and picture boxes (child PictureWidgets). Other controls stay.
void releaseFormPictures(QWidget& window);

// `Module1.PrintFormCaption`: skinned windows call it from their paint handlers; it draws
// nothing.
void printFormCaption(QWidget& window, const QString& text);

}  // namespace skins
