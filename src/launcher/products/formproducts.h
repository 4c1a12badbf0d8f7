#pragma once
#include <QImage>
#include <vector>

#include "skins/transitions/transitionrandom.h"
#include "skins/windows/modalpicturewindow.h"

namespace skins {
class Button;
class TransitionDriver;
}  // namespace skins

namespace launcher {

// `FormProducts`, the product list: 33 product buttons beside the picture area
// `PictureShowProduct`, and the exit. A product button shows its list picture in the area
// through a transition that a timer paces at 20 ms a step, so the window keeps handling events
// while it plays. It opens on the first product and "List01". Its voice words are not
// registered: no edition makes voice commands available.
// The buttons, the list pictures and the choice of effect are productlist.h's; the window plays the
// transition.
class FormProducts : public skins::ModalPictureWindow {
    Q_OBJECT
public:
    // The words the window registers while voice commands are on, and its form id.
    static constexpr int VoiceFormId = 3;
    static constexpr const char* VoiceWords = "Exit/Close";

    // `lastShownList`: `LastShownList`, the list drawn last by a click, which the opener keeps
    // for the run. `random`: where the effects and the dissolve's order are drawn from.
    FormProducts(qint16& lastShownList, skins::RandomSource random, QWidget* parent = nullptr);
    ~FormProducts() override;

    // `Form_Load`: dresses the window, presses product 0 and shows its list.
    void formLoad();
    // `MyButtons_Click`.
    void myButtonsClick(int index);

    qint16 selectedProduct() const { return selectedProduct_; }
    // `MyButtons` in index order, the exit last; element 0 always exists, the others until the
    // unload.
    const std::vector<skins::Button*>& myButtons() const { return buttons_; }
    skins::PictureWidget& pictureShowProduct() const { return *pictureShowProduct_; }
    skins::TransitionDriver& transition() const { return *transition_; }
    // The effect of the last transition started; 0 before the first.
    int lastEffect() const { return lastEffect_; }

protected:
    // `Form_Paint`: the selected product's list stays on screen without a transition.
    void paintEvent(QPaintEvent* event) override;
    // Esc closes the list, as the exit button does.
    void keyPressEvent(QKeyEvent* event) override;
    void unloading() override;

private:
    skins::Button& loadElement(int index);
    QImage pictureTemp(const QImage& list) const;
    QImage shownPicture() const;

    qint16& lastShownList_;
    skins::RandomSource random_;
    qint16 selectedProduct_ = -1;
    QImage selectedList_;  // the list picture of the selected product
    int lastEffect_ = 0;
    std::vector<skins::Button*> buttons_;
    skins::PictureWidget* pictureShowProduct_;
    skins::TransitionDriver* transition_;
};

}  // namespace launcher
