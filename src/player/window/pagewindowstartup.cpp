/*
 * Brings the page window from its bare design to a window ready for a book, adapting it to the
 * edition, the layout and design mode. formLoad() runs the steps in a fixed order: controls are
 * adjusted and sized, the picture index or the author's folder is read, the skin is applied, the
 * first page is opened, and only then are controls hidden by mode and the window placed and shown.
 * The steps share the controls, the page context and the application state. The context's
 * pageWindowPrepared flag, set at the end of the first placing, tells the first load from later
 * ones.
 */
#include "player/window/pagewindowstartup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "contracts/startpage.h"
#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "core/text/pathtext.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "desktop/windows/programcaption.h"
#include "platform/files/winpath.h"
#include "platform/winlib/resourcelibrary.h"
#include "player/audio/pageaudio.h"
#include "player/display/pageloader.h"
#include "player/display/pagesurface.h"
#include "player/navigation/booknavigator.h"
#include "player/navigation/unitnavigation.h"
#include "player/pagecontext.h"
#include "player/skins/pagewindowskin.h"
#include "player/window/authorlayout.h"
#include "player/window/helplibrary.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/windows/formroutines.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

// A reference to the one shared state, so a change made through it, such as the separator added in
// adjustControls(), is seen by the rest of the program.
core::AppState& state() {
    return core::appState();
}

bool designMode() {
    return state().modes.designMode;
}

// Changes a copy of the widget's present font, so that size, weight and the rest stay as they
// were.
void setFontName(QWidget* widget, const QString& family) {
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

// The size has to be above zero, as Qt requires; adjustControls() therefore skips the call for a
// size of 0.
void setFontSize(QWidget* widget, int points) {
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// Accepts null, so callers can pass array elements that a style may not have loaded.
void hide(skins::Button* button) {
    if (button != nullptr)
        button->hide();
}

// The unit number box of the product-line layouts.
void placeUnitNumberBox(QLineEdit* box) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    box->setFont(font);
    box->setGeometry(940, 97, 34, 14);
    // The box is only 14 pixels high: a thin border in place of the toolkit's frame and its
    // margins leaves the small digits their whole height, centred.
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid #767676; padding: 0px; background: white; }"));
    box->show();
}

}  // namespace

// In design mode the picture index is not read and context.pictureIndex stays as it is; the button
// for deleting extra controls appears instead.
void loadglobalindex(PageWindowControls& controls, PageContext& context, const PageLoader& loader) {
    if (designMode()) {
        controls.cmdDelExtraControls->show();
        return;
    }
    controls.labelPos->hide();
    loader.loadPictureIndex(context.pictureIndex);
}

// Keep the order when adding a step. Hiding by mode comes after the skin, because a skin can show
// controls of its own, and placing the window comes after the last test of pageWindowPrepared,
// because it sets that flag.
void PageWindowStartup::formLoad() {
    PageWindowControls& c = p_.controls;
    PageContext& context = p_.context;
    loadSupportWindows();
    showAuthoringControls();
    keyboardOrder();
    adjustControls();
    largeLayout();
    loadIndexOrDesignFolder();
    applySkin();
    setDefaults();
    // The gap and the place of the first tab come before the first page, so that its tabs are
    // laid out with them.
    setButtonGap();
    // Only the first load opens a page here. A book without lesson parts gives an empty letter, so
    // that front() is not called on an empty list.
    if (!context.pageWindowPrepared) {
        const core::AppState& s = state();
        const QString letter = s.book.lessonParts.empty() ? QString() : s.book.lessonParts.front().letter;
        p_.navigator.setCurrentUnitLessonPartAndPage(
            s.edition.bookCode + s.book.unitCode + letter +
                padNumber(s.book.currentLessonPart, s.book.pageDigits),
            0, 0, true);
    }
    hideByMode();
    showBookmarkControls();
    desktop::setProgramCaption(p_.window);
    // A missing "Help.dll" leaves the handle empty and the hover-help pictures blank.
    context.helpLibraryHandle = openHelpLibrary(p_.paths);
    p_.audio.startFollowingSound();
    if (designMode()) {
        c.command2->show();
        placeAuthorControls(c);
    }
    // The window gets its size and place before it is shown, so it does not jump on screen.
    placeWindow();
    p_.window.show();
    p_.window.raise();
    // The book selection goes last, when the page window is already shown, so that there is no
    // moment without a window.
    p_.startPage.unloadFormSelectBook();
}

void PageWindowStartup::loadSupportWindows() {
    p_.startPage.loadFormPopUp();
    p_.audio.loadSupportWindows();
}

