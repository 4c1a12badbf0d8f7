#include "player/window/pagekeypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace player {

PageKeyPreview::PageKeyPreview(QWidget& window, Hooks hooks)
    : QObject(&window), window_(window), hooks_(std::move(hooks)) {
    qApp->installEventFilter(this);
}

PageKeyPreview::~PageKeyPreview() {
    qApp->removeEventFilter(this);
}

// The window itself or one of its controls; a dialog the window opened is a window of its own.
bool PageKeyPreview::inWindow(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && (widget == &window_ || window_.isAncestorOf(widget));
}

// Where the press lands on a control that takes the focus by a click (or inside one), the
// focus goes there as usual; elsewhere the window itself gets the keys.
void PageKeyPreview::mousePressed(QWidget& pressed) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !inWindow(focus) || focus->isAncestorOf(&pressed) ||
        !hooks_.handlesOwnKeys(*focus))
        return;
    for (QWidget* w = &pressed; w != nullptr; w = w->parentWidget()) {
        if (w == focus || (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) != 0))
            return;
        if (w->isWindow())
            break;
    }
    focus->clearFocus();
}

bool PageKeyPreview::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && inWindow(watched)) {
        mousePressed(static_cast<QWidget&>(*watched));
        return false;
    }
    if (delivering_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease) || !inWindow(watched))
        return false;
    auto& control = static_cast<QWidget&>(*watched);
    auto& key = static_cast<QKeyEvent&>(*event);
    if (&control != &window_ && hooks_.keepsKey(control, key))
        return false;
    const bool acted = type == QEvent::KeyPress ? hooks_.keyDown(key) : hooks_.keyUp(key);
    if (acted || !hooks_.reachesControl(key))
        return true;
    // The control gets the key now, and a key it leaves goes up through its parents as usual.
    // Delivered here, so that the window, one of those parents, does not act on it twice.
    delivering_ = true;
    QCoreApplication::sendEvent(&control, event);
    delivering_ = false;
    event->accept();
    return true;
}

}  // namespace player
