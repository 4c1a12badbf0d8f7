#pragma once
#include <vector>

#include "launcher/about/aboutskins.h"
#include "skins/windows/modalpicturewindow.h"

namespace core {
class MessageBoxes;
}
namespace skins {
class Button;
}

namespace launcher {

// `FormAbout`, the edition's about window: a borderless modal window dressed by the look of the
// edition and pack (aboutskins.h). Hovering over a team member's button shows the member's
// information picture; a left click on the window, Esc, or (outside the product-line packs of
// edition 10) team member 0 or 1 closes it, and so do its voice words.
// Its look, its skin and which team buttons close it are aboutskins.h's (aboutLook, aboutSkin,
// memberClickCloses); the window shows them.
class FormAbout : public skins::ModalPictureWindow {
    Q_OBJECT
public:
    // The words the window registers while voice commands are on, and its form id.
    static constexpr int VoiceFormId = 2;
    static constexpr const char* VoiceWords = "Exit Window/Close window/Close/Exit/";

    explicit FormAbout(core::MessageBoxes& messages, QWidget* parent = nullptr);

    // `Form_Load`: dresses the window for the program-wide edition and pack.
    void formLoad();

    AboutLook look() const { return look_; }
    // `MyButtons` in index order; element 0 always exists, the others until the unload.
    const std::vector<skins::Button*>& myButtons() const { return buttons_; }
    skins::PictureWidget& pictureInfo() const { return *pictureInfo_; }
    skins::PictureWidget& shockwaveFlash1() const { return *shockwaveFlash1_; }

    // The handlers of the button array.
    void myButtonsClick(int index);
    void myButtonsMouseMove(int index);
    void myButtonsMouseMoveOut();

    // The rights notice of the maker that Ctrl + right click shows in edition 10, pack 4.
    static QString rightsNotice();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The run-time elements leave with the window's pictures.
    void unloading() override { buttons_.resize(1); }

private:
    skins::Button& loadElement(int index);
    void dressMembers(const AboutSkin& skin);

    core::MessageBoxes& messages_;
    AboutLook look_ = AboutLook::Plain;
    bool relvanoEdition_ = false;
    std::vector<QString> infoPictures_;
    std::vector<skins::Button*> buttons_;
    skins::PictureWidget* pictureInfo_;
    skins::PictureWidget* shockwaveFlash1_;
};

}  // namespace launcher
