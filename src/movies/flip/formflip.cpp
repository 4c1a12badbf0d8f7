#include "movies/flip/formflip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

#include "movies/flip/fliprenderer.h"

namespace movies {
namespace {

constexpr int TurnMarkSize = 44;
constexpr int TurnMarkMargin = 16;  // from the window's edge
constexpr int TurnMarkAir = 4;      // above and below it in the band under the spread

// A round dark mark with a white arrow pointing the way the page turns.
void drawTurnMark(QPainter& painter, const QRect& place, bool forward) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40, 200));
    painter.drawEllipse(place);
    const QPointF centre = QRectF(place).center();
    const double reach = place.width() / 5.0;
    const double direction = forward ? 1 : -1;
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({centre + QPointF(-direction * reach / 2, -reach),
                                    centre + QPointF(direction * reach / 2, 0),
                                    centre + QPointF(-direction * reach / 2, reach)}));
    painter.restore();
}

}  // namespace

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

QRect FormFlip::turnMark(bool forward) const {
    if (turning() || !(forward ? album_.canGoForward() : album_.canGoBack()))
        return {};
    const int left = forward ? width() - TurnMarkMargin - TurnMarkSize : TurnMarkMargin;
    // In the black band under the spread where it has room, so that the pages stay clear;
    // else at the middle of the edge, over the page.
    const int below = height() - (geometry_.top + geometry_.h);
    const int top = below >= TurnMarkSize + 2 * TurnMarkAir
                        ? geometry_.top + geometry_.h + (below - TurnMarkSize) / 2
                        : (height() - TurnMarkSize) / 2;
    return QRect(left, top, TurnMarkSize, TurnMarkSize);
}

void FormFlip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frame_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, frame_);
    // Over the frame, not in it: the frame stays the spread as the album draws it.
    for (const bool forward : {false, true}) {
        const QRect mark = turnMark(forward);
        if (!mark.isEmpty())
            drawTurnMark(painter, mark, forward);
    }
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
