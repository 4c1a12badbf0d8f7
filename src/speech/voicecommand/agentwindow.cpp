#include "speech/voicecommand/agentwindow.h"

#include <QBitmap>
#include <QContextMenuEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegion>
#include <QTimer>

#include "desktop/windows/windowowners.h"
#include "platform/speech/speechvoice.h"
#include "speech/logging.h"
#include "speech/voicecommand/facepictures.h"

namespace speech {

namespace {

constexpr int FaceSize = 64;
constexpr int BalloonWidth = 180;
constexpr int MouthIntervalMs = 120;

}  // namespace

// The character's window: its face at the left, the balloon beside it while it speaks. Its shape
// is what it draws, so that no box shows around the character where the desktop composes no
// transparent windows.
class AgentWindow::View : public QWidget {
public:
    explicit View(AgentWindow& agent)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), agent_(agent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setObjectName(QStringLiteral("AgentCharacter"));
        resize(FaceSize + BalloonWidth + 8, FaceSize + 8);
        move(0, 0);
    }

    // Draws the face and the balloon as they are now.
    void refresh() {
        QRegion shape = faceShape();
        if (!agent_.balloon_.isEmpty())
            shape += QRegion(balloonOutline().toFillPolygon().toPolygon());
        setMask(shape);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!agent_.face_.isNull()) {
            painter.drawImage(FaceRect, agent_.face_);
        } else {
            painter.setBrush(QColor(250, 220, 120));
            painter.setPen(Qt::darkGray);
            painter.drawEllipse(PlainFaceRect);
        }
        if (agent_.balloon_.isEmpty())
            return;
        painter.setBrush(QColor(255, 255, 225));
        painter.setPen(Qt::black);
        painter.drawPath(balloonPath());
        painter.drawText(BubbleRect.adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap,
                         agent_.balloon_);
    }
    void contextMenuEvent(QContextMenuEvent* event) override { emit agent_.rightClicked(event->globalPos()); }

private:
    static constexpr QRect FaceRect{0, 4, FaceSize, FaceSize};
    static constexpr QRect PlainFaceRect{4, 8, FaceSize - 8, FaceSize - 8};
    static constexpr QRect BubbleRect{FaceSize + 8, 4, BalloonWidth - 4, FaceSize - 8};

    // The face picture's opaque pixels, or the plain face's circle.
    QRegion faceShape() const {
        if (agent_.face_.isNull())
            return QRegion(PlainFaceRect.adjusted(-1, -1, 1, 1), QRegion::Ellipse);
        const QImage face = agent_.face_.scaled(FaceRect.size());
        if (!face.hasAlphaChannel())
            return QRegion(FaceRect);
        return QRegion(QBitmap::fromImage(face.createAlphaMask())).translated(FaceRect.topLeft());
    }
    // The rounded balloon with its tip towards the face.
    static QPainterPath balloonPath() {
        QPainterPath path;
        path.addRoundedRect(BubbleRect, 10, 10);
        path.moveTo(BubbleRect.left(), BubbleRect.center().y() - 6);
        path.lineTo(FaceSize, BubbleRect.center().y());
        path.lineTo(BubbleRect.left(), BubbleRect.center().y() + 6);
        return path.simplified();
    }
    // The balloon with its outline's width.
    static QPainterPath balloonOutline() {
        QPainterPathStroker pen;
        pen.setWidth(2);
        return (balloonPath() + pen.createStroke(balloonPath())).simplified();
    }

    AgentWindow& agent_;
};

AgentWindow::AgentWindow(const FacePictures& faces, QObject* parent)
    : AgentCharacter(parent),
      window_(std::make_unique<View>(*this)),
      voice_(std::make_unique<platform::SpeechVoice>()),
      mouthTimer_(new QTimer(this)),
      rest_(faces.picture(QStringLiteral("MICFULL"))),
      confused_(faces.picture(QStringLiteral("miceyena"))),
      stopped_(faces.picture(QStringLiteral("miceyecl"))),
      mouths_(faces.mouths()) {
    face_ = rest_;
    window_->refresh();
    mouthTimer_->setInterval(MouthIntervalMs);
    connect(mouthTimer_, &QTimer::timeout, this, [this] {
        if (!mouths_.empty())
            showFace(mouths_[mouth_++ % mouths_.size()]);
    });
    connect(voice_.get(), &platform::SpeechVoice::finished, this, &AgentWindow::speechEnded);
    // Above the program's main window (the start page, the page window), also one that fills the
    // screen, as the other windows stand above their owner.
    desktop::keepAboveMainWindow(*window_);
    window_->show();
}

AgentWindow::~AgentWindow() = default;

QWidget& AgentWindow::window() {
    return *window_;
}

void AgentWindow::showFace(const QImage& face) {
    face_ = face;
    window_->refresh();
}

void AgentWindow::speak(const QString& text) {
    stop();
    balloon_ = text;
    window_->refresh();
    emit speechStarted();
    if (!voice_->speak(text)) {
        qCInfo(lcSpeech) << "the agent cannot say" << text;
        speechEnded();
        return;
    }
    mouth_ = 0;
    mouthTimer_->start();
}

void AgentWindow::play(const QString& animation) {
    if (animation == u"Confused")
        showFace(confused_.isNull() ? rest_ : confused_);
    else if (animation == u"StopListening")
        showFace(stopped_.isNull() ? rest_ : stopped_);
    else
        showFace(rest_);
}

void AgentWindow::stop() {
    voice_->stop();  // its end hides the balloon
}

bool AgentWindow::isSpeaking() const {
    return voice_->isSpeaking();
}

void AgentWindow::speechEnded() {
    mouthTimer_->stop();
    balloon_.clear();
    showFace(rest_);
    emit speechFinished();
}

}  // namespace speech
