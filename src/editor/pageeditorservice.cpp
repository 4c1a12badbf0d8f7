#include "editor/pageeditorservice.h"

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "editor/dialogs/neighbourdialogs.h"
#include "editor/dialogs/objectdialogs.h"
#include "editor/editobject.h"
#include "editor/logging.h"
#include "editor/objectcreator.h"
#include "editor/objectmoves.h"
#include "editor/objectpointer.h"
#include "editor/toolpalettes.h"
#include "editor/voiceplacement.h"
#include "player/actions/pressstate.h"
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
    // The duplicate at a point comes with the editor keys; meanwhile the stand-in answers.
    hooks.addNewObjectHorizental = [this](int, int, bool) { services_.later.copyandPasteControl(); };
    pointer_ = std::make_unique<ObjectPointer>(state_, *creator_, std::move(hooks));
    palettes_ = std::make_unique<ToolPalettes>(state_, services_.messages);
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
    editObject_ = std::make_unique<EditObject>(EditObjectServices{
        services_.messages, *services_.objectDialogs, *services_.speechDialogs, *services_.movieDialogs, {}});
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

bool PageEditorService::pageKeyEvent(const contracts::PageKeyEvent&) {
    return false;
}

void PageEditorService::paintOverlay(QPainter&) {
}

void PageEditorService::copyandPasteControl() {
    services_.later.copyandPasteControl();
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
    buttonToolsClick(index);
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
