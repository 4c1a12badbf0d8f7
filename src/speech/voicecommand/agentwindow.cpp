#include "speech/voicecommand/agentwindow.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "platform/speech/speechvoice.h"
#include "speech/logging.h"
#include "speech/voicecommand/facepictures.h"

namespace speech {

namespace {

constexpr int FaceSize = 64;
constexpr int BalloonWidth = 180;
constexpr int MouthIntervalMs = 120;

}  // namespace

// The character's window: its face at the left, the balloon beside it while it speaks.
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

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect faceRect(0, 4, FaceSize, FaceSize);
        if (!agent_.face_.isNull()) {
            painter.drawImage(faceRect, agent_.face_);
        } else {
            painter.setBrush(QColor(250, 220, 120));
            painter.setPen(Qt::darkGray);
            painter.drawEllipse(faceRect.adjusted(4, 4, -4, -4));
        }
        if (agent_.balloon_.isEmpty())
            return;
        const QRect bubble(FaceSize + 8, 4, BalloonWidth - 4, FaceSize - 8);
        QPainterPath path;
        path.addRoundedRect(bubble, 10, 10);
        path.moveTo(bubble.left(), bubble.center().y() - 6);
        path.lineTo(FaceSize, bubble.center().y());
        path.lineTo(bubble.left(), bubble.center().y() + 6);
        painter.setBrush(QColor(255, 255, 225));
        painter.setPen(Qt::black);
        painter.drawPath(path.simplified());
        painter.drawText(bubble.adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap, agent_.balloon_);
    }
    void contextMenuEvent(QContextMenuEvent* event) override { emit agent_.rightClicked(event->globalPos()); }

private:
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
    mouthTimer_->setInterval(MouthIntervalMs);
    connect(mouthTimer_, &QTimer::timeout, this, [this] {
        if (!mouths_.empty())
            showFace(mouths_[mouth_++ % mouths_.size()]);
    });
    connect(voice_.get(), &platform::SpeechVoice::finished, this, &AgentWindow::speechEnded);
    window_->show();
}

AgentWindow::~AgentWindow() = default;

QWidget& AgentWindow::window() {
    return *window_;
}

void AgentWindow::showFace(const QImage& face) {
    face_ = face;
    window_->update();
}

void AgentWindow::speak(const QString& text) {
    stop();
    balloon_ = text;
    window_->update();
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
