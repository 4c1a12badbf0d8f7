// `FormMain.SetPicturesToControlsRelvano`: the product-line layout.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"
#include "player/display/pagesurface.h"
#include "player/skins/skinsteps.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/windows/picturewidget.h"

namespace player::skin {
namespace {

constexpr QPoint PageSurfacePlace{12, 124};
constexpr int ToolColumnLeft = 950;

const ButtonRow& productLineRow(Control control, int index = 0) {
    return *findRow(productLineRows(), control, index);
}

void hideControl(QWidget* control) {
    if (control != nullptr)
        control->hide();
}

void show(QWidget* control) {
    if (control != nullptr)
        control->show();
}

// The page surface, 10 pixels lower than the layout's page surface; taken from the layout's
// size, so that a window dressed again does not shrink once more.
void pageSurface(const SkinContext& s) {
    PageWindowControls& c = s.controls;
    c.label1->hide();
    const QSize page = s.dresser.large() ? PageWindowControls::LargePage : PageWindowControls::SmallPage;
    c.pictureMain->setGeometry(QRect(PageSurfacePlace, QSize(c.pictureMain->width(), page.height() - 10)));
}

// The window tool bar with erase, send info and progress report.
void windowToolBar(const SkinContext& s) {
    const core::EditionSetup& e = core::appState().edition;
    PageWindowControls& c = s.controls;
    SkinDresser& d = s.dresser;
    // Elements 1 and 2 belong to the window's design in every skin: loaded here when missing.
    for (int i = 0; i <= 1; ++i)
        if (skins::Button* b = d.apply(productLineRow(Control::ButtonControl, i), true); b != nullptr && i > 0)
            b->show();
    if (skins::Button* dictionary = d.button(Control::ButtonControl, 2, true)) {
        d.dress(dictionary, productLineRow(Control::ButtonControl, 2));
        dictionary->show();
    }
    for (int i = 3; i <= 5; ++i) {
        skins::Button* b = d.apply(productLineRow(Control::ButtonControl, i), true);
        if (b == nullptr)
            continue;
        if (i == 3)
            b->setVoiceCommand(QStringLiteral("Tools Erase"));
        else
            b->move(b->x(), e.checkAnswerPos.y);
        b->show();
    }
    d.setToolTip(c.buttonControl.at(2), productLineRow(Control::ButtonControl, 2));
    for (int i = 0; i < c.buttonControl.count(); ++i) {
        if (skins::Button* b = c.buttonControl.at(i)) {
            b->setMoveAnimate(true);
            b->setScaleMode(3);
        }
    }
    d.place(c.buttonControl.at(2), productLineRow(Control::ButtonControl, 2));
}

// The page's scroll bars; in the large layout the vertical one stands at the page surface's right
// edge.
void pageScrollBars(const SkinContext& s) {
    PageWindowControls& c = s.controls;
    SkinDresser& d = s.dresser;
    d.dressScrollBar(c.vScroll1, vScroll1Pictures(d.large()));
    d.dressScrollBar(c.hScroll1, hScroll1Pictures(d.large()));
    if (d.large() && !c.vScroll1->picture().isNull())
        c.vScroll1->resize(c.vScroll1->picture().size());
    const QPoint rightEdge(c.pictureMain->x() + c.pictureMain->width(), c.pictureMain->y());
    moveForLayout(c.vScroll1, d.largeScreen(), {723, 104}, rightEdge);
    moveForLayout(c.hScroll1, d.largeScreen(), {41, 518}, {0, 680});
}

// The tool column and the print button under it, each with its command word.
void toolColumn(const SkinContext& s) {
    PageWindowControls& c = s.controls;
    SkinDresser& d = s.dresser;
    const auto tops = toolColumnTops();
    for (const ButtonRow& tool : toolRow().first(7)) {
        skins::Button* b = d.button(Control::ButtonTools, tool.index, tool.index > 0);
        d.dress(b, tool);
        if (b != nullptr)
            b->move(tool.index == 0 ? ToolColumnLeft : c.buttonTools.at(0)->x(), tops[tool.index]);
    }
    for (int i = 0; i < c.buttonTools.count(); ++i) {
        if (skins::Button* b = c.buttonTools.at(i)) {
            b->show();
            b->setVoiceCommand(QStringLiteral("Tools ") + b->toolTip());
        }
    }
    const ButtonRow& print = productLineRow(Control::ButtonPrint);
    d.dress(c.buttonPrint, print);
    if (skins::Button* first = c.buttonTools.at(0))
        c.buttonPrint->move(first->x(), tops[7]);
    c.buttonPrint->setMoveAnimate(true);
    c.buttonPrint->setVoiceCommand(QStringLiteral("Tools Print"));
    hideToolsForFlashButtons(c);
}

// The audio bar at the bottom, its fast buttons with the edition's pictures.
void productLineAudioBar(const SkinContext& s) {
    PageWindowControls& c = s.controls;
    SkinDresser& d = s.dresser;
    for (const auto& [control, index] : {std::pair{Control::ButtonAudio, 0},
                                         {Control::ButtonAudio, 1},
                                         {Control::ButtonAudio, 2},
                                         {Control::ButtonAudioF, 0},
                                         {Control::ButtonAudioF, 1}})
        d.apply(productLineRow(control, index), index > 0);
    show(c.buttonAudioF.at(1));
    for (int i = 0; i <= 1; ++i) {
        if (skins::Button* b = c.buttonAudioF.at(i)) {
            b->setMaskPicture(QImage());
            b->setBackStyle(1);
        }
    }
    for (int i = 0; i < c.buttonAudio.count(); ++i)
        show(c.buttonAudio.at(i));

    dressAudioSlider(s);
    if (d.large())
        c.hScrollAudio->move(542, 741);
}

// The unit navigator at fixed places, whatever `UnitNavigatorPos` says.
void productLineUnitNavigator(const SkinContext& s) {
    SkinDresser& d = s.dresser;
    d.apply(productLineRow(Control::ButtonUnitnavigator, 0));
    for (int i = 1; i <= 2; ++i) {
        if (skins::Button* b = d.apply(productLineRow(Control::ButtonUnitnavigator, i), true)) {
            b->show();
            b->raise();
        }
    }
}

// The horizontal volume bar (loud at the right) in place of the vertical one.
void volumeBar(const SkinContext& s) {
    PageWindowControls& c = s.controls;
    skins::NewHScrollBar* volume2 = c.volume2;
    s.dresser.dressScrollBar(volume2, volume2Pictures());
    volume2->move(687, 744);
    {
        // The bar shows the learner's volume; setting it up (its range, its start at the left on
        // the way) sets none.
        const QSignalBlocker settingUp(volume2);
        volume2->setMax(32766);
        volume2->init();
        volume2->setValue(s.waveOutVolume);
    }
    volume2->show();
    c.pictureVolumeEffect->hide();
    c.volume->hide();
}

// The bookmark mark left of the page buttons, in the middle of their row; in the large layout
// the "Show Tags" button in the bottom bar beside the dictionary button, as tall as it. (The
// small layout keeps the design's place.) Whether they show is the window load's decision.
void bookmarkControls(const SkinContext& s) {
    PageWindowControls& c = s.controls;
    if (const skins::Button* page = c.cmdPageNumber.at(0))
        c.imageTag->move(c.pictureMain->x(), page->y() + (page->height() - c.imageTag->height()) / 2);
    const skins::Button* dictionary = c.buttonControl.at(2);
    if (s.dresser.large() && dictionary != nullptr) {
        constexpr int Gap = 10;
        constexpr int Width = 110;
        c.cmdShowTags->setGeometry(dictionary->x() + dictionary->width() + Gap, dictionary->y(), Width,
                                   dictionary->height());
    }
}

}  // namespace

void setPicturesToControlsRelvano(const SkinContext& s) {
    const core::EditionSetup& e = core::appState().edition;
    PageWindowControls& c = s.controls;
    SkinDresser& d = s.dresser;

    dressBackground(s);
    pageSurface(s);

    const ButtonRow& translate = productLineRow(Control::ButtonTranslate);
    d.apply(translate);
    c.buttonTranslate->setLoopAnimate(true);
    c.buttonTranslate->setVisible(e.translateButtonPos.x > 0);

    if (skins::Button* toggle = d.apply(productLineRow(Control::ButtonShowHelp))) {
        toggle->setButtonStyle(skins::Button::ToggleStyle);
        toggle->show();
    }
    hideControl(d.button(Control::ButtonShowHelp, 1, true));

    windowToolBar(s);

    if (skins::Button* tab = d.apply(productLineRow(Control::CmdTab))) {
        tab->setCaptionOffsetY(4);
        tab->setLoopAnimate(true);
    }
    d.apply(productLineRow(Control::CmdPageNumber));

    pageScrollBars(s);

    c.textwordSearch->move(50, 730);
    c.textwordSearch->clear();
    c.textwordSearch->clearEditText();
    c.textwordSearch->show();

    d.apply(productLineRow(Control::CheckCorrectAnswer));

    toolColumn(s);
    productLineAudioBar(s);
    productLineUnitNavigator(s);
    volumeBar(s);
    bookmarkControls(s);

    if (hidesDictionaryButton(e.productId, false))
        hideControl(c.buttonControl.at(2));

    for (int i = 0; i <= 2; ++i) {
        if (skins::Button* b = d.apply(productLineRow(Control::ButtonNavigate, i), i > 0)) {
            b->show();
            b->setMoveAnimate(true);
            b->setEnabled(false);
        }
    }

    const core::EditionBehaviour& edition = core::currentEditionBehaviour();
    if (edition.partnerLogoShown) {
        c.pictureLogo->setBackColor(QColor(100, 126, 162));
        d.apply(productLineRow(Control::ButtonLinkKelvaro));
        c.buttonLinkKelvaro->show();
    }
    if (core::isPartnerBrandPack()) {
        c.buttonTranslate->hide();
        for (int i = 0; i <= 2; ++i)
            hideControl(c.buttonUnitnavigator.at(i));
    }

    // The tool bar has shown both buttons, and no step since has touched them.
    if (edition.hidesSendInfoAndProgress) {
        hideControl(c.buttonControl.at(4));
        hideControl(c.buttonControl.at(5));
    }
    if (!edition.checkAnswersShift.isNull())
        c.checkCorrectAnswer->move(e.checkAnswerPos.x + edition.checkAnswersShift.x(),
                                   e.checkAnswerPos.y + edition.checkAnswersShift.y());
}

}  // namespace player::skin
