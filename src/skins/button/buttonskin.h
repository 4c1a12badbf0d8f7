#pragma once
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "skins/button/plainbuttonpicture.h"

class QWidget;

namespace platform {
class ResourceLibrary;
}

namespace skins {

class Button;

// One picture button of a window's skin table: its pictures by name in the edition's resource
// library (up, down, hover), its place and its tool tip.
struct ButtonSkin {
    QPoint place;
    const char* up;
    const char* down;
    const char* move;
    const char* toolTip;
};

// Dresses the button from its row: the pictures (drawn plain, `plainSize` large with the tool
// tip as caption, when the library lacks the up picture, so that the button keeps a size and
// can be pressed), the hover animation, the tool tip and the place; the button is shown.
void dressButton(Button& button, const platform::ResourceLibrary* library, const ButtonSkin& skin,
                 QSize plainSize = PlainButtonSize);

// A control array of `count` picture buttons named `name` on `parent`, indexes 0 … count − 1,
// none of them taking the focus (the window's keys stay the window's).
std::vector<Button*> makeButtonArray(QWidget& parent, const QString& name, int count);
// Element `index` of a control array that grows at run time (a window dressed from a skin
// table): the element already loaded, or a new hidden button named `name` on `parent`, taking no
// focus, which `wire` connects before it joins `buttons`.
Button& loadArrayElement(QWidget& parent, std::vector<Button*>& buttons, const QString& name, int index,
                         const std::function<void(Button&)>& wire);
// Makes `button` a toggle named `name` that takes no focus (a window's mute button).
void setUpToggleButton(Button& button, const QString& name);

}  // namespace skins
