/*
 * Brings the window's tabs, page buttons and indicators into line with the book navigator. Each
 * sync() compares the navigator's two generation numbers with those last shown and rebuilds a row
 * only when its number differs; pressed states, captions and enabled states are updated on every
 * call. Clicks and hovers leave as signals carrying the element's index, and nothing here changes
 * the navigator. In editions with flash buttons, picture elements are shown in place of the skin
 * buttons, which are still built but hidden.
 */
#include "player/window/navigationbar.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "core/state/appstate.h"
#include "player/navigation/booknavigator.h"
#include "player/pagecontext.h"
#include "player/skins/programbitmaps.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

// Writes the value only when it differs, so a sync without changes does not touch the buttons; an
// empty slot is ignored.
void setPressed(skins::Button* button, bool pressed) {
    if (button == nullptr)
        return;
    const qint16 value = pressed ? 1 : 0;
    if (button->value() != value)
        button->setValue(value);
}

// The picture counterpart of loadButtonElement(): index 0 or a loaded element comes back as it is,
// and a new copy starts hidden at the template's place.
skins::PictureWidget* loadFlashElement(ControlArray<skins::PictureWidget>& array, int index) {
    if (skins::PictureWidget* existing = array.at(index))
        return existing;
    skins::PictureWidget* model = array.at(0);
    if (model == nullptr)
        return nullptr;
    auto* element = new skins::PictureWidget(model->parentWidget());
    element->setObjectName(model->objectName());
    element->setGeometry(model->geometry());
    element->setPicture(model->picture());
    element->hide();
    array.set(index, element);
    return element;
}

}  // namespace

// The templates are never unloaded, so they are connected once, here. The rebuilds connect only
// the further elements they create; connecting element 0 there too would emit its signal once more
// after every rebuild.
NavigationBar::NavigationBar(PageWindowControls& controls, const BookNavigator& navigator,
                             const PageContext& context, QObject* parent)
    : QObject(parent), controls_(controls), navigator_(navigator), context_(context) {
    if (skins::Button* tab = controls_.cmdTab.at(0))
        connect(tab, &skins::Button::click, this, [this] { emit tabClicked(0); });
    if (skins::Button* page = controls_.cmdPageNumber.at(0)) {
        connect(page, &skins::Button::click, this, [this] { emit pageClicked(0); });
        connect(page, &skins::Button::mouseMove, this, [this] { emit pageHovered(0); });
    }
}

// Makes the next sync() rebuild both rows. The unit number and bookmark state last shown are kept.
void NavigationBar::forgetElements() {
    tabsGeneration_ = -1;
    pagesGeneration_ = -1;
}

void NavigationBar::sync() {
    if (tabsGeneration_ != navigator_.tabsGeneration()) {
        rebuildTabs();
        tabsGeneration_ = navigator_.tabsGeneration();
    }
    if (pagesGeneration_ != navigator_.pageButtonsGeneration()) {
        rebuildPageButtons();
        pagesGeneration_ = navigator_.pageButtonsGeneration();
    }
    // Has to follow the rebuilds, which release the first tab and bring in new or parked buttons
    // whose pressed state may not fit the selection.
    showPressed();

    controls_.label1->setText(navigator_.unitCaption());
    controls_.label1->raise();
    // The box is written only when the navigator's text differs from the one last written here, so
    // what is typed there meanwhile is not overwritten by each sync.
    if (navigator_.unitNumberText() && navigator_.unitNumberText() != unitNumberShown_) {
        unitNumberShown_ = navigator_.unitNumberText();
        controls_.textUnitNumber->setText(*unitNumberShown_);
    }

    const bool flash = core::appState().edition.flashButtons;
    controls_.checkCorrectAnswer->setVisible(navigator_.checkAnswersVisible());
    if (flash)
        controls_.shockwaveFlashShowAnswer->setVisible(navigator_.checkAnswersVisible());
    showBookmarkIcon();

    if (core::appState().edition.skinStyle == 1) {
        const BookNavigator::HistoryButtons& buttons = navigator_.historyButtons();
        if (skins::Button* forward = controls_.buttonNavigate.at(0))
            forward->setEnabled(buttons.forward);
        if (skins::Button* unitPage = controls_.buttonNavigate.at(1))
            unitPage->setEnabled(buttons.unitPage);
        if (skins::Button* back = controls_.buttonNavigate.at(2))
            back->setEnabled(buttons.back);
    }
}

void NavigationBar::rebuildTabs() {
    const core::EditionSetup& edition = core::appState().edition;
    const bool flash = edition.flashButtons;
    // Tabs are discarded, not parked: the further ones are new after each rebuild and can be
    // connected below without doubling a connection.
    controls_.cmdTab.unloadFrom(1);
    if (flash)
        controls_.cmdTabFlash.unloadFrom(1);
    skins::Button* first = controls_.cmdTab.at(0);
    if (first == nullptr)
        return;
    // With no tabs the loop does not run, and the template stays hidden with the caption set at
    // the end.
    first->hide();
    setPressed(first, false);

    const auto& tabs = navigator_.tabs();
    // Zero stands for a single row.
    const int perRow = edition.tabsInTwoRows ? edition.tabsPerRow : 0;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        skins::Button* tab = i == 0 ? first : loadButtonElement(controls_.cmdTab, i);
        if (tab == nullptr)
            continue;
        if (i > 0) {
            skins::Button* previous = controls_.cmdTab.at(i - 1);
            // With tabs 80 wide, a gap of 2 and the first at x = 10, tabs 1 and 2 stand at 92 and
            // 174. If `perRow` is 3, tab 3 returns to x = 10 one tab height lower, and tab 4
            // follows at 92 in that row. Later tabs stay in the second row, as the return happens
            // only at `i == perRow`.
            int left = previous->x() + tab->width() + context_.buttonGap;
            int top = first->y();
            if (perRow > 0 && i == perRow)
                left = first->x();
            if (perRow > 0 && i >= perRow)
                top = first->y() + first->height();
            tab->move(left, top);
            connect(tab, &skins::Button::click, this, [this, i] { emit tabClicked(i); });
        }
        tab->setCaption(tabs[i].caption);
        tab->setToolTip(QString());
        tab->setVisible(!flash);
        tab->refresh();
        if (flash && i > 0) {
            skins::PictureWidget* previous = controls_.cmdTabFlash.at(i - 1);
            if (skins::PictureWidget* element = loadFlashElement(controls_.cmdTabFlash, i);
                element && previous) {
                element->move(previous->x() + previous->width() + context_.buttonGap, previous->y());
                element->show();
            }
        }
    }
    if (tabs.empty())
        first->setCaption(navigator_.templateTab().caption);
    first->refresh();
}

