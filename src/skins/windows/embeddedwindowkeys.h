#pragma once
#include <QObject>

class QWidget;
class QWindow;

namespace skins {

// The keys of a window's embedded windows (a chart drawn with OpenGL in a window container) go
// to the window: such a window takes the focus when it is clicked, or as it comes up, and hands
// no key it leaves unused to the controls around it, so the window's own keys (Esc, F4, Enter)
// would be lost while it has the focus. A key the window does not use goes on to the embedded
// window.
class EmbeddedWindowKeys : public QObject {
public:
    explicit EmbeddedWindowKeys(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMovedTo(QWindow* focused);

    QWidget& window_;
};

}  // namespace skins
