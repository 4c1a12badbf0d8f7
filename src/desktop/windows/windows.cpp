/*
 * Shows windows either modally or topmost, and counts the tree nodes that point at existing paths.
 * A modal show runs a local event loop until the window is hidden or destroyed, while a topmost
 * show returns at once. Both topmost paths go through keepOnTop, which leaves the window hidden,
 * so a show has to follow it.
 */
#include "desktop/windows/windows.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTreeWidget>

#include "platform/files/winpath.h"

namespace desktop {
namespace {

// Ends a local event loop when the watched window is hidden (not merely minimised).
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop& loop) : window_(window), loop_(loop) {}

protected:
    // A minimised window still counts as visible to Qt, so the isVisible test lets only a real
    // hide end the loop. Returning false passes every event on to the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isVisible())
            loop_.quit();
        return false;
    }

private:
    QWidget* window_;
    QEventLoop& loop_;
};

void showModal(QWidget* form) {
    if (auto* dialog = qobject_cast<QDialog*>(form)) {
        dialog->exec();
        return;
    }
    // The window may be deleted while the loop runs. The guard is then null, and the raw pointer
    // must not be touched after the loop.
    QPointer<QWidget> guard(form);
    QEventLoop loop;
    HideWatcher watcher(form, loop);
    form->installEventFilter(&watcher);
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    const Qt::WindowModality modality = form->windowModality();
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    loop.exec();
    if (guard) {
        form->removeEventFilter(&watcher);
        form->setWindowModality(modality);
    }
}

// Changing the window flags hides a shown window and may move it: the place and size are
// kept, and the caller shows it again.
void keepOnTop(QWidget* form) {
    const QRect place = form->geometry();
    form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    form->setGeometry(place);
}

bool namesExistingFile(const QTreeWidgetItem& node) {
    const QString key = node.data(0, Qt::UserRole).toString();
    const QString native = key.isEmpty() ? QString() : platform::resolvePath(key);
    return !native.isEmpty() && QFileInfo::exists(native);
}

int countExistingBelow(const QTreeWidgetItem* parent) {
    int count = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* node = parent->child(i);
        // Children are counted whether or not their parent names a file, so files under a plain
        // heading node are found.
        count += (namesExistingFile(*node) ? 1 : 0) + countExistingBelow(node);
    }
    return count;
}

}  // namespace

void loadFormTopmost(QWidget* form, bool onTop) {
    if (form == nullptr || !onTop)
        return;
    // Qt reads this attribute when the window is shown, so it is set before show().
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    keepOnTop(form);
    form->show();
}

void showFormOnTop(QWidget* form, QWidget* owner, bool voiceCommandLoaded) {
    if (form == nullptr)
        return;
    if (!voiceCommandLoaded) {
        showModal(form);
        return;
    }
    keepOnTop(form);
    form->show();
    form->update();
    if (owner != nullptr)
        owner->setEnabled(false);
}

int countExistingFileNodes(const QTreeWidget& tree) {
    return countExistingBelow(tree.invisibleRootItem());
}

}  // namespace desktop
