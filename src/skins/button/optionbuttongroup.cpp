/*
 * Makes option buttons exclude each other by listening to their clicks. The group does not own its
 * members: a deleted button's QPointer turns null, and the loops skip it.
 */
#include "skins/button/optionbuttongroup.h"

#include "skins/button/button.h"

namespace skins {

OptionButtonGroup::OptionButtonGroup(QObject* parent) : QObject(parent) {
}

void OptionButtonGroup::addButton(Button* button) {
    // A second entry would also connect the click twice.
    if (button == nullptr || buttons_.contains(button))
        return;
    buttons_.append(button);
    connect(button, &Button::click, this, [this, button] { unchooseOthers(button); });
}

void OptionButtonGroup::choose(Button* button) {
    if (button == nullptr || !buttons_.contains(button))
        return;
    button->setValue(1);
    unchooseOthers(button);
}

Button* OptionButtonGroup::chosen() const {
    for (const QPointer<Button>& b : buttons_) {
        if (b && b->value() == 1)
            return b;
    }
    return nullptr;
}

void OptionButtonGroup::unchooseOthers(Button* chosen) {
    for (const QPointer<Button>& b : buttons_) {
        // Members already at 0 are left alone, sparing them a needless propertyChanged.
        if (b && b != chosen && b->value() != 0)
            b->setValue(0);
    }
}

}  // namespace skins
