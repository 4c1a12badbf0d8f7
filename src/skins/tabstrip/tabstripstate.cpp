#include "skins/tabstrip/tabstripstate.h"

#include "skins/logging.h"

namespace skins {

void TabStripState::setTabTotal(quint8 total) {
    tabTotal_ = total;
    captions_.resize(tabTotal_ + 1);
    disabled_.resize(tabTotal_ + 1, false);
}

bool TabStripState::setCaption(int tabNumber, const QString& caption) {
    if (tabNumber < 0)
        return false;
    if (tabNumber >= captions_.size())
        captions_.resize(tabTotal_ + 1);
    if (tabNumber >= captions_.size()) {
        qCWarning(lcSkins) << "Tab caption" << tabNumber << "refused: there are" << tabTotal_ << "tabs";
        return false;
    }
    captions_[tabNumber] = caption;
    return true;
}

bool TabStripState::setDisable(int tabNumber) {
    if (tabNumber < 0 || tabNumber >= disabled_.size()) {
        qCWarning(lcSkins) << "Tab" << tabNumber << "cannot be disabled: there are" << tabTotal_ << "tabs";
        return false;
    }
    disabled_[tabNumber] = true;
    return true;
}

QString TabStripState::caption(int index) const {
    return index >= 0 && index < captions_.size() ? captions_[index] : QString();
}

std::optional<bool> TabStripState::disabledFlag(int tabNumber) const {
    if (tabNumber < 0 || tabNumber >= disabled_.size())
        return std::nullopt;
    return disabled_[tabNumber];
}

int TabStripState::hitTest(int x) const {
    // Whole-number division toward zero, so a point just left of the strip still reads as
    // tab 1 (the repaint asks for the middle of "tab 0" when none is current).
    const int tab = x / CellWidth + 1;
    return tab >= 1 && tab <= tabTotal_ ? tab : 0;
}

}  // namespace skins
