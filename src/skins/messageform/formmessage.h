#pragma once
#include <QString>
#include <vector>

#include "skins/windows/draggedmodalwindow.h"

class QCheckBox;
class QLabel;

namespace core {
class SettingsStores;
struct MessageFormRequest;
}  // namespace core

namespace platform {
class ResourceLibrary;
}

namespace skins {

class Button;
struct MessageTextFit;

// `FormMessage`: the program's own message box. A borderless window dressed from the edition
// resource library with picture buttons in the control array `MyButtons`, whose set the
// style chooses:
//   1                  OK (centred)
//   -3355, -3356       OK, Cancel, close
//   -3354              OK, Cancel, Delete, close
//   4 and every other  OK, close
// The answer depends on the index of the pressed button alone: 0 gives 1, 1 and 3 give 2,
// 2 gives 7. The window manager's close presses the style's close button (style 1: OK), so a
// box never answers with an earlier box's result; Enter presses OK and Esc presses Cancel where
// the style has it, else the close button. A text taller than the room above the buttons
// makes the box grow. A press of any mouse button on the box drags it.
// How a long text grows the box and where the tick row goes are messagetextfit.h's and
// messagetickrow.h's; ProgramMessageBoxes opens the box and waits for its answer.
class FormMessage : public DraggedModalWindow {
    Q_OBJECT
public:
    // Styles with a Cancel button, and the one with Delete.
    static constexpr int OkCancelStyle = -3355;
    static constexpr int OkCancelEndStyle = -3356;
    static constexpr int DeleteStyle = -3354;

    FormMessage(const platform::ResourceLibrary* library, core::SettingsStores& settings, qint16 skinStyle,
                QWidget* parent = nullptr);
    ~FormMessage() override;

    // The load with its skin procedure: background, the style's buttons, their places.
    void load(int style);
    // The text (right to left in "tahoma" for Persian, else "Arial"; bold; size 9 or 10
    // unless given) and the "Don't show next time" box when a setting key is given.
    void setMessage(const core::MessageFormRequest& request);
    // Shows the box modally; returns the code of the button that closed it. `shown` gets the
    // box once it is up (scripted runs answer it from there).
    int showModal(const ShownHook& shown = {});

    // `MyButtons_Click`: the handler of the button array, also pressed by spoken words.
    // Writes the ticked "Don't show next time" setting, sets the result and unloads the box;
    // an index outside 0 to 3 does nothing.
    void myButtonsClick(int index);

    int style() const { return style_; }
    int result() const { return result_; }
    // The code the close button (the window manager's close) gives in this style.
    int closeResult() const;

    // The controls, for the voice-command hub and tests.
    const std::vector<Button*>& myButtons() const { return buttons_; }
    QLabel* label1() const { return label1_; }
    QCheckBox* checkShowNextTime() const { return checkShowNextTime_; }
    QLabel* labelShowNextTime() const { return labelShowNextTime_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The members made at load go.
    void unloading() override { buttons_.resize(1); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Button* addButton(int index, const QString& pictureName, int toolTipNumber, bool withHover);
    void dress(Button& button, const QString& pictureName, int toolTipNumber, bool withHover);
    void fitText();
    void placeTickRow();
    void growBox(const MessageTextFit& fit);
    // The index of the style's close button (style 1: OK).
    int closeIndex() const;

    const platform::ResourceLibrary* library_;
    core::SettingsStores& settings_;
    qint16 skinStyle_;
    int style_ = 1;
    int result_ = 0;
    bool withCancel_ = false;
    std::vector<Button*> buttons_;
    QLabel* label1_;
    QCheckBox* checkShowNextTime_;
    QLabel* labelShowNextTime_;
};

}  // namespace skins
