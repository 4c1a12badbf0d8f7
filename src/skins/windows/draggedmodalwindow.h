#pragma once
#include <QEventLoop>
#include <functional>

#include "skins/windows/picturewidget.h"
#include "skins/windows/windowdrag.h"

class QTimer;

namespace skins {

// What the skinned modal windows share (the dictionary's, the learners'): borderless, dragged
// by the background (a 5 ms timer moves the window after the pointer while the left button is
// down), shown modally until the window unloads, its pictures released on unloading.
class DraggedModalWindow : public PictureWidget {
    Q_OBJECT
public:
    explicit DraggedModalWindow(QWidget* parent = nullptr);
    ~DraggedModalWindow() override;

    // Shows the window modally: `activated` runs once it is up (Form_Activate), `shown` gets
    // the window right after; returns when the window has unloaded.
    void showModal(const std::function<void()>& activated, const std::function<void(QWidget&)>& shown);
    bool isUnloaded() const { return unloaded_; }

protected:
    // Releases the pictures and ends the modal loop; `unloading` runs first (Form_Unload).
    void unload();
    virtual void unloading() {}

    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QTimer* timerMove_;
    WindowDrag drag_;
    QEventLoop loop_;
    bool unloaded_ = false;
};

}  // namespace skins
