#pragma once
#include <QEventLoop>
#include <functional>

#include "skins/windows/picturewidget.h"

namespace skins {

// A borderless skinned window, shown modally: loaded when shown, unloaded
// (its pictures released, the modal loop ended) when it closes. A close request of the window
// system unloads it too.
class ModalPictureWindow : public PictureWidget {
    Q_OBJECT
public:
    explicit ModalPictureWindow(QWidget* parent = nullptr);

    // Shows the window modally and returns when it is unloaded; `shown` gets the window as soon
    // as it is up (tests and scripted runs answer it from there).
    void showModal(const std::function<void(QWidget&)>& shown = {});
    bool isUnloaded() const { return unloaded_; }
    // `Unload`: releases the window's pictures and hides it (`Module1.ReleaseFormPictures`).
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    // What the window lets go of at its unload before its pictures are released.
    virtual void formUnload() {}

private:
    QEventLoop loop_;
    bool unloaded_ = false;
};

}  // namespace skins
