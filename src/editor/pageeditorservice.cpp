#include "editor/pageeditorservice.h"

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "editor/checks/authorchecks.h"
#include "editor/dialogs/neighbourdialogs.h"
#include "editor/dialogs/objectdialogs.h"
#include "editor/editobject.h"
#include "editor/logging.h"
#include "editor/objectcreator.h"
#include "editor/objectmoves.h"
#include "editor/objectpointer.h"
#include "editor/pagetools/authortools.h"
#include "editor/toolpalettes.h"
#include "editor/voiceplacement.h"
#include "player/actions/pressstate.h"
#include "player/audio/pageaudio.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/windows/picturewidget.h"

namespace editor {

PageEditorService::PageEditorService(PageEditorServices services) : services_(std::move(services)) {
    creator_ = std::make_unique<ObjectCreator>(
        state_, CreatorServices{services_.paths, services_.messages, services_.newObjectDialogs});
    PointerHooks hooks;
    hooks.getMessageText = services_.getMessageText;
    hooks.showMessage = [this](const core::MessageFormRequest& request) {
        services_.messages.showMessageForm(request);
    };
    hooks.duplicateAtPoint = [this](int x, int y, bool inColumn) {
        addNewObject(DuplicateWay::Horizontal, x, y, inColumn);
    };
    hooks.refreshProperties = [this](int areaIndex) { authorTools_->refreshProperties(areaIndex); };
    pointer_ = std::make_unique<ObjectPointer>(state_, *creator_, std::move(hooks));
    palettes_ = std::make_unique<ToolPalettes>(state_, services_.messages);
    checks_ = std::make_unique<AuthorChecks>(services_.messages, services_.spellingFiles);
    if (services_.objectDialogs == nullptr) {
        ownDialogs_ = std::make_unique<EditorObjectDialogs>(services_.messages, services_.voice);
        services_.objectDialogs = ownDialogs_.get();
    }
    if (services_.speechDialogs == nullptr) {
        interimSpeech_ = std::make_unique<InterimSpeechDialogs>(services_.messages);
        services_.speechDialogs = interimSpeech_.get();
    }
    if (services_.movieDialogs == nullptr) {
        interimMovies_ = std::make_unique<InterimMovieDialogs>(services_.messages);
        services_.movieDialogs = interimMovies_.get();
    }
    authorTools_ = std::make_unique<AuthorTools>(AuthorToolsServices{
        services_.paths, services_.messages, services_.commonDialogs,
        [this](int areaIndex) { deleteSelectBox(areaIndex); },
        [this](int index, int x, int y, int shift) { return editObject(index, x, y, shift); }});
    editObject_ = std::make_unique<EditObject>(EditObjectServices{
        services_.messages, *services_.objectDialogs, *services_.speechDialogs, *services_.movieDialogs,
        [this](int rolePlayIndex) { authorTools_->sortDialogs(rolePlayIndex); },
        [this](int areaIndex) { authorTools_->showSelectAreaProperties(areaIndex); },
        [this] { authorTools_->showObjectProperties(); }});
}

PageEditorService::~PageEditorService() = default;

// --- contracts::PageEditor

void PageEditorService::attachPageWindow(contracts::PageEditorHost*) {
}

void PageEditorService::designModeChanged(bool on) {
    if (site_ != nullptr)
        site_->controls().picture1->setVisible(on);
}

// The page's gestures reach the editor through the page window's one pointer.
bool PageEditorService::pagePointerEvent(const contracts::PagePointerEvent&) {
    return false;
}

// The editor's keys in design mode (the room offers none outside it): Ctrl+S saves, F1 to F4 choose
// the speaker, F8, F9 and F10 duplicate the last object. F4 only sets the speaker here: the page
// stays open.
bool PageEditorService::pageKeyEvent(const contracts::PageKeyEvent& event) {
    constexpr int KeyF1 = 112, KeyF4 = 115, KeyF8 = 119, KeyF9 = 120, KeyF10 = 121, KeyS = 83;
    if (site_ == nullptr || event.release)
        return false;
    const int key = event.keyCode;
    if (event.shift == shift::CtrlAlone && key == KeyS) {
        authorTools_->cmdSaveClick();
        return true;
    }
    if (key >= KeyF1 && key <= KeyF4) {
        const int role = key - KeyF1 + 1;
        site_->audio().setSelectedRole(role);
        services_.messages.msgBox(QStringLiteral("Character ID Set To :") + QString::number(role), 0,
                                  QString());
        return true;
    }
    switch (key) {
        case KeyF8: addNewObject(DuplicateWay::Vertical, 0, 0, false); return true;
        case KeyF9: addNewObject(DuplicateWay::Horizontal, 0, 0, false); return true;
        case KeyF10: addNewObject(DuplicateWay::HorizontalLeft, 0, 0, false); return true;
        default: return false;
    }
}

int PageEditorService::selectedRole() const {
    return site_ != nullptr ? site_->audio().selectedRole() : 0;
}

void PageEditorService::addNewObject(DuplicateWay way, int x, int y, bool inColumn) {
    if (site_ == nullptr)
        return;
    player::PageContext& context = site_->context();
    DuplicatePlace place;
    place.inColumn = inColumn;
    if (x >= 1 && y >= 1)
        place.point = QPoint(x + site_->hScroll().value, y + site_->vScroll().value);
    const coursedata::PageObjectList copies = duplicateLast(context.document.objects(), way, place);
    for (const coursedata::PageObject& copy : copies)
        context.document.appendObject(copy);
    if (!copies.empty())
        site_->repaint();
}

void PageEditorService::paintOverlay(QPainter&) {
}

void PageEditorService::copyandPasteControl() {
    if (site_ == nullptr)
        return;
    site_->context().document.appendObject(copyBelow(site_->context().currentObject));
    site_->repaint();
}

int PageEditorService::editObject(int index, int x, int y, int shift) {
    return site_ != nullptr ? editObject_->editObject(*site_, index, x, y, shift) : 0;
}

// --- player::PageEditorLink

void PageEditorService::attachSite(player::PageEditorSite* site) {
    site_ = site;
    // A page window starts with no tool armed and no drag; the Shift mask of its last move goes.
    state_.tool = ToolState();
    state_.pointer = PointerState();
    palettes_->attach(site);
    checks_->attach(site);
    authorTools_->attach(site);
}

bool PageEditorService::pressOnGrip(int button, int shift, int x, int y) {
    return site_ != nullptr && pointer_->pressOnGrip(*site_, button, shift, x, y);
}

void PageEditorService::refuseToolOnObject() {
    if (site_ != nullptr)
        pointer_->refuseToolOnObject(*site_);
}

void PageEditorService::pressAfterSearch(int button, int shift, int x, int y, bool flagMediaPlayer) {
    if (site_ != nullptr)
        pointer_->pressAfterSearch(*site_, button, shift, x, y, flagMediaPlayer);
}

void PageEditorService::move(int button, int shift, int x, int y) {
    if (site_ != nullptr)
        pointer_->move(*site_, button, shift, x, y);
}

void PageEditorService::release(int, int, int, int) {
    if (site_ != nullptr)
        pointer_->release(*site_);
}

void PageEditorService::buttonToolsClick(int index) {
    palettes_->buttonToolsClick(index);
}

void PageEditorService::cmdObjectClick(int index) {
    palettes_->cmdObjectClick(index);
}

void PageEditorService::deleteSelectBox(int currentId) {
    if (site_ == nullptr)
        return;
    player::PageContext& context = site_->context();
    if (context.currentObject.lock && context.document.contains(currentId))
        context.document.changeObject(currentId, [](coursedata::PageObject& o) { o.lock = true; });
    context.document.deleteLockedObjects();
    site_->repaint();
    site_->saveObjects2File();
}

void PageEditorService::placeToolByVoice(int index) {
    if (site_ == nullptr || index < 0 || index > 6)
        return;
    const coursedata::PageObjectList& objects = site_->context().document.objects();
    const QPoint at = freePointForVoicePlacement(
        site_->surfaceSize(), [&objects](int x, int y) { return checkPointInObjects(objects, x, y); });
    palettes_->buttonToolsClick(index);
    creator_->addObjectWithActiveTool(*site_, at.x(), at.y());
    if (index >= 3 && index <= 5) {
        // Shape, Box and Line: drawn out 100 by 100 pixels by a made-up drag.
        move(LeftButton, 1, at.x() + 100, at.y() + 100);
        release(LeftButton, 1, at.x() + 100, at.y() + 100);
        return;
    }
    if (index == 6) {
        // Record: the recorder opens for the new object.
        player::PressState& press = site_->press();
        press.currentObjectIndex = site_->context().document.count() - 1;
        editObject(press.currentObjectIndex, at.x() + 5, at.y() + 5, 0);
    }
    release(0, 0, 0, 0);
}

}  // namespace editor
