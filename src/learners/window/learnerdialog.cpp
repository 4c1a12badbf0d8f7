#include "learners/window/learnerdialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "core/state/appstate.h"
#include "desktop/windows/programcaption.h"
#include "learners/logging.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"

namespace learners {

LearnerDialog::LearnerDialog(const platform::ResourceLibrary* library, QWidget* parent)
    : PictureWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      library_(library),
      timerMove_(new QTimer(this)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    desktop::setProgramCaption(*this);
    timerMove_->setInterval(5);
    connect(timerMove_, &QTimer::timeout, this, &LearnerDialog::onTimerMove);
}

LearnerDialog::~LearnerDialog() = default;

void LearnerDialog::dressBackground(const char* pictureName, QSize plainSize) {
    const QImage background = skins::loadResourcePicture(library_, QString::fromLatin1(pictureName));
    setPicture(background);
    if (background.isNull()) {
        qCWarning(lcLearners) << "No" << pictureName << "picture; the window is drawn plain";
        setBackColor(QColor(236, 240, 232));
    }
    resize(background.isNull() ? plainSize : background.size());
}

void LearnerDialog::dressButtons(const std::vector<ButtonSkin>& skins, const QStringList& plainCaptions) {
    for (std::size_t index = 0; index < skins.size(); ++index) {
        const ButtonSkin& skin = skins[index];
        auto* button = new skins::Button(this);
        button->setObjectName(QStringLiteral("MyButtons"));
        button->setFocusPolicy(Qt::NoFocus);
        button->setArrayIndex(static_cast<int>(index));
        connect(button, &skins::Button::click, this,
                [this, index] { myButtonsClick(static_cast<int>(index)); });
        QImage up = skins::loadResourcePicture(library_, QString::fromLatin1(skin.up));
        QImage down = skins::loadResourcePicture(library_, QString::fromLatin1(skin.down));
        if (up.isNull()) {
            const QString caption = plainCaptions.value(static_cast<int>(index));
            up = skins::plainButtonPicture(caption, false);
            down = skins::plainButtonPicture(caption, true);
        }
        button->setPicture(up);
        button->setPictureDown(down);
        if (skin.move != nullptr)
            button->setPictureMove(skins::loadResourcePicture(library_, QString::fromLatin1(skin.move)));
        if (skin.toolTip != nullptr)
            button->setToolTip(QString::fromLatin1(skin.toolTip));
        button->move(skin.place);
        button->show();
        buttons_.push_back(button);
    }
}

void LearnerDialog::makePasswordBox(QLineEdit& box) {
    box.setEchoMode(QLineEdit::Password);
    // A style sheet replaces the palette's colours: the back colour goes with it.
    box.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; background-color: %1; }")
                          .arg(box.palette().color(QPalette::Base).name()));
}

void LearnerDialog::activateWindowGeometry() {
    skins::sizeFormToPicture(*this);
}

void LearnerDialog::showModal(const std::function<void(QWidget&)>& shown) {
    setWindowModality(Qt::ApplicationModal);
    unloaded_ = false;
    show();
    raise();
    activateWindow();
    if (shown) {
        QPointer<LearnerDialog> window(this);
        QTimer::singleShot(0, this, [shown, window] {
            if (window && !window->isUnloaded())
                shown(*window);
        });
    }
    if (!unloaded_)
        loop_.exec(QEventLoop::DialogExec);
}

void LearnerDialog::unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    timerMove_->stop();
    drag_.end();
    skins::releaseFormPictures(*this);
    loop_.quit();
}

// F4 closes the window, as it always did.
void LearnerDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        unload();
        return;
    }
    PictureWidget::keyPressEvent(event);
}

void LearnerDialog::closeEvent(QCloseEvent* event) {
    unload();
    event->accept();
}

void LearnerDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    drag_.begin(event->position().toPoint());
    timerMove_->start();
}

void LearnerDialog::mouseReleaseEvent(QMouseEvent*) {
    drag_.end();
    timerMove_->stop();
}

void LearnerDialog::onTimerMove() {
    if (const std::optional<QPoint> position = drag_.windowPosition(QCursor::pos()))
        move(*position);
}

}  // namespace learners
