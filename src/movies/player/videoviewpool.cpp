/*
 * Keeps returned film pictures in idle_ and lends the latest one again, making a new one when none
 * is idle. VideoViewLoan ties one lend and one giveBack to its own lifetime, so the pool must
 * outlive its loans.
 */
#include "movies/player/videoviewpool.h"

#include "movies/player/videoview.h"

namespace movies {

VideoViewPool::VideoViewPool() = default;

VideoViewPool::~VideoViewPool() = default;

VideoView* VideoViewPool::lend(QWidget* parent) {
    if (idle_.empty())
        return new VideoView(parent);
    // Ownership passes from the pool to the new parent here.
    VideoView* view = idle_.back().release();
    idle_.pop_back();
    view->setParent(parent);
    view->show();
    return view;
}

void VideoViewPool::giveBack(VideoView* view) {
    QObject::disconnect(view, &VideoView::clicked, nullptr, nullptr);
    view->leaveFullScreen();
    view->hide();
    view->setParent(nullptr);
    // The next film's window would show the last film's last frame until its own first one.
    view->clearPicture();
    idle_.emplace_back(view);
}

VideoViewLoan::VideoViewLoan(VideoViewPool* pool, QWidget* parent)
    : pool_(pool), view_(pool != nullptr ? pool->lend(parent) : new VideoView(parent)) {
}

VideoViewLoan::~VideoViewLoan() {
    // Without a pool the view is left to its parent.
    if (pool_ != nullptr)
        pool_->giveBack(view_);
}

}  // namespace movies
