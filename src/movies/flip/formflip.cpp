#include "movies/flip/formflip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

#include "movies/flip/fliprenderer.h"

namespace movies {

FormFlip::FormFlip(FlipAlbumSource source, QWidget* parent)
    : QDialog(parent), source_(std::move(source)), album_(source_.pages), turn_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("FormFlip"));
    setWindowTitle(QStringLiteral("Flip Album"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    connect(turn_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { drawFold(value.toInt()); });
    connect(turn_, &QVariantAnimation::finished, this, &FormFlip::endTurn);
    // Opening: the first spread in the first picture, at the size the window opens with.
    geometry_ = flipGeometry(size());
    buildSpread(first_, 0, FirstSpreadBack);
    setWindowTitle(album_.caption());
    setWindowState(Qt::WindowMaximized);
}

FormFlip::~FormFlip() = default;

bool FormFlip::turning() const {
    return turn_->state() == QAbstractAnimation::Running;
}

void FormFlip::buildSpread(QImage& picture, int leftPage, QRgb back) {
    const auto page = [this](int index) {
        const QString name = album_.pageName(index);
        return name.isEmpty() || !source_.loadPage ? QImage() : source_.loadPage(name);
    };
    picture = joinTwoPictures(geometry_.w, page(leftPage), page(leftPage + 1), back);
}

void FormFlip::showShownSpread() {
    if (frame_.size() != size())
        frame_ = QImage(size(), QImage::Format_RGB32);
    drawSpread(frame_, geometry_, album_.shownPicture() == FlipPicture::First ? first_ : second_);
    update();
}

void FormFlip::clickAt(int x) {
    if (turning())
        return;
    const std::optional<FlipTurn> turn = album_.click(x, geometry_);
    if (!turn || turn->folds.empty())
        return;
    buildSpread(first_, turn->firstSpread, FirstSpreadBack);
    buildSpread(second_, turn->secondSpread, SecondSpreadBack);
    setWindowTitle(album_.caption());
    if (source_.playTurnSound)
        source_.playTurnSound();
    folds_ = turn->folds;
    lastFold_ = -1;
    drawFold(0);
    turn_->setStartValue(0);
    turn_->setEndValue(static_cast<int>(folds_.size()) - 1);
    turn_->setDuration(static_cast<int>(folds_.size()) * FrameMs);
    turn_->start();
}

void FormFlip::drawFold(int index) {
    if (index == lastFold_ || index < 0 || index >= static_cast<int>(folds_.size()))
        return;
    lastFold_ = index;
    if (frame_.size() != size())
        frame_ = QImage(size(), QImage::Format_RGB32);
    drawFlipFrame(frame_, geometry_, first_, second_, folds_[static_cast<size_t>(index)]);
    update();
}

void FormFlip::endTurn() {
    folds_.clear();
    showShownSpread();
}

void FormFlip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frame_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, frame_);
}

void FormFlip::mousePressEvent(QMouseEvent* event) {
    event->accept();
    clickAt(qRound(event->position().x()));
}

void FormFlip::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!isMaximized() && !isFullScreen()) {
        const int width = static_cast<int>(std::lrint(height() * 1.5));
        if (width != this->width()) {
            resize(width, height());
            return;
        }
    }
    // A turn does not outlive the geometry it was drawn for: it ends on its new spread.
    if (turning())
        turn_->stop();
    // The spread shown is drawn again at the new size: the one the last turn ended on.
    geometry_ = flipGeometry(size());
    if (album_.shownPicture() == FlipPicture::First)
        buildSpread(first_, album_.current(), FirstSpreadBack);
    else
        buildSpread(second_, album_.current(), SecondSpreadBack);
    endTurn();
}

void FormFlip::done(int result) {
    turn_->stop();
    if (source_.stopSound)
        source_.stopSound();
    QDialog::done(result);
}

}  // namespace movies
