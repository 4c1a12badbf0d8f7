// FormSelectBook's events: activation (the once-a-run tutorial question), the window drag,
// the credit line, the close request and the timers of the workbook picture, the logo
// animation and the one-second start-up step.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QRandomGenerator>

#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "desktop/windows/windowowners.h"
#include "launcher/startpage/formselectbook.h"
#include "skins/button/button.h"
#include "skins/controls/controltimer.h"
#include "skins/controls/vbkeycodes.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/windowdragger.h"

namespace launcher {
namespace {

constexpr int kStyleOkCancelClose = -3355;

// The logo strip "RelvLogo_Move_Trans": 12 frames of 71 by 72 pixels, one below the other,
// painted at this offset from the background's top-left corner.
constexpr int kLogoFrames = 12;
constexpr QSize kLogoFrameSize(71, 72);
constexpr QPoint kLogoOffset(928, 669);

QString creditLine() {
    return QStringLiteral("Course Player by Velmora Language Products. Telephone: +98 21 0000 0000");
}

}  // namespace

QImage FormSelectBook::resourcePicture(const QString& name) {
    const auto found = loadedPictures_.constFind(name);
    if (found != loadedPictures_.constEnd())
        return *found;
    const QImage picture = skins::loadResourcePicture(core::appState().edition.resourceDllHandle.get(), name);
    loadedPictures_.insert(name, picture);
    return picture;
}

bool FormSelectBook::event(QEvent* event) {
    // While it is up, the start page owns the windows it opens: they stand above it, also when
    // it fills the screen.
    if (event->type() == QEvent::Show)
        desktop::setMainWindow(this);
    if (event->type() == QEvent::WindowActivate && loaded_) {
        // After the activation has been delivered: the tutorial question is a modal box.
        QMetaObject::invokeMethod(
            this, [this] { formActivate(); }, Qt::QueuedConnection);
    }
    return skins::PictureWidget::event(event);
}

void FormSelectBook::formActivate() {
    if (!loaded_)
        return;
    registerVoiceWords();
    const core::EditionBehaviour& edition = core::currentEditionBehaviour();
    if (edition.numberedStartPageHoverPictures) {
        // Decoded when a button first shows them.
        const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
        for (int i = 0; i <= 26; ++i) {
            skins::Button* button = buttonPush(i);
            if (i == 8 || i == 9 || button == nullptr)
                continue;
            const QString stem = QStringLiteral("%1_button_").arg(i, 2, 10, QLatin1Char('0'));
            button->setPictureMove(skins::resourcePictureOnUse(library, stem + QStringLiteral("Move")));
            button->setPictureDown(skins::resourcePictureOnUse(library, stem + QStringLiteral("Down")));
        }
    }
    if (edition.offersTutorialMovie && !tutorialAsked_) {
        tutorialAsked_ = true;
        if (settings_.getProgramFlag(QStringLiteral("ShowHelpMovie")))
            return;
        const int answer = services_.messages.showMessageForm(
            {QStringLiteral("Do you want to watch the Tutorial Help?"), kStyleOkCancelClose, false, 0,
             QStringLiteral("ShowHelpMovie")});
        if (answer == 1) {
            QCoreApplication::processEvents();
            services_.neighbours.mediaViewers.showFormHelpMovie();
        }
    }
}

// While voice commands are on, the start page's words press its launch action's elements.
void FormSelectBook::registerVoiceWords() {
    const core::ModeSwitches& modes = core::appState().modes;
    if (!modes.voiceCommandAvailable || !modes.voiceCommandOn)
        return;
    contracts::VoiceCommandBinding binding;
    binding.window = this;
    binding.actions[QStringLiteral("click ButtonClickCorvelle3Relvano")] = [this](int index) {
        buttonPushClick(qint16(index));
    };
    binding.actions[QStringLiteral("restore")] = [this](int) {
        setWindowState(Qt::WindowNoState);
        sizeWindowToPicture();
    };
    binding.actions[QStringLiteral("click CmdSettings")] = [this](int) { cmdSettingsClick(); };
    contracts::VoiceCommandHub& hub = services_.neighbours.voiceCommands;
    hub.bindVoiceCommands(VoiceFormId, std::move(binding));
    hub.setVoiceCommand(QString::fromLatin1(VoiceWords), VoiceFormId, true);
}

void FormSelectBook::showCreditLine(const QMouseEvent& press) {
    const Qt::KeyboardModifiers modifiers = skins::controlModifiers(press.modifiers());
    if (press.button() == Qt::LeftButton && modifiers == (Qt::ControlModifier | Qt::AltModifier))
        services_.messages.msgBox(creditLine());
}

void FormSelectBook::mousePressEvent(QMouseEvent* event) {
    drag_->press(*event);
    showCreditLine(*event);
}

void FormSelectBook::mouseReleaseEvent(QMouseEvent*) {
    drag_->release();
}

bool FormSelectBook::eventFilter(QObject* watched, QEvent* event) {
    // The background image shows the credit line but takes no part in the drag.
    if (watched == pictureBackground_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        showCreditLine(*mouse);
        return true;
    }
    return skins::PictureWidget::eventFilter(watched, event);
}

void FormSelectBook::closeEvent(QCloseEvent* event) {
    // A close request of the window system (its Alt+F4) runs the edition's exit command:
    // the exit question decides; the window itself never closes this way.
    event->ignore();
    if (loaded_)
        closeRequest();
}

void FormSelectBook::timer1Tick() {
    const int n = QRandomGenerator::global()->bounded(1, 4);
    const QImage workbook = resourcePicture(QStringLiteral("FirstPage_Workbook0%1").arg(n));
    pictureVelmora_->setPicture(workbook);
    if (!workbook.isNull())
        pictureVelmora_->resize(workbook.size());
    pictureVelmora_->setVisible(true);
}

void FormSelectBook::timerVelmoraTick() {
    const QImage strip = resourcePicture(QStringLiteral("RelvLogo_Move_Trans"));
    const QRect source(QPoint(0, kLogoFrameSize.height() * logoFrameIndex_), kLogoFrameSize);
    logoFrameIndex_ = static_cast<qint16>((logoFrameIndex_ + 1) % kLogoFrames);
    if (strip.isNull())
        return;
    // The logo sits on the background's corner: the background image in full-screen mode,
    // the window itself when the background is the window's picture.
    const QPoint origin = windowedMode_ ? QPoint(0, 0) : pictureBackground_->pos();
    logoFrame_->setPicture(strip.copy(source));
    logoFrame_->setGeometry(QRect(origin + kLogoOffset, kLogoFrameSize));
    logoFrame_->setVisible(true);
}

void FormSelectBook::timerInternetTick() {
    if (!core::currentEditionBehaviour().startPageLogoAndInternet)
        return;
    timerVelmora_->setEnabled(true);
    if (internetDone_)
        return;
    if (!settings_.getProgramFlag(QStringLiteral("InternetOnStartup")))
        services_.neighbours.launcherWindows.loadFormInternet();
    internetDone_ = true;
    timerInternet_->setEnabled(false);
}

}  // namespace launcher
