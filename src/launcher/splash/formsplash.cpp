#include "launcher/splash/formsplash.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"
#include "launcher/logging.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"

namespace launcher {

namespace {

constexpr int PulseIntervalMs = 10;
// The window's size at design, kept when its picture is missing.
constexpr QSize DesignSize(400, 300);

}  // namespace

FormSplash::FormSplash(SplashPulse& pulse, std::function<void(bool)> closed, QWidget* parent)
    : skins::PictureWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      pulse_(pulse),
      onClosed_(std::move(closed)),
      picMainSkin_(new skins::PictureWidget(this)),
      timer1_(new QTimer(this)),
      timer2_(new QTimer(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    resize(DesignSize);
    picMainSkin_->move(0, 0);
    picMainSkin_->hide();
    picMainSkin_->installEventFilter(this);
    timer1_->setSingleShot(true);
    timer1_->setInterval(splashCloseMilliseconds(SplashLook::Persian));
    timer2_->setInterval(PulseIntervalMs);
    connect(timer1_, &QTimer::timeout, this, &FormSplash::formClick);
    connect(timer2_, &QTimer::timeout, this, &FormSplash::timer2Tick);
}

void FormSplash::formLoad() {
    const core::AppState& state = core::appState();
    const platform::ResourceLibrary* library = state.edition.resourceDllHandle.get();
    look_ = core::currentEditionBehaviour().splashShowsLogo ? SplashLook::Logo : SplashLook::Persian;
    if (look_ == SplashLook::Logo) {
        const QImage logo = skins::loadResourcePicture(library, QStringLiteral("RelvanoLogo"));
        if (logo.isNull())
            qCWarning(lcLauncher) << "the splash has no logo picture";
        picMainSkin_->setPicture(logo);
        picMainSkin_->show();
        if (!logo.isNull()) {
            picMainSkin_->resize(logo.size());
            resize(logo.size());
        }
        timer1_->setInterval(splashCloseMilliseconds(look_));
        // Cut to the logo; a missing logo leaves nothing of the window to see.
        shape_ = splashShape(logo);
        if (shape_.isEmpty()) {
            // An empty region would take the mask away: a cleared bitmap keeps nothing.
            QBitmap nothing(1, 1);
            nothing.clear();
            setMask(nothing);
        } else {
            setMask(shape_);
        }
        setWindowOpacity(0.0);
    } else {
        const QImage picture = skins::loadResourcePicture(library, QStringLiteral("Persian"));
        if (picture.isNull())
            qCWarning(lcLauncher) << "the splash has no picture";
        setPicture(picture);
    }
    skins::sizeFormToPicture(*this);
    timer1_->start();
    timer2_->start();
}

void FormSplash::timer2Tick() {
    pulse_ = nextSplashPulse(pulse_);
    setWindowOpacity(splashOpacity(pulse_.alpha));
}

void FormSplash::formClick() {
    if (closed_)
        return;
    closed_ = true;
    timer1_->stop();
    timer2_->stop();
    close();
    if (onClosed_)
        onClosed_(!core::isRelvanoEdition());
}

void FormSplash::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        formClick();
}

void FormSplash::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        formClick();
}

// A click on the logo closes the splash as a click on the window does: closing only the
// window would leave an edition outside the product line without a start page.
bool FormSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picMainSkin_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        formClick();
        return true;
    }
    return skins::PictureWidget::eventFilter(watched, event);
}

}  // namespace launcher
