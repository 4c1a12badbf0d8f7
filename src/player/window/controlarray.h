#pragma once
#include <QPointer>
#include <algorithm>
#include <vector>

namespace skins {
class Button;
}

namespace player {

// A control array of the page window: element 0 is the template of the window's design; the
// window loads further elements at run time as copies of it and unloads them again.
template <typename Control>
class ControlArray {
public:
    // The element, or nullptr when it is not loaded (or was unloaded elsewhere).
    Control* at(int index) const {
        return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index].data() : nullptr;
    }
    Control* operator[](int index) const { return at(index); }
    // One past the highest index ever loaded and not unloaded here.
    int count() const { return static_cast<int>(items_.size()); }
    void set(int index, Control* control) {
        if (index >= static_cast<int>(items_.size()))
            items_.resize(index + 1);
        items_[index] = control;
    }
    // Unloads every element from `first` up (the template stays).
    void unloadFrom(int first) {
        for (int i = std::max(first, 1); i < static_cast<int>(items_.size()); ++i) {
            if (items_[i]) {
                items_[i]->hide();
                items_[i]->setParent(nullptr);
                items_[i]->deleteLater();
            }
        }
        if (first < static_cast<int>(items_.size()))
            items_.resize(std::max(first, 1));
    }

private:
    std::vector<QPointer<Control>> items_;
};

// Loads element `index` of a picture-button array as a copy of element 0: its pictures, look,
// style, font, size and position; hidden until shown, as a loaded element is.
skins::Button* loadButtonElement(ControlArray<skins::Button>& array, int index);

}  // namespace player
