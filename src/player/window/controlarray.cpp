/*
 * Builds one further element of a button array from its template and enters it in the array,
 * leaving the signal connections to the caller.
 */
#include "player/window/controlarray.h"

#include "skins/button/button.h"

namespace player {

skins::Button* loadButtonElement(ControlArray<skins::Button>& array, int index) {
    // An element already loaded comes back unchanged, so index 0 returns the template itself.
    if (skins::Button* existing = array.at(index))
        return existing;
    skins::Button* model = array.at(0);
    if (model == nullptr || index < 1)
        return nullptr;
    // The template's parent widget owns the copy; the array only keeps a QPointer, which turns
    // null if the button is deleted elsewhere.
    auto* button = new skins::Button(model->parentWidget());
    button->setObjectName(model->objectName());
    button->setArrayIndex(index);
    button->setProperty("designSize", model->property("designSize"));
    button->setFont(model->font());
    button->setBackColor(model->backColor());
    button->setForeColor(model->foreColor());
    button->setBackStyle(model->backStyle());
    button->setMaskColor(model->maskColor());
    button->setButtonStyle(model->buttonStyle());
    button->setCaptionOffsetY(model->captionOffsetY());
    button->setLoopAnimate(model->loopAnimate());
    // The template's size is copied only when it has no picture.
    if (model->picture().isNull())
        button->setFixedSize(model->size());
    else
        button->setPicture(model->picture());
    button->setPictureDown(model->pictureDown());
    button->setPictureMove(model->pictureMove());
    button->setPictureDisable(model->pictureDisable());
    button->setMaskPicture(model->maskPicture());
    button->setMoveAnimate(model->moveAnimate());
    button->setCaption(model->caption());
    button->setToolTip(model->toolTip());
    button->setEnabled(model->isEnabled());
    button->move(model->pos());
    button->hide();
    array.set(index, button);
    return button;
}

}  // namespace player
