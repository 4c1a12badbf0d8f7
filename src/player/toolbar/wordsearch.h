#pragma once
#include <QString>

class QComboBox;

namespace contracts {
class Dictionary;
}

namespace player {

// The dictionary search box `TextwordSearch` and the dictionary button: both hand a word to
// the dictionary window. The box keeps every word searched during the window's life.
class WordSearch {
public:
    WordSearch(QComboBox& box, contracts::Dictionary& dictionary) : box_(box), dictionary_(dictionary) {}

    // Enter in the box, or a word picked from its list: the text joins the list when it is not
    // yet an entry (exact comparison), and the dictionary window looks the trimmed text up.
    void search();

    // `ButtonControl(2)`: without the big dictionary and the French course the pop-up word
    // dictionary opens. Otherwise the dictionary window opens; in the product-line packs a
    // box holding a word adds it to the list (again on every press) and has it looked up.
    void dictionaryButton();

private:
    QComboBox& box_;
    contracts::Dictionary& dictionary_;
};

}  // namespace player
