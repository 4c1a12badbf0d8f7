#pragma once
#include <memory>
#include <vector>

#include "coursedata/dictionaryfiles/shortmeanings.h"
#include "dictionary/window/dictionarywindowservices.h"
#include "dictionary/window/worddictionary.h"
#include "skins/windows/draggedmodalwindow.h"

class QLineEdit;

namespace skins {
class Button;
}

namespace dictionary {

class MeaningLabel;

// The pop-up word dictionary (`FormDic`): the learner types an English word and sees its short
// Persian meaning at once; the pronounce button plays the word's sound where the edition
// ships word sounds. F4 closes it (Escape does not), as do its two close buttons.
// What a typed word shows and plays is WordDictionary's (over ShortMeanings); the window shows it.
class FormDic : public skins::DraggedModalWindow {
    Q_OBJECT
public:
    explicit FormDic(DictionaryWindowServices& services, QWidget* parent = nullptr);
    ~FormDic() override;

    // Form_Load: skin, size and the pronounce button's visibility.
    void load();
    // Form_Activate: the word box takes the focus.
    void activate();
    // MyButtons_Click: 0 and 1 close the window.
    void myButtonsClick(int index);
    // Button1_Click: false when nothing plays.
    bool button1Click();

    QLineEdit* textWord() const { return textWord_; }
    MeaningLabel* labelMeaning() const { return labelMeaning_; }
    skins::Button* button1() const { return button1_; }
    const std::vector<skins::Button*>& myButtons() const { return myButtons_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setPicturesToControls();
    void textWordChanged(const QString& text);

    DictionaryWindowServices& services_;
    coursedata::ShortMeanings meanings_;
    WordDictionary words_;
    QLineEdit* textWord_ = nullptr;
    MeaningLabel* labelMeaning_ = nullptr;
    skins::Button* button1_ = nullptr;
    std::vector<skins::Button*> myButtons_;
};

}  // namespace dictionary
