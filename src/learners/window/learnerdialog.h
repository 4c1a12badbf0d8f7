#pragma once
#include <QPoint>
#include <functional>
#include <vector>

#include "contracts/voicecommandhub.h"
#include "skins/windows/draggedmodalwindow.h"

class QLineEdit;

namespace platform {
class ResourceLibrary;
}

namespace skins {
class Button;
}

namespace learners {

// The pictures and place of one button of a learner window's control array `MyButtons`.
struct ButtonSkin {
    QPoint place;
    const char* up;
    const char* down;
    const char* move;     // none: no picture under the pointer
    const char* toolTip;  // none: no tool tip
};

// What the learner windows share: a borderless window dressed from the edition resource
// library, its buttons in one array, dragged by its background, closed by F4 and by Esc (what
// each one's Cancel or close button does), shown modally until it unloads.
class LearnerDialog : public skins::DraggedModalWindow {
    Q_OBJECT
public:
    explicit LearnerDialog(const platform::ResourceLibrary* library, QWidget* parent = nullptr);
    ~LearnerDialog() override;

    const std::vector<skins::Button*>& myButtons() const { return buttons_; }
    // A box whose text shows as "*" characters, as the learner windows' password boxes do; its
    // back colour is the one its palette has now.
    static void makePasswordBox(QLineEdit& box);

    // `MyButtons_Click`: the handler of the button array, also pressed by spoken words.
    virtual void myButtonsClick(int index) = 0;
    // The spoken words' actions on the window: "click MyButtons" presses element k.
    contracts::VoiceCommandBinding voiceBinding();

protected:
    // The background picture of that name (the window takes its size), and the buttons of the
    // table, made visible, index by index. A picture the library lacks is drawn plain.
    void dressBackground(const char* pictureName, QSize plainSize);
    void dressButtons(const std::vector<ButtonSkin>& skins, const QStringList& plainCaptions);
    // `Form_Activate` shared part: sized to its picture and centred again.
    void activateWindowGeometry();
    // The button of `MyButtons` that Enter presses, as a dialog's default button; -1: none.
    virtual int defaultButton() const { return -1; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    const platform::ResourceLibrary* library_;
    std::vector<skins::Button*> buttons_;
};

}  // namespace learners
