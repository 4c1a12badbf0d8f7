#pragma once
#include <QDialog>
#include <QImage>
#include <functional>

#include "movies/flip/flipalbum.h"

class QVariantAnimation;

namespace movies {

// What the flip album shows and plays: the lesson part's pages, how a page's picture is had
// (a null image when it cannot be), and the page-turning sound with its stop.
struct FlipAlbumSource {
    QStringList pages;
    std::function<QImage(const QString& page)> loadPage;
    std::function<void()> playTurnSound;
    std::function<void()> stopSound;
};

// `FormFlip`: the pages of a lesson part as an open book, two side by side, on black. A click
// on the right half turns forward two pages, on the left half back two, with an animated fold
// and the turning sound; clicks during a turn are ignored, as a turn runs to its end first.
// The window opens maximised; when it is not maximised it keeps its width at 1.5 times its
// height. Every frame is drawn into an image of the window's size, which the window shows.
// Where the spread sits and how a turn folds are flipalbum.h's, the drawing of a frame
// fliprenderer.h's; the window runs the turn and shows the frames.
class FormFlip : public QDialog {
    Q_OBJECT
public:
    // How long one frame of a turn stays up.
    static constexpr int FrameMs = 25;

    explicit FormFlip(FlipAlbumSource source, QWidget* parent = nullptr);
    ~FormFlip() override;

    const FlipAlbum& album() const { return album_; }
    const FlipGeometry& geometry() const { return geometry_; }
    // What the window shows now.
    const QImage& frame() const { return frame_; }
    // The two spread pictures (the first with the green back colour, the second with red).
    bool turning() const;

    // A click at x of the window's inner area (the window's mouse handler).
    void clickAt(int x);
    // The arrow drawn at the window's left (back) or right (forward) edge, under the spread
    // where there is room, that shows a click on that half turns the page; empty while there is
    // no spread that way or a page turns.
    QRect turnMark(bool forward) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void buildSpread(QImage& picture, int leftPage, QRgb back);
    void showShownSpread();
    void drawFold(int index);
    void endTurn();

    FlipAlbumSource source_;
    FlipAlbum album_;
    FlipGeometry geometry_;
    QImage first_;
    QImage second_;
    QImage frame_;
    std::vector<FoldPosition> folds_;
    int lastFold_ = -1;
    QVariantAnimation* turn_;
};

}  // namespace movies