void NavigationBar::rebuildPageButtons() {
    const bool flash = core::appState().edition.flashButtons;
    const bool design = core::appState().modes.designMode;
    const auto& pages = navigator_.pageButtons();
    const int count = static_cast<int>(pages.size());
    // The buttons the new lesson part has as well stay where they are: a page turn repaints
    // only the buttons whose caption or place changes, not the whole bar. Those it lacks are
    // parked, for a later part with more pages.
    controls_.cmdPageNumber.parkFrom(std::max(count, 1));
    if (flash)
        controls_.cmdPageNumberFlash.unloadFrom(std::max(count, 1));
    skins::Button* first = controls_.cmdPageNumber.at(0);
    if (first == nullptr)
        return;
    // Parking spares element 0, so an empty part has to hide it here.
    if (pages.empty())
        first->hide();

    const int gap = design ? 5 : context_.buttonGap;
    for (int b = 0; b < count; ++b) {
        skins::Button* page = b == 0 ? first : controls_.cmdPageNumber.at(b);
        if (page == nullptr)
            page = controls_.cmdPageNumber.unpark(b);
        // Only a newly built button needs connecting. One in use or taken back from parking still
        // has its connections, and a second set would report each click twice.
        const bool built = page == nullptr;
        if (built)
            page = loadButtonElement(controls_.cmdPageNumber, b);
        if (page == nullptr)
            continue;
        if (b > 0) {
            skins::Button* previous = controls_.cmdPageNumber.at(b - 1);
            // Each place follows from the button before it, so the loop must run from left to
            // right: with the first at x = 100, widths of 30 and a gap of 5, the next stand at 135
            // and 170.
            page->move(previous->x() + previous->width() + gap, previous->y());
            if (built) {
                connect(page, &skins::Button::click, this, [this, b] { emit pageClicked(b); });
                connect(page, &skins::Button::mouseMove, this, [this, b] { emit pageHovered(b); });
            }
        }
        page->setToolTip(pages[b].toolTip);
        // A new copy carries the template's caption, so an equal caption does not show that it has
        // been refreshed.
        if (built || page->caption() != pages[b].caption) {
            page->setCaption(pages[b].caption);
            page->refresh();
        }
        page->setVisible(!flash);
        if (flash) {
            skins::PictureWidget* element = loadFlashElement(controls_.cmdPageNumberFlash, b);
            // For `b` = 0 this asks for index -1, which gives nullptr, and the first element keeps
            // its place.
            skins::PictureWidget* previous = controls_.cmdPageNumberFlash.at(b - 1);
            if (element != nullptr && b > 0 && previous != nullptr)
                element->move(previous->x() + previous->width() + context_.buttonGap, previous->y());
            if (element != nullptr)
                element->show();
        }
    }
    // This class fills the list only during a rebuild, so after a switch to design mode it needs
    // forgetElements() or a new generation before sync() fills it.
    if (design) {
        controls_.comboPageNumber->clear();
        controls_.comboPageNumber->addItems(navigator_.comboPageNumbers());
    }
}

// The selection must also lie within the navigator's list: with no tabs the template still
// occupies slot 0, and a selected index of 0 must not press it.
void NavigationBar::showPressed() {
    for (int i = 0; i < controls_.cmdTab.count(); ++i)
        setPressed(controls_.cmdTab.at(i),
                   i == context_.selectedTab && i < static_cast<int>(navigator_.tabs().size()));
    for (int b = 0; b < controls_.cmdPageNumber.count(); ++b)
        setPressed(controls_.cmdPageNumber.at(b),
                   b == context_.selectedPageButton && b < static_cast<int>(navigator_.pageButtons().size()));
}

void NavigationBar::showBookmarkIcon() {
    const bool marked = navigator_.bookmarked();
    // Set on every call, ahead of the early return that spares loading the same icon again.
    controls_.imageTag->setProperty("bookmarked", marked);
    if (bookmarkShown_ == marked)
        return;
    // The marks are the program's own icons.
    const QImage icon = programIcon(marked ? QStringLiteral("AttachOk.gif") : QStringLiteral("Attach.gif"));
    // An icon that cannot be loaded leaves the one shown.
    if (!icon.isNull())
        controls_.imageTag->setPixmap(QPixmap::fromImage(icon));
    // Recorded even if the icon failed to load, so the next attempt comes only when the bookmark
    // state changes.
    bookmarkShown_ = marked;
}

}  // namespace player