void PageWindowStartup::showAuthoringControls() {
    PageWindowControls& c = p_.controls;
    if (designMode()) {
        c.command2->show();
        c.cmdSave->show();
        c.cmdControlProps->show();
    }
    // An edition without a value keeps the panel at its design height on the window; only y
    // changes, x stays.
    if (const std::optional<int> top = core::currentEditionBehaviour().picture1Top)
        c.picture1->move(c.picture1->x(), *top);
    // Not a column of the edition table: edition 22's own window, whose Persian controls and
    // typed page-number box (at a place no other window has) make one layout, not a choice.
    if (state().edition.editionId == 22) {
        setFontName(c.textBox, QStringLiteral("B Zar"));
        setFontName(c.cmdPageNumber.at(0), QStringLiteral("B Zar"));
        c.textPageNumber->setGeometry(441, 722, 42, 24);
        c.textPageNumber->show();
        // Drops a page number left from an earlier load of the window.
        c.textPageNumber->clear();
        c.textPageNumber->setStyleSheet(QStringLiteral("background: white;"));
        c.comboPageNumber->show();
        setFontName(c.cmdTab.at(0), QStringLiteral("B Zar"));
    }
    if (designMode())
        c.cmdDelCavFile->show();
}

// Takes the Tab key away from the widgets the window holds at this moment and then gives it back
// to the answer box alone, so Tab does not wander over the tool buttons. The answer box must come
// after the loop, which would strip it as well.
void PageWindowStartup::keyboardOrder() {
    for (QWidget* widget : p_.window.findChildren<QWidget*>()) {
        const Qt::FocusPolicy policy = widget->focusPolicy();
        if ((policy & Qt::TabFocus) == 0)
            continue;
        // Clicking still gives focus where it did before: StrongFocus (Tab and click) becomes
        // ClickFocus, while a widget with TabFocus alone ends with NoFocus.
        widget->setFocusPolicy((policy & Qt::ClickFocus) != 0 ? Qt::ClickFocus : Qt::NoFocus);
    }
    p_.controls.textBox->setFocusPolicy(Qt::StrongFocus);
}

void PageWindowStartup::adjustControls() {
    PageWindowControls& c = p_.controls;
    core::AppState& s = state();
    core::addTrailingSeparator(s.paths.programFolder);
    const core::EditionBehaviour& edition = core::currentEditionBehaviour();
    // Tests whether the edition has a value, not whether it is zero: an offset of 0 is still
    // applied.
    if (edition.tabCaptionOffsetY)
        c.cmdTab.at(0)->setCaptionOffsetY(*edition.tabCaptionOffsetY);
    if (edition.partnerLogoShown)
        c.pictureLogo->show();
    if (edition.whiteLogoStrip) {
        c.pictureLogo->setBackColor(Qt::white);
        c.pictureLogo->setGeometry(10, 200, 20, 200);
    }
    c.labelMeaning->setStyleSheet(QStringLiteral("background: black; color: white;"));
    QFont meaningFont(QStringLiteral("deh_iran"));
    meaningFont.setPointSize(12);
    meaningFont.setBold(true);
    c.labelMeaning->setFont(meaningFont);
    if (!designMode())
        c.labelMeaning2->hide();
    // A size of 0 means that the edition keeps the tab's own font size.
    if (edition.tabFontSize != 0)
        setFontSize(c.cmdTab.at(0), edition.tabFontSize);
    switch (s.edition.productId) {
        case 8:
        case 52:
        case 53:
        case 54: {
            skins::Button* page = c.cmdPageNumber.at(0);
            // Moves the first page button to x = 300 and 6 pixels up, from the design's y of 74 to
            // 68.
            page->move(300, page->y() - 6);
            break;
        }
        default: break;
    }
    // This surface measures the meaning texts, so it needs the very font of the label that shows
    // them. The line has to follow the setting of that font, or the measured widths would not fit.
    c.pictureProccess->setFont(c.labelMeaning->font());
}

// The controls are built with the measures of the small layout, so there is nothing to do for an
// edition without the large screen.
void PageWindowStartup::largeLayout() {
    if (state().edition.largeScreen != 1)
        return;
    PageWindowControls& c = p_.controls;
    p_.window.resize(PageWindowControls::LargeWindow);
    // Uses the width just set by resize(): (1024 - 100) / 2 puts the 100 pixel wide caption at x =
    // 462.
    c.label1->move((p_.window.width() - c.label1->width()) / 2, c.label1->y());
    c.pictureMain->resize(PageWindowControls::LargePage);
    if (state().edition.flashButtons)
        c.shockwaveFlashTools->setGeometry(87, 703, 499, 53);
}

