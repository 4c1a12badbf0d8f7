/*
 * Sets up picture buttons for windows: dressButton gives a button its pictures and place from a
 * skin row, and the other functions create or configure buttons that leave the keyboard focus
 * alone. New buttons are children of the window passed in, which deletes them through Qt's
 * ownership; the vectors hold plain pointers.
 */
#include "skins/button/buttonskin.h"

#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/pictures/resourcepicture.h"

namespace skins {

void dressButton(Button& button, const platform::ResourceLibrary* library, const ButtonSkin& skin,
                 QSize plainSize) {
    QImage up = loadResourcePicture(library, QString::fromLatin1(skin.up));
    // The pressed and hover pictures are decoded when the button first shows them.
    SkinPicture down;
    // The up picture is loaded at once because its absence decides whether both faces are drawn
    // plain.
    if (up.isNull()) {
        up = plainButtonPicture(QString::fromLatin1(skin.toolTip), false, plainSize);
        down = plainButtonPicture(QString::fromLatin1(skin.toolTip), true, plainSize);
    } else {
        down = resourcePictureOnUse(library, QString::fromLatin1(skin.down));
    }
    button.setPicture(up);
    button.setPictureDown(down);
    button.setPictureMove(resourcePictureOnUse(library, QString::fromLatin1(skin.move)));
    // Switched on outright, even when the hover picture is a single frame.
    button.setMoveAnimate(true);
    button.setToolTip(QString::fromLatin1(skin.toolTip));
    button.move(skin.place);
    button.show();
}

std::vector<Button*> makeButtonArray(QWidget& parent, const QString& name, int count) {
    std::vector<Button*> buttons;
    for (int index = 0; index < count; ++index) {
        auto* button = new Button(&parent);
        button->setObjectName(name);
        button->setArrayIndex(index);
        button->setFocusPolicy(Qt::NoFocus);
        buttons.push_back(button);
    }
    return buttons;
}

Button& loadArrayElement(QWidget& parent, std::vector<Button*>& buttons, const QString& name, int index,
                         const std::function<void(Button&)>& wire) {
    // Ask for new indexes in order, from 0: a new button goes to the end, so its index must equal
    // buttons.size() for position and arrayIndex to agree.
    if (index < static_cast<int>(buttons.size()))
        return *buttons[static_cast<std::size_t>(index)];
    auto* button = new Button(&parent);
    button->setObjectName(name);
    button->setArrayIndex(index);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    wire(*button);
    buttons.push_back(button);
    return *button;
}

void setUpToggleButton(Button& button, const QString& name) {
    button.setObjectName(name);
    button.setButtonStyle(Button::ToggleStyle);
    button.setFocusPolicy(Qt::NoFocus);
}

}  // namespace skins
