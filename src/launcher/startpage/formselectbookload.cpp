// FormSelectBook's load: the controls back to their design, then the skin and extras of
// the dispatch row, the window mode and the caption.
#include "core/settings/settingsstores.h"
#include "core/startup/startupreports.h"
#include "core/state/appstate.h"
#include "desktop/windows/programcaption.h"
#include "launcher/logging.h"
#include "launcher/startpage/designpictures.h"
#include "launcher/startpage/formselectbook.h"
#include "launcher/startpage/persiantypingbox.h"
#include "launcher/startpage/startpagedispatch.h"
#include "skins/button/button.h"
#include "skins/controls/controltimer.h"
#include "skins/windows/formroutines.h"

namespace launcher {
namespace {

// The workbook picture box's back colour, &H8080FF.
const QColor kWorkbookBackColor(0xFF, 0x80, 0x80);
// The window's size in its design, which it keeps when the skin leaves it without a picture of
// its own in windowed mode (edition 5 always does).
constexpr QSize kDesignSize(800, 600);

void dressDesignButton(skins::Button& button, QPoint position, QSize size, const QString& caption) {
    // Drawn when first shown: most skins dress these buttons again or hide them, and drawing a
    // caption loads the font database, which the start page's first paint does not need.
    const auto drawnOnUse = [size, caption](bool pressed) {
        return skins::SkinPicture::onFirstUse(size,
                                              [=] { return designButtonPicture(size, caption, pressed); });
    };
    button.setPicture(drawnOnUse(false));
    button.setPictureDown(drawnOnUse(true));
    button.setPictureMove(QImage());
    button.setPictureDisable(QImage());
    button.setToolTip(QString());
    button.setEnabled(true);
    button.move(position);
    button.setVisible(true);
}

}  // namespace

void FormSelectBook::resetToDesign() {
    setWindowState(Qt::WindowNoState);
    resize(kDesignSize);
    setPicture(QImage());
    setBackColor(palette().color(QPalette::Window));
    setLayoutDirection(Qt::LeftToRight);

    pictureBackground_->setPicture(QImage());
    pictureBackground_->resize(0, 0);
    pictureBackground_->move(136, 64);
    pictureBackground_->setVisible(true);

    pictureVelmora_->setVisible(false);
    pictureVelmora_->setPicture(QImage());
    pictureVelmora_->setBackColor(kWorkbookBackColor);
    pictureVelmora_->setGeometry(0, 0, 1, 1);
    shockwaveFlashStartPage_->setVisible(false);
    logoFrame_->setVisible(false);
    logoFrame_->setPicture(QImage());

    skins::Button& first = *buttonPush(0);
    first.setPicture(QImage());
    first.setPictureMove(QImage());
    first.setPictureDown(QImage());
    first.setPictureDisable(QImage());
    first.setFixedSize(2, 2);
    first.move(680, 295);
    first.setToolTip(QString());
    first.setVoiceCommand(QString());
    first.setEnabled(true);
    first.setVisible(true);

    dressDesignButton(*cmdEnglish_, {224, 0}, {89, 16}, QStringLiteral("Media Path"));
    dressDesignButton(*cmdSettings_, {172, 0}, {51, 16}, QStringLiteral("Settings"));
    persianTyping_->reset();
    timer1_->setInterval(0);
    // The logo animation's design interval; the all-packs skin sets 0.
    timerVelmora_->setInterval(50);
}

void FormSelectBook::formLoad() {
    core::traceMessage(services_.messages, QStringLiteral("Form Select Book , Load :10001"));
    core::traceMessage(services_.messages, QStringLiteral("Form Select Book , Load :10002"));
    // The pressed state of the picture buttons is painted one row higher once the window
    // has taken right-to-left.
    const Qt::LayoutDirection before = layoutDirection();
    setLayoutDirection(Qt::RightToLeft);
    core::appState().buttonPaintOffset = layoutDirection() != before ? -1 : 0;

    windowedMode_ = settings_.getProgramFlag(QStringLiteral("OptionBlackBack"));
    const core::EditionSetup& e = core::appState().edition;
    if (const StartPageRow* row = findStartPageRow(e.editionId, e.packNumber)) {
        if (row->extras.englishBeforeSkin)
            applyEnglishRule(*row);
        if (const startpages::StartPageSkin* skin = startpages::findStartPageSkin(row->skin)) {
            startpages::dressStartPage(*skin, *this, {e.resourceDllHandle.get(), windowedMode_});
        } else {
            qCWarning(lcLauncher) << "The start-page skin" << row->skin << "is not available";
        }
        if (!row->extras.englishBeforeSkin)
            applyEnglishRule(*row);
        applyExtrasAfterSkin(*row);
    }

    if (windowedMode_)
        skins::sizeFormToPicture(*this);
    else
        skins::fitFormToScreen(*this);
    desktop::setProgramCaption(*this);
    timerInternet_->setEnabled(true);
    loaded_ = true;
}

void FormSelectBook::applyEnglishRule(const StartPageRow& row) {
    const core::AppState& s = core::appState();
    bool hide = false;
    switch (row.extras.english) {
        case EnglishButton::Keep: break;
        case EnglishButton::Hide: hide = true; break;
        case EnglishButton::HideOutsideDesign: hide = !s.modes.designMode; break;
        case EnglishButton::HideWhenPackSorbenne200: hide = s.edition.packSorbenne == 200; break;
        case EnglishButton::HideWhenPackDresk20: hide = s.edition.packDresk == 20; break;
    }
    if (hide)
        cmdEnglish_->setVisible(false);
}

void FormSelectBook::applyExtrasAfterSkin(const StartPageRow& row) {
    if (row.extras.workbook != WorkbookBox::None) {
        pictureVelmora_->move(44, 17);
        pictureVelmora_->setVisible(true);
        timer1_->setInterval(100);
        timer1_->setEnabled(row.extras.workbook == WorkbookBox::TimerOn);
    }
    if (row.extras.flashArea) {
        shockwaveFlashStartPage_->setGeometry(0, 17, 800, 583);
        shockwaveFlashStartPage_->setVisible(true);
    }
    if (row.extras.persianTypingTest && core::appState().modes.designMode) {
        persianTyping_->show();
        if (services_.loadPersianCharTable)
            services_.loadPersianCharTable();
    }
}

}  // namespace launcher