void PageWindowStartup::loadIndexOrDesignFolder() {
    PageWindowControls& c = p_.controls;
    const core::AppState& s = state();
    if (designMode()) {
        // The parts are joined as they are, so dataRoot has to end with a separator. The path is
        // in Windows form; resolvePath() turns it into one that QDir can open.
        const QString folder = s.paths.dataRoot + QStringLiteral("123.tzh\\") + s.edition.bookCode + u'\\';
        c.dir1->setText(folder);
        // Takes files only, no folders, sorted by name without regard to case. A folder that does
        // not exist gives an empty list.
        const QStringList files =
            QDir(platform::resolvePath(folder)).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        c.file1->clear();
        c.file1->addItems(files);
        // The same list in the same order as the box, so a row number of file1 is also an index
        // into designFiles.
        p_.context.designFiles = files;
    } else {
        c.textVscrollValue->hide();
    }
    loadglobalindex(c, p_.context, p_.loader);
}

// Chooses one of three dresses and leaves early for the first two: the partner brand with its
// flash areas, the default style, and otherwise the product line. The later part, with the unit
// number box and the dress-once rule, is therefore reached by product-line windows only.
void PageWindowStartup::applySkin() {
    PageWindowControls& c = p_.controls;
    const core::EditionSetup& e = state().edition;
    const auto dress = [this](PageWindowSkin::Style style) { p_.skin.dress(style, p_.controls); };
    if (core::isPartnerBrandPack() && e.flashButtons) {
        c.shockwaveFlashTools->setGeometry(87, 703, 499, 53);
        c.shockwaveFlashUnits->setGeometry(362, 56, 165, 40);
        c.shockwaveFlashShowAnswer->setGeometry(672, 58, 137, 35);
        c.shockwaveFlashTranslate->setGeometry(532, 56, 140, 40);
        c.cmdTabFlash.at(0)->setGeometry(8, 22, 80, 45);
        c.cmdPageNumberFlash.at(0)->setGeometry(130, 70, 28, 27);
        for (QWidget* area : std::initializer_list<QWidget*>{
                 c.shockwaveFlashTools, c.shockwaveFlashUnits, c.shockwaveFlashShowAnswer,
                 c.shockwaveFlashTranslate, c.cmdTabFlash.at(0), c.cmdPageNumber.at(0)})
            area->show();
        dress(PageWindowSkin::Style::PartnerBrand);
        return;
    }
    const core::EditionBehaviour& edition = core::currentEditionBehaviour();
    if (edition.pageWindowStyle == core::PageWindowStyle::Default) {
        dress(PageWindowSkin::Style::Default);
        hoverHelpSwitch(false);
        return;
    }
    // The order against dress() decides who has the last word on the box: placed before, it can
    // still be changed by the skin; placed after, it keeps the place and look given here.
    if (edition.unitNumberBox == core::UnitNumberBoxPlace::BeforeSkin)
        placeUnitNumberBox(c.textUnitNumber);
    // Skipped only when the edition dresses once and the window has been prepared already. On the
    // first load pageWindowPrepared is still false, so the skin is applied in any case.
    if (!edition.dressesSkinOnce || !p_.context.pageWindowPrepared)
        dress(PageWindowSkin::Style::ProductLine);
    // A window dressed once keeps its dress from book to book: the buttons are hidden again.
    if (edition.dressesSkinOnce && edition.hidesSendInfoAndProgress) {
        hide(c.buttonControl.at(4));
        hide(c.buttonControl.at(5));
    }
    if (edition.unitNumberBox == core::UnitNumberBoxPlace::AfterSkin)
        placeUnitNumberBox(c.textUnitNumber);
    if (edition.helpToggleOnLoad)
        hoverHelpSwitch(true);
}

// Shows the stored setting on the help buttons. The product line has one toggle, element 0, whose
// value is 1 while help is on. The default style has two options, element 0 for off and element 1
// for on, and also sets the context's option and the effect timer.
void PageWindowStartup::hoverHelpSwitch(bool productLine) {
    PageWindowControls& c = p_.controls;
    // "ShowHelp" True means the hover help is off.
    const bool helpOff = p_.settings.getProgramFlag(QStringLiteral("ShowHelp"));
    if (productLine) {
        if (skins::Button* toggle = c.buttonShowHelp.at(0)) {
            toggle->setValue(helpOff ? 0 : 1);
            // The toggle's state follows its look, so that its first click turns the help off.
            toggle->setIsButtonDown(!helpOff);
        }
        return;
    }
    if (helpOff) {
        if (skins::Button* off = c.buttonShowHelp.at(0))
            off->setValue(1);
        p_.context.helpSwitchOption = 0;
        c.timerEffectbutons->stop();
        return;
    }
    // Element 1 is not in the design, so it is loaded here when help is on. If that yields no
    // button, only the pressed look is missing; the option below is set all the same.
    if (skins::Button* on = loadButtonElement(c.buttonShowHelp, 1))
        on->setValue(1);
    p_.context.helpSwitchOption = 1;
    if (!core::currentEditionBehaviour().hoverHelpWithoutEffectTimer)
        c.timerEffectbutons->start();
}

