// `FormMain.SetPicturesToControls` and, with `partnerBrand`, `FormMain.setPicturesToControlsQZ`.
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"
#include "platform/winlib/resourcelibrary.h"
#include "player/skins/skinsteps.h"
#include "player/window/helplibrary.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/windows/picturewidget.h"

namespace player::skin {
namespace {

constexpr int ToolGap = 5;
constexpr int AudioTop = 538;
constexpr int LargeAudioDrop = 155;

const ButtonRow& row(Control control, int index = 0) {
    return *findRow(defaultStyleRows(), control, index);
}

void setLabelPicture(QLabel* label, const QImage& picture) {
    label->setPixmap(QPixmap::fromImage(picture));
    if (!picture.isNull())
        label->resize(picture.size());
}

void hide(QWidget* control) {
    if (control != nullptr)
        control->hide();
}

// The two option buttons of the hover-help switch and their caption, from "Help.dll", which is held
// only while they are dressed. Without it the switch stays without pictures and is placed all the
// same.
void hoverHelpSwitch(const SkinContext& s, bool partnerBrand) {
    const core::EditionBehaviour& edition = core::currentEditionBehaviour();
    PageWindowControls& c = s.controls;
    SkinDresser& d = s.dresser;
    const bool dresk = !partnerBrand && edition.dreskHelpSwitch;
    const std::shared_ptr<platform::ResourceLibrary> help = openHelpLibrary(s.paths);
    d.setHelpLibrary(help.get());
    skins::Button* off = d.button(Control::ButtonShowHelp, 0);
    skins::Button* on = d.button(Control::ButtonShowHelp, 1, true);
    const ButtonRow& offRow = dresk ? helpSwitchDresk(0) : row(Control::ButtonShowHelp, 0);
    const ButtonRow& onRow = dresk ? helpSwitchDresk(1) : row(Control::ButtonShowHelp, 1);
    d.dressPictures(off, offRow);
    d.dressPictures(on, onRow);
    d.place(off, offRow);
    SkinDresser::placeRightOf(on, off, 0);
    if (!dresk)
        setLabelPicture(c.imageShowHelpText,
                        d.picture(Source::Help,
                                  edition.pinkHelpSwitchCaption ? HelpSwitchCaptionPink : HelpSwitchCaption));
    if (!partnerBrand)
        c.imageShowHelpText->raise();
    if (on != nullptr) {
        c.imageShowHelpText->move(on->x() + on->width(), 0);
        on->show();
    }
    d.setHelpLibrary(nullptr);
}

// The tool row, each element its own width plus 5 right of the one before, and the print button
// after it. The partner-brand style gives them no pictures.
void toolRowAndPrint(const SkinContext& s, bool partnerBrand) {
    PageWindowControls& c = s.controls;
    SkinDresser& d = s.dresser;
    const auto tools = toolRow();
    for (const ButtonRow& tool : tools) {
        skins::Button* b = d.button(Control::ButtonTools, tool.index, tool.index > 0);
        if (partnerBrand)
            d.setToolTip(b, tool);
        else
            d.dress(b, tool);
        d.place(b, tool);
    }
    skins::Button* first = c.buttonTools.at(0);
    skins::Button* last = first;
    for (const ButtonRow& tool : tools) {
        skins::Button* b = c.buttonTools.at(tool.index);
        if (b == nullptr)
            continue;
        if (tool.index > 0 && last != nullptr && first != nullptr)
            b->move(last->x() + b->width() + ToolGap, first->y());
        b->show();
        last = b;
    }
    const ButtonRow& print = row(Control::ButtonPrint);
    if (partnerBrand)
        d.setToolTip(c.buttonPrint, print);
    else
        d.dress(c.buttonPrint, print);
    if (last != nullptr && first != nullptr)
        c.buttonPrint->move(last->x() + last->width() + ToolGap, first->y());
    hideToolsForFlashButtons(c);
}

// The audio bar from (580, 538) in the order play, fast rewind, pause, fast forward, stop, and its
// slider; the large layout takes them 155 pixels lower.
void audioBar(const SkinContext& s) {
    PageWindowControls& c = s.controls;
    SkinDresser& d = s.dresser;
    const std::array<const ButtonRow*, 5> order{&row(Control::ButtonAudio, 0), &row(Control::ButtonAudioF, 0),
                                                &row(Control::ButtonAudio, 1), &row(Control::ButtonAudioF, 1),
                                                &row(Control::ButtonAudio, 2)};
    skins::Button* previous = nullptr;
    for (const ButtonRow* r : order) {
        skins::Button* b = d.button(r->control, r->index, r->index > 0);
        d.dress(b, *r);
        if (previous == nullptr)
            d.place(b, *r);
        else
            SkinDresser::placeRightOf(b, previous, AudioTop);
        if (b != nullptr)
            previous = b;
    }
    if (skins::Button* fastForward = c.buttonAudioF.at(1))
        fastForward->show();
    for (int i = 0; i < c.buttonAudio.count(); ++i)
        if (skins::Button* b = c.buttonAudio.at(i))
            b->show();

    dressAudioSlider(s);
    if (d.large()) {
        for (ControlArray<skins::Button>* array : {&c.buttonAudio, &c.buttonAudioF})
            for (int i = 0; i < array->count(); ++i)
                if (skins::Button* b = array->at(i))
                    b->move(b->x(), b->y() + LargeAudioDrop);
        c.hScrollAudio->move(585, 565 + LargeAudioDrop);
    }
}

// The unit navigator from `UnitNavigatorPos`, each button right of the one before.
void unitNavigator(const SkinContext& s) {
    SkinDresser& d = s.dresser;
    skins::Button* first = d.apply(row(Control::ButtonUnitnavigator, 0));
    skins::Button* previous = first;
    for (int i = 1; i <= 2; ++i) {
        skins::Button* b = d.button(Control::ButtonUnitnavigator, i, true);
        d.dress(b, row(Control::ButtonUnitnavigator, i));
        if (first != nullptr)
            SkinDresser::placeRightOf(b, previous, first->y());
        if (b != nullptr) {
            b->show();
            previous = b;
        }
    }
}

// The vertical volume bar, loud at the top (its value is 32767 less the volume), and the level
// picture beside it (hidden in the partner-brand style).
void volumeBar(const SkinContext& s, bool partnerBrand) {
    skins::NewVScrollBar* volume = s.controls.volume;
    const int layout = s.dresser.largeScreen();
    moveForLayout(s.controls.pictureVolumeEffect, layout, {750, 235}, {976, 338});
    if (partnerBrand) {
        volume->hide();
        moveForLayout(volume, layout, {764, 240}, {992, 265});
        s.controls.pictureVolumeEffect->hide();
        return;
    }
    s.dresser.dressScrollBar(volume, volumePictures(s.dresser.large()));
    if (s.dresser.large() && !volume->picture().isNull())
        volume->resize(volume->width(), volume->picture().height());
    moveForLayout(volume, layout, {764, 240}, {992, 265});
    // The bar shows the learner's volume; setting it up (its range, its start at the top on the
    // way) sets none.
    const QSignalBlocker settingUp(volume);
    volume->setMax(32767);
    volume->init();
    volume->setValue(32767 - s.waveOutVolume);
    volume->show();
}

}  // namespace

void setPicturesToControls(const SkinContext& s, bool partnerBrand) {
    const core::EditionSetup& e = core::appState().edition;
    PageWindowControls& c = s.controls;
    SkinDresser& d = s.dresser;

    dressBackground(s);
    const ButtonRow& translate = row(Control::ButtonTranslate);
    d.dressPictures(c.buttonTranslate, translate);
    hoverHelpSwitch(s, partnerBrand);
    d.place(c.buttonTranslate, translate);
    d.setToolTip(c.buttonTranslate, translate);
    c.buttonTranslate->setVisible(e.translateButtonPos.x > 0);

    // Elements 1 and 2 belong to the window's design in every skin: loaded here when missing.
    for (int i = 0; i <= 2; ++i)
        if (skins::Button* b = d.apply(row(Control::ButtonControl, i), true); b != nullptr && i > 0)
            b->show();

    const core::EditionBehaviour& edition = core::currentEditionBehaviour();
    const bool secondLevel = !partnerBrand && edition.secondLevelTabTemplate;
    d.dressPictures(c.cmdTab.at(0), secondLevel ? tabTemplateSorbenne200() : row(Control::CmdTab));
    skins::Button* pageTemplate = c.cmdPageNumber.at(0);
    if (edition.pageNumberTemplateLeft && pageTemplate != nullptr)
        pageTemplate->move(*edition.pageNumberTemplateLeft, pageTemplate->y());
    d.dressPictures(pageTemplate, row(Control::CmdPageNumber));

    d.dressScrollBar(c.vScroll1, vScroll1Pictures(d.large()));
    d.dressScrollBar(c.hScroll1, hScroll1Pictures(d.large()));
    if (d.large() && !c.vScroll1->picture().isNull())
        c.vScroll1->resize(c.vScroll1->picture().size());
    moveForLayout(c.vScroll1, d.largeScreen(), {723, 104}, {945, 104});
    moveForLayout(c.hScroll1, d.largeScreen(), {41, 518}, {41, 668});

    const ButtonRow& checkAnswers = row(Control::CheckCorrectAnswer);
    d.dressPictures(c.checkCorrectAnswer, checkAnswers);
    d.place(c.checkCorrectAnswer, checkAnswers);

    toolRowAndPrint(s, partnerBrand);
    audioBar(s);
    unitNavigator(s);
    volumeBar(s, partnerBrand);
    d.setToolTip(c.checkCorrectAnswer, checkAnswers);

    if (skins::Button* dictionary = c.buttonControl.at(2)) {
        if (hidesDictionaryButton(e.productId, partnerBrand))
            dictionary->hide();
        if (!partnerBrand && edition.keepsDictionaryButton)
            dictionary->show();
    }

    if (edition.partnerLogoShown) {
        // The partner's logo film has no file to open: only its frame's colour is set.
        c.pictureLogo->setBackColor(QColor(100, 126, 162));
        d.apply(row(Control::ButtonLinkKelvaro));
    }
    if (core::isPartnerBrandPack()) {
        c.buttonTranslate->hide();
        for (int i = 0; i <= 2; ++i)
            hide(c.buttonUnitnavigator.at(i));
    }
}

}  // namespace player::skin
