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
    // Unloads every element from `first` up (the template stays), parked ones too.
    void unloadFrom(int first) {
        for (int i = std::max(first, 1); i < static_cast<int>(items_.size()); ++i)
            unload(items_[i]);
        for (int i = std::max(first, 1); i < static_cast<int>(parked_.size()); ++i)
            unload(parked_[i]);
        shrink(items_, first);
        shrink(parked_, first);
    }
    // Takes every element from `first` up out of use: hidden and set aside, where nobody but
    // `unpark` sees it, as if it were unloaded. A row that shrinks and grows again (the page
    // buttons of lesson parts of different lengths) gets its elements back, with their
    // connections, rather than building them anew.
    void parkFrom(int first) {
        for (int i = std::max(first, 1); i < static_cast<int>(items_.size()); ++i) {
            if (!items_[i])
                continue;
            items_[i]->hide();
            if (i >= static_cast<int>(parked_.size()))
                parked_.resize(i + 1);
            unload(parked_[i]);
            parked_[i] = items_[i];
        }
        shrink(items_, first);
    }
    // The element parked at `index` back in use, still hidden; nullptr when none is parked there
    // (or an element is in use there).
    Control* unpark(int index) {
        if (at(index) != nullptr || index < 1 || index >= static_cast<int>(parked_.size()) || !parked_[index])
            return nullptr;
        Control* element = parked_[index].data();
        parked_[index] = nullptr;
        set(index, element);
        return element;
    }

private:
    static void unload(QPointer<Control>& element) {
        if (!element)
            return;
        element->hide();
        element->setParent(nullptr);
        element->deleteLater();
        element = nullptr;
    }
    static void shrink(std::vector<QPointer<Control>>& elements, int first) {
        if (first < static_cast<int>(elements.size()))
            elements.resize(std::max(first, 1));
    }

    std::vector<QPointer<Control>> items_;
    std::vector<QPointer<Control>> parked_;  // by index; kept for unpark
};

// Loads element `index` of a picture-button array as a copy of element 0: its pictures, look,
// style, font, size and position; hidden until shown, as a loaded element is.
skins::Button* loadButtonElement(ControlArray<skins::Button>& array, int index);

}  // namespace player
