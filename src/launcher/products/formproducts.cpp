/*
 * Runs a modal product list whose option buttons each pick a picture, which a transition then
 * plays into one picture area. formLoad() must follow construction: it dresses the buttons and
 * presses the first. Later presses also go through myButtonsClick(), which updates the selection,
 * composes the old and new frames and starts the driver. The driver writes its frames to the
 * picture area, and paintEvent() puts the list picture itself there once the driver has stopped.
 * The number of the last list lives with the caller, so it survives this window.
 */
#include "launcher/products/formproducts.h"

#include <QKeyEvent>

#include <QPainter>

#include "core/state/appstate.h"
#include "launcher/products/productlist.h"
#include "skins/button/button.h"
#include "skins/button/buttonskin.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/transitions/transitiondriver.h"
#include "skins/windows/formroutines.h"
#include "startpages/skinengine.h"

namespace launcher {
namespace {

constexpr QPoint kPicturePlace{34, 67};

const platform::ResourceLibrary* editionLibrary() {
    return core::appState().edition.resourceDllHandle.get();
}

}  // namespace

FormProducts::FormProducts(qint16& lastShownList, skins::RandomSource random, QWidget* parent)
    : skins::ModalPictureWindow(parent),
      lastShownList_(lastShownList),
      random_(std::move(random)),
      pictureShowProduct_(new skins::PictureWidget(this)),
      transition_(new skins::TransitionDriver(
          [this](const QImage& frame) { pictureShowProduct_->setPicture(frame); }, this)) {
    setObjectName(QStringLiteral("FormProducts"));
    resize(kProductsDesignSize);
    pictureShowProduct_->setObjectName(QStringLiteral("PictureShowProduct"));
    pictureShowProduct_->setGeometry(QRect(kPicturePlace, kProductPictureSize));
    // It paints all of itself: its frames never make the window paint behind it.
    pictureShowProduct_->setAttribute(Qt::WA_OpaquePaintEvent);
    // Takes the member, not the parameter: `random` was moved from in the initialiser list.
    transition_->setRandomSource(random_);
    loadElement(0);
}

FormProducts::~FormProducts() = default;

skins::Button& FormProducts::loadElement(int index) {
    return skins::loadArrayElement(
        *this, buttons_, QStringLiteral("MyButtons"), index, [this, index](skins::Button& button) {
            // Element 0 is an option button by design; the elements loaded after it inherit the style.
            button.setButtonStyle(skins::Button::OptionStyle);
            connect(&button, &skins::Button::click, this, [this, index] { myButtonsClick(index); });
        });
}

void FormProducts::formLoad() {
    setPicture(skins::loadResourcePicture(editionLibrary(), QStringLiteral("ProductList_background")));
    for (const startpages::SkinElement& element : productButtons())
        startpages::dressElement(loadElement(element.index), element, editionLibrary());
    skins::Button& exit = *buttons_[kProductExit];
    exit.setButtonStyle(skins::Button::PushStyle);
    // The width is right only after dressing; an exit 40 pixels wide lands at x = 760.
    exit.move(kProductsWindowWidth - exit.width(), 0);
    for (skins::Button* button : buttons_)
        button->show();
    selectedProduct_ = -1;
    buttons_[0]->setValue(1);
    myButtonsClick(0);
    // A window whose background is missing keeps its design size, so its exit stays in reach.
    skins::sizeFormToPicture(*this);
}

void FormProducts::myButtonsClick(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size()))
        return;
    // Pressing the selected button again skips this block but still goes on below, so its list is
    // drawn again with the same-list effect.
    if (selectedProduct_ != index) {
        if (selectedProduct_ >= 0)
            buttons_[static_cast<std::size_t>(selectedProduct_)]->setValue(0);
        selectedProduct_ = static_cast<qint16>(index);
    }
    const std::optional<int> list = productListNumber(index);
    if (!list) {
        unload();
        return;
    }
    selectedList_ = skins::loadResourcePicture(editionLibrary(), listPictureName(*list));
    // Must read lastShownList_ before it is overwritten below. Products 0 and 1 both show list 1,
    // so going from one to the other also counts as the same list.
    lastEffect_ = productTransitionEffect(*list, lastShownList_, random_);
    transition_->start(shownPicture(), pictureTemp(selectedList_), lastEffect_, kProductTransitionDelayMs);
    lastShownList_ = static_cast<qint16>(*list);
}

void FormProducts::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        unload();
        return;
    }
    skins::ModalPictureWindow::keyPressEvent(event);
}

// What the picture area shows now, at its size over its back colour.
QImage FormProducts::shownPicture() const {
    QImage shown(kProductPictureSize, QImage::Format_RGB32);
    shown.fill(pictureShowProduct_->backColor());
    QPainter(&shown).drawImage(0, 0, pictureShowProduct_->picture());
    return shown;
}

// `PictureTemp`: the list picture at the area's size over the area's back colour; a missing
// list leaves it blank.
QImage FormProducts::pictureTemp(const QImage& list) const {
    QImage temp(kProductPictureSize, QImage::Format_RGB32);
    temp.fill(pictureShowProduct_->backColor());
    if (!list.isNull())
        QPainter(&temp).drawImage(0, 0, list);
    return temp;
}

void FormProducts::paintEvent(QPaintEvent* event) {
    skins::ModalPictureWindow::paintEvent(event);
    // While a transition runs, the picture area belongs to its frames and must not be overwritten
    // here.
    if (selectedProduct_ < 0 || transition_->isRunning() || isUnloaded())
        return;
    // A cache key identifies image data without comparing pixels, so an area that already holds
    // the list is left alone on a repaint.
    if (pictureShowProduct_->picture().cacheKey() != selectedList_.cacheKey())
        pictureShowProduct_->setPicture(selectedList_);
}

void FormProducts::unloading() {
    transition_->finishNow();
    // Drops the pointers and deletes no button. Indexes above 0 are invalid from here on, and
    // myButtonsClick() ignores them through its size check.
    buttons_.resize(1);
}

}  // namespace launcher
