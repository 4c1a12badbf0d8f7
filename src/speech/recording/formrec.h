#pragma once
#include <QDialog>
#include <QImage>
#include <vector>

#include "speech/recording/recorderwindowcontroller.h"

class QLabel;

namespace platform {
class ResourceLibrary;
}
namespace skins {
class Button;
class NewHScrollBar;
class WindowDragger;
}  // namespace skins

namespace speech {

// The recorder window `FormRec` "Record Voice" of a Record object: the four microphone icons,
// the audio buttons, the slider and time label over the page audio's sound, and Save and exit,
// Cancel, Delete and Exit. What it does lives in RecorderWindowController; the window shows it
// and passes the learner's presses on.
class FormRec : public QDialog {
    Q_OBJECT
public:
    FormRec(const coursedata::PageObject& object, contracts::RecorderPageAudio pageAudio,
            RecorderWindowServices services, const platform::ResourceLibrary* library,
            QWidget* parent = nullptr);
    ~FormRec() override;

    RecorderWindowController& controller() { return controller_; }
    const std::vector<skins::Button*>& myButtons() const { return myButtons_; }
    const std::vector<skins::Button*>& audioButtons() const { return audioButtons_; }
    const std::vector<skins::Button*>& buttonMyIcon() const { return icons_; }
    skins::NewHScrollBar* hScroll1() const { return hScroll1_; }
    QLabel* label1() const { return label1_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setPicturesToControls();
    void createIconButtons();
    void showController();
    void unload();

    RecorderWindowController controller_;
    const platform::ResourceLibrary* library_;
    QImage background_;
    std::vector<skins::Button*> myButtons_;
    std::vector<skins::Button*> audioButtons_;
    std::vector<skins::Button*> icons_;
    skins::NewHScrollBar* hScroll1_;
    QLabel* label1_;
    skins::WindowDragger* drag_;
    bool activated_ = false;
    bool unloaded_ = false;
};

}  // namespace speech
