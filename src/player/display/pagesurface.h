#pragma once
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

namespace player {

// `PictureMain`: the visible page surface. It shows the part of the back buffer at the scroll
// position straight from the back buffer's pixels, sharing them rather than copying them; what
// is drawn on the surface alone (transitions, pressed looks, hover pictures) goes into a picture
// of its own size, which starts as a copy of that part and is kept until the back buffer is
// shown again. Mouse events carry the buttons and modifiers the controls tell apart
// (skins::controlButton, pageModifiers) and surface pixels. A
// press whose handling opens a modal window (an object's dialog, a message) never gets its
// release, which goes up over that window: the surface gives the release at the press point
// once the press has been handled, so that the page ends the gesture as it ends every other.
class PageSurface : public QWidget {
    Q_OBJECT
public:
    explicit PageSurface(QWidget* parent = nullptr);

    // What the surface shows, always of the surface's size (also before it is first shown);
    // draw on it, then call update() or refreshNow().
    QImage& image();
    const QImage& image() const { return const_cast<PageSurface*>(this)->image(); }
    // Shows `buffer` from `offset` (its pixel at the surface's top left), white where the buffer
    // does not reach, without copying it: the surface holds a share of the pixels, so a writer of
    // `buffer` gets pixels of its own and the surface keeps what it shows. Call update() after.
    void showBuffer(const QImage& buffer, QPoint offset);
    // Shows a frame at once (transitions handle no window events while they run).
    void showFrame(const QImage& frame);
    // `Refresh`: repaints now.
    void refreshNow() { repaint(); }

    // The Tag: the page code of a picture page, empty for HTML and online pages.
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Paints above what the surface shows at every repaint (the page editor's marks); it is
    // never part of image().
    void setOverlayPainter(std::function<void(QPainter&)> overlay) { overlay_ = std::move(overlay); }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // `buttons`: those held.
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void dblClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // The context-menu gesture (the right button, or the menu key) at a surface point.
    void contextMenu(Qt::KeyboardModifiers modifiers, int x, int y);
    // The pointer left the surface.
    void mouseLeft();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void fitImage();
    void takeOwnImage();
    void paintBuffer(QPainter& painter, const QRect& area) const;

    QImage image_;
    QImage buffer_;  // shown from bufferOffset_ instead of image_ while it is not null
    QPoint bufferOffset_;
    QString tag_;
    bool pressing_ = false;          // a press is being handled
    bool pressInterrupted_ = false;  // a modal window opened while it was
    std::function<void(QPainter&)> overlay_;
};

}  // namespace player