void PageWindowStartup::setDefaults() {
    PageContext& context = p_.context;
    // The pressed button and selectedPageButton have to name the same page, so both are set to the
    // first one here.
    if (skins::Button* first = p_.controls.cmdPageNumber.at(0))
        first->setValue(1);
    context.selectedPageButton = 0;
    context.defaultPropValues.read(platform::resolvePath(coursedata::DefaultPropValues::filePath(p_.paths)));
    context.defaultFontSize = 8;
    context.defaultBackColor = 0;
    context.history.restart();
    context.document.setFileKinds(coursedata::DefaultPageFileKinds);
}

void PageWindowStartup::setButtonGap() {
    const core::EditionSetup& e = state().edition;
    const ButtonGapRule rule = buttonGapFor(e.bookCode, core::currentEditionBehaviour());
    p_.context.buttonGap = rule.gap;
    // Moves the tab sideways only; its y stays where the earlier steps put it.
    if (rule.moveTabToZero)
        p_.controls.cmdTab.at(0)->move(0, p_.controls.cmdTab.at(0)->y());
}

// Hides what the learner has no use for, after the skin has had its turn. The audio bar is hidden
// in both modes, and its scroll bar is disabled as well, so each load starts without a sound to
// control.
void PageWindowStartup::hideByMode() {
    PageWindowControls& c = p_.controls;
    if (!designMode()) {
        c.cmdPrev->hide();
        c.cmdNext->hide();
        c.picture1->hide();
        c.checkReadonly->hide();
    }
    c.hScrollAudio->setEnabled(false);
    c.hScrollAudio->hide();
    // The loops name elements beyond the design's element 0, which exist only if they have been
    // loaded; hide() ignores a null one.
    for (int i = 0; i <= 2; ++i)
        hide(c.buttonAudio.at(i));
    for (int i = 0; i <= 1; ++i)
        hide(c.buttonAudioF.at(i));
    c.text1->setVisible(designMode());
    // Without a unit there is nothing to step through, so the first tab and the unit buttons go.
    if (state().book.unitCount < 1) {
        hide(c.cmdTab.at(0));
        for (int i = 0; i <= 2; ++i)
            hide(c.buttonUnitnavigator.at(i));
    }
}

// An edition that names no bookmark file keeps no bookmarks: there the mark would never show and
// the name box would take a name and store nothing, so neither control is offered.
void PageWindowStartup::showBookmarkControls() {
    const bool kept = p_.bookmarks != nullptr && p_.bookmarks->isKept();
    p_.controls.imageTag->setVisible(kept);
    p_.controls.cmdShowTags->setVisible(kept);
    // Only the product-line editions have unit films for the movie game.
    p_.controls.cmdMovieGame->setVisible(core::isRelvanoEdition());
}

void PageWindowStartup::placeWindow() {
    skins::PictureWidget& window = p_.window;
    PageWindowControls& c = p_.controls;
    // A background picture overrides the size chosen in largeLayout(); without one that size
    // stays.
    if (!window.picture().isNull())
        window.resize(window.picture().size());
    const bool blackBackOff = p_.settings.getProgramFlag(QStringLiteral("OptionBlackBack"));
    // A window loaded again keeps its size and place; only the first tab is put at the left edge
    // or in line with the background, as the option asks.
    if (p_.context.pageWindowPrepared) {
        skins::Button* tab = c.cmdTab.at(0);
        tab->move(blackBackOff ? 0 : c.pictureBackground->x(), tab->y());
        return;
    }
    // The window keeps the size of its layout: the window manager cannot shrink it until its
    // close button, tools or bottom bar are out of reach (on a smaller screen, what the screen
    // holds).
    window.setMinimumSize(0, 0);
    if (blackBackOff)
        skins::sizeFormToPicture(window);
    else
        skins::fitFormToScreen(window);
    // boundedTo() takes the smaller value of each dimension: a 1024 x 768 window on a screen with
    // 1024 x 728 free gets a minimum of 1024 x 728. Without a screen the minimum stays at zero.
    if (const QScreen* screen = window.screen())
        window.setMinimumSize(window.size().boundedTo(screen->availableGeometry().size()));
    // Set last, since formLoad() and applySkin() read it earlier in the same load to recognise the
    // first one.
    p_.context.pageWindowPrepared = true;
}

}  // namespace player
