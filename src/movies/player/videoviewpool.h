#pragma once
#include <memory>
#include <vector>

class QWidget;

namespace movies {

class VideoView;

// The film windows' pictures, kept and lent out again instead of made for each window: Qt 6.4's
// video widget leaves its backing store behind when it is destroyed (a picture of the widget's
// size: 1.6 MB at 720 x 576, every film opened), while a kept one costs nothing more per film.
// A view is lent to one window at a time; as many are made as windows show a film at once.
class VideoViewPool {
public:
    VideoViewPool();
    ~VideoViewPool();

    // A view on `parent`, shown with it (above its children so far, as a new child is).
    VideoView* lend(QWidget* parent);
    // Takes the view back: off its window, on no film, with no picture left in it.
    void giveBack(VideoView* view);

private:
    std::vector<std::unique_ptr<VideoView>> idle_;
};

// A view lent for a window's life: made with the window (before its children that are drawn
// above the picture) and given back before the window destroys its children. Without a pool the
// window makes a view of its own.
class VideoViewLoan {
public:
    VideoViewLoan(VideoViewPool* pool, QWidget* parent);
    ~VideoViewLoan();
    VideoViewLoan(const VideoViewLoan&) = delete;
    VideoViewLoan& operator=(const VideoViewLoan&) = delete;

    VideoView* view() const { return view_; }

private:
    VideoViewPool* pool_;
    VideoView* view_;
};

}  // namespace movies
