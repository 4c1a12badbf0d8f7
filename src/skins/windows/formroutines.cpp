/*
 * Places skinned windows on a screen or over another window, and empties their pictures at unload.
 * `sizeFormToPicture` ends in `centerForm`, and `centerOverOpener` falls back on it; it measures
 * against the whole screen, not just the part left free by panels. `fitFormToScreen` shifts the
 * direct child controls by one common offset, so their layout among themselves holds.
 * `releaseFormPictures` lists the controls first and then treats each by its class. No state is
 * kept between calls.
 */
#include "skins/windows/formroutines.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "skins/button/button.h"
#include "skins/logging.h"
#include "skins/scrollbars/picturescrollbar.h"
#include "skins/windows/picturewidget.h"

namespace skins {

namespace {

QScreen* screenOf(const QWidget& window) {
    QScreen* screen = window.screen();
    // Still null when there is no screen at all, so callers check the result.
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QSize pictureSizeOf(const QWidget& widget) {
    if (const auto* picture = qobject_cast<const PictureWidget*>(&widget))
        return picture->picture().size();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->pixmap().size();
    // Neither kind of widget: an invalid size, -1 by -1.
    return QSize();
}

// The window's controls, depth first in creation order; windows of their own are not
// controls.
void collectControls(const QWidget& parent, QList<QWidget*>& out) {
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A nested window is skipped together with everything inside it.
        if (widget == nullptr || widget->isWindow())
            continue;
        out.append(widget);
        collectControls(*widget, out);
    }
}

void releaseButton(Button& button) {
    button.hide();
    button.setPicture(QImage());
    button.setPictureDown(QImage());
    button.setPictureMove(QImage());
    button.setMaskPicture(QImage());
    // Index 0 stays in the window, hidden and emptied.
    if (button.arrayIndex() > 0) {
        // Unloaded: out of the window at once, deleted once control returns to the loop,
        // as the release may run inside one of this button's own events.
        button.setParent(nullptr);
        button.deleteLater();
    }
}

void releaseScrollBar(PictureScrollBar& bar) {
    bar.hide();
    bar.setPicture(QImage());
    bar.setNextDownPic(QImage());
    bar.setNextUpPic(QImage());
    bar.setPrevDownPic(QImage());
    bar.setPrevUpPic(QImage());
    bar.setThumbPic(QImage());
    bar.setThumbTransPic(QImage());
}

}  // namespace

void centerForm(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) {
        qCWarning(lcSkins) << "No screen to centre a window on";
        return;
    }
    const QRect area = screen->geometry();
    // The frame is measured because `move` places a window by its frame's corner.
    const QSize size = window.frameGeometry().size();
    // The screen's own corner is added since a second screen need not start at 0. With a screen at
    // x 1920, 1920 wide, and a window 800 wide, x is 1920 + 560 = 2480.
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void centerOverOpener(QWidget& window) {
    // The parent may be a control, so its top-level window is taken.
    const QWidget* opener =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : QApplication::activeWindow();
    if (opener == nullptr || opener == &window || !opener->isVisible() || opener->isMinimized()) {
        centerForm(window);
        return;
    }
    const QRect over = opener->frameGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(over.x() + (over.width() - size.width()) / 2, over.y() + (over.height() - size.height()) / 2);
}

void sizeFormToPicture(QWidget& window) {
    const auto* form = qobject_cast<const PictureWidget*>(&window);
    if (form != nullptr && !form->picture().isNull())
        window.resize(form->picture().size());
    centerForm(window);
}

void fitFormToScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) {
        qCWarning(lcSkins) << "No screen to fit a window to";
        return;
    }
    auto* background = window.findChild<QWidget*>(QStringLiteral("PictureBackground"));
    QSize backgroundSize;
    if (background != nullptr) {
        // The size is read before anything moves, as both the shift and the final placing depend
        // on it.
        backgroundSize = pictureSizeOf(*background);
        background->resize(backgroundSize);
    } else {
        qCWarning(lcSkins) << "A window to fit to the screen has no PictureBackground";
    }
    const QRect area = screen->geometry();
    window.setGeometry(area);
    if (background != nullptr) {
        // `\` of the original: integer division truncating toward zero, as C++ divides.
        const QPoint shift((area.width() - backgroundSize.width()) / 2,
                           (area.height() - backgroundSize.height()) / 2);
        // A background that is a direct child moves along here and is placed again below.
        for (QObject* child : window.children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control != nullptr && !control->isWindow())
                control->move(control->pos() + shift);
        }
    }
    // A borderless window maximised on Windows covers the whole screen, task bar included; here
    // the full-screen state does so, so that no panel hides the bottom of the layout.
    window.setWindowState(window.windowState() | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (background != nullptr) {
        // Read after the state change, so the background is centred in the size the window reports
        // now.
        const QSize inner = window.size();
        background->move((inner.width() - backgroundSize.width()) / 2,
                         (inner.height() - backgroundSize.height()) / 2);
    }
    if (auto* form = qobject_cast<PictureWidget*>(&window))
        form->setBackColor(Qt::black);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    // A plain widget paints its palette's window colour only with this set.
    window.setAutoFillBackground(true);
}

void releaseFormPictures(QWidget& window) {
    // Hidden first, so the controls are not seen emptying one by one.
    window.hide();
    if (auto* form = qobject_cast<PictureWidget*>(&window))
        form->setPicture(QImage());
    QList<QWidget*> controls;
    // Listed before any release, because unloading a button takes it out of its parent's children.
    // Controls inside such a button remain valid here, as its deletion is deferred.
    collectControls(window, controls);
    for (QWidget* control : controls) {
        if (auto* button = qobject_cast<Button*>(control)) {
            releaseButton(*button);
        } else if (auto* bar = qobject_cast<PictureScrollBar*>(control)) {
            releaseScrollBar(*bar);
        } else if (auto* box = qobject_cast<PictureWidget*>(control)) {
            box->hide();
            box->setPicture(QImage());
        }
    }
}

void printFormCaption(QWidget&, const QString&) {
}

}  // namespace skins
