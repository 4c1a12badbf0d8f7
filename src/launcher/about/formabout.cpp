/*
 * Shows the about window in the look that the current edition calls for. The constructor creates
 * the child pictures and element 0, and `formLoad` then picks the look and either shows the Flash
 * area or applies a skin. On the member skins the buttons' signals show and hide the information
 * picture. Escape, a left click on the window and certain member buttons close it.
 */
#include "launcher/about/formabout.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "skins/button/button.h"
#include "skins/button/buttonskin.h"
#include "skins/controls/vbkeycodes.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"
#include "startpages/skinengine.h"

namespace launcher {
namespace {

const platform::ResourceLibrary* editionLibrary() {
    return core::appState().edition.resourceDllHandle.get();
}

}  // namespace

FormAbout::FormAbout(core::MessageBoxes& messages, QWidget* parent)
    : skins::ModalPictureWindow(parent),
      messages_(messages),
      pictureInfo_(new skins::PictureWidget(this)),
      shockwaveFlash1_(new skins::PictureWidget(this)) {
    setObjectName(QStringLiteral("FormAbout"));
    resize(kAboutDesignSize);
    pictureInfo_->setObjectName(QStringLiteral("PictureInfo"));
    pictureInfo_->hide();
    // A plain picture box in this system: no Flash content exists. It covers the window in
    // pack 5, so a click lands on it and does nothing.
    shockwaveFlash1_->setObjectName(QStringLiteral("ShockwaveFlash1"));
    shockwaveFlash1_->setAttribute(Qt::WA_NoMousePropagation);
    shockwaveFlash1_->hide();
    // Element 0 exists in every look; `dressMembers` asks for it again along with the others.
    loadElement(0);
}

QString FormAbout::rightsNotice() {
    return QStringLiteral(
        "کلیه حقوق این نرم‌افزار برای Velmora Language Products محفوظ است.");
}

skins::Button& FormAbout::loadElement(int index) {
    return skins::loadArrayElement(
        *this, buttons_, QStringLiteral("MyButtons"), index, [this, index](skins::Button& button) {
            // The index is captured by value, so each button reports its own number to the shared
            // handlers.
            connect(&button, &skins::Button::click, this, [this, index] { myButtonsClick(index); });
            connect(&button, &skins::Button::mouseMove, this, [this, index] { myButtonsMouseMove(index); });
            connect(&button, &skins::Button::mouseMoveOut, this, [this] { myButtonsMouseMoveOut(); });
        });
}

void FormAbout::formLoad() {
    // Kept apart from `look_`, because the click rule depends on the edition even when the partner
    // pack has changed the look.
    relvanoEdition_ = core::isRelvanoEdition();
    look_ = aboutLook(core::isPartnerBrandPack(), core::currentEditionBehaviour());
    // The Flash area takes the whole window at its design size and needs no skin, so the rest of
    // the loading is skipped.
    if (look_ == AboutLook::FlashArea) {
        shockwaveFlash1_->setGeometry(QRect(QPoint(0, 0), kAboutDesignSize));
        shockwaveFlash1_->show();
        resize(kAboutDesignSize);
        skins::centerForm(*this);
        return;
    }
    const AboutSkin skin = aboutSkin(look_);
    // The picture has to be set before the window is sized to it at the end.
    setPicture(skins::loadResourcePicture(editionLibrary(), skin.background));
    if (!skin.members.empty())
        dressMembers(skin);
    // A window whose background is missing keeps its design size, so it can still be closed.
    skins::sizeFormToPicture(*this);
}

void FormAbout::dressMembers(const AboutSkin& skin) {
    // Place and picture names are set once for the whole skin; the picture itself is loaded only
    // when the pointer reaches a member.
    pictureInfo_->setGeometry(QRect(skin.infoPlace, kInfoSize));
    infoPictures_ = skin.infoPictures;
    for (const startpages::SkinElement& member : skin.members)
        startpages::dressElement(loadElement(member.index), member, editionLibrary());
    // Shown in a second pass, after every member has been dressed.
    for (skins::Button* button : buttons_)
        button->show();
}

void FormAbout::myButtonsClick(int index) {
    if (memberClickCloses(index, relvanoEdition_))
        unload();
}

// Only the two member skins have information pictures; the picture is loaded on every move,
// so moving straight from one member to another shows the new member's picture.
void FormAbout::myButtonsMouseMove(int index) {
    if (look_ != AboutLook::Relvano && look_ != AboutLook::Mirelund)
        return;
    // Also covers the time before `dressMembers` has run, when the list is still empty.
    if (index < 0 || index >= static_cast<int>(infoPictures_.size()))
        return;
    pictureInfo_->setPicture(
        skins::loadResourcePicture(editionLibrary(), infoPictures_[static_cast<std::size_t>(index)]));
    pictureInfo_->show();
}

void FormAbout::myButtonsMouseMoveOut() {
    pictureInfo_->hide();
}

void FormAbout::keyPressEvent(QKeyEvent* event) {
    // Escape closes in every look, including the Flash area, where clicks on the covering picture
    // do nothing.
    if (event->key() == Qt::Key_Escape) {
        unload();
        return;
    }
    skins::ModalPictureWindow::keyPressEvent(event);
}

void FormAbout::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        unload();
        return;
    }
    // Compared for equality, not tested as a single bit, so another modifier reported beside Ctrl
    // rules the notice out. The edition must also allow the notice.
    const bool ctrlAlone = skins::controlModifiers(event->modifiers()) == Qt::ControlModifier;
    if (event->button() == Qt::RightButton && ctrlAlone && core::currentEditionBehaviour().aboutRightsNotice)
        messages_.showMessageForm({rightsNotice(), 1, false, 0, QString()});
}

}  // namespace launcher
