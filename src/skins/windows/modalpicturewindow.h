#pragma once
#include <functional>
#include <memory>

#include "skins/windows/picturewidget.h"

namespace desktop {
class ModalRun;
}

namespace skins {

// Gets the window as soon as it is up (desktop::ShownHook).
using ShownHook = std::function<void(QWidget&)>;

// A borderless skinned window, shown modally: loaded when made, unloaded (what the window lets
// go of, then its pictures released and its modal run ended) when it closes. A close request
// of the window system unloads it too. An unloaded window is not shown again.
class ModalPictureWindow : public PictureWidget {
    Q_OBJECT
public:
    explicit ModalPictureWindow(QWidget* parent = nullptr);
    ~ModalPictureWindow() override;

    // Shows the window modally and returns when it has unloaded. `activated` runs once the
    // window is up (Form_Activate); `shown` gets the window right after (tests and scripted
    // runs answer it from there). A window that takes the focus (a focus policy) is given it
    // as it comes up.
    void showModal(const std::function<void()>& activated, const ShownHook& shown);
    void showModal(const ShownHook& shown = {}) { showModal({}, shown); }
    bool isUnloaded() const { return unloaded_; }
    // `Unload`: `unloading`, then the window's pictures released and the window hidden
    // (`Module1.ReleaseFormPictures`).
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    // What the window lets go of at its unload before its pictures are released (Form_Unload).
    virtual void unloading() {}

private:
    std::unique_ptr<desktop::ModalRun> run_;
    bool unloaded_ = false;
};

}  // namespace skins
