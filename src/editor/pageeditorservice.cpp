/*
 * Builds the editor's helpers, passes the page window's events on to them and keeps the selection
 * overlay in step. A window must be attached first; without one, pointer and key events are turned
 * down. Pointer events are turned into surface pixels, handed to ObjectPointer and followed by
 * followSelection(), which asks for a new overlay when the current object, its frame or the page
 * differs from what was noted. The pointer, the creator and the palettes share one EditorState, so
 * a tool armed in one is seen by the others.
 */
#include "editor/pageeditorservice.h"

#include "contracts/pageeditor.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "editor/checks/authorchecks.h"
#include "editor/dialogs/objectdialogs.h"
#include "editor/editobject.h"
#include "editor/logging.h"
#include "editor/objectcreator.h"
#include "editor/objectmoves.h"
#include "editor/objectpointer.h"
#include "editor/pagetools/authortools.h"
#include "editor/selectionoverlay.h"
#include "editor/toolpalettes.h"
#include "editor/voiceplacement.h"

namespace editor {

// The order of construction matters: the pointer takes the creator by reference, and EditObject
// takes the object dialogs by reference, so the fallback dialogs must exist before it. The
// callbacks capture this service and reach for authorTools_ and editObject_ only when called,
// which is why they may be set up before those two exist.
PageEditorService::PageEditorService(PageEditorServices services) : services_(std::move(services)) {
    creator_ = std::make_unique<ObjectCreator>(
        state_, CreatorServices{services_.paths, services_.messages, services_.newObjectDialogs,
                                services_.book, services_.soundLink, services_.ensureCourseDisc});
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
    // When no dialogs were passed in, the service owns a set of its own and points services_ at
    // it, so the code further down need not tell the two cases apart.
    if (services_.objectDialogs == nullptr) {
        ownDialogs_ = std::make_unique<EditorObjectDialogs>(EditorDialogServices{
            services_.messages, services_.dialogSettings, services_.soundLink, services_.voice});
        services_.objectDialogs = ownDialogs_.get();
    }
    authorTools_ = std::make_unique<AuthorTools>(
        AuthorToolsServices{services_.paths, services_.messages, services_.commonDialogs,
                            [this](int areaIndex) { deleteSelectBox(areaIndex); },
                            [this](int index, int x, int y, Qt::KeyboardModifiers modifiers) {
                                return editObject(index, x, y, modifiers);
                            }});
    editObject_ = std::make_unique<EditObject>(EditObjectServices{
        services_.messages, *services_.objectDialogs, services_.speechDialogs, services_.movieDialogs,
        [this](int rolePlayIndex) { authorTools_->sortDialogs(rolePlayIndex); },
        [this](int areaIndex) { authorTools_->showSelectAreaProperties(areaIndex); },
        [this] { authorTools_->showObjectProperties(); }});
}

// Defined here and not in the header, because the header only forward declares the helpers and
// unique_ptr needs their complete types to delete them.
PageEditorService::~PageEditorService() = default;

// --- contracts::PageEditor

void PageEditorService::attachPageWindow(const contracts::PageEditorHost* host) {
    // The host is not owned and must stay valid until another one, or null, is attached. Palettes,
    // checks and author tools keep up with it through their own attach(); the pointer and the
    // creator are given the host on each call.
    host_ = host;
    // The noted selection is emptied, so paintOverlay() draws nothing on the new window until a
    // gesture has made followSelection() note an object there.
    shown_ = ShownSelection();
    // A page window starts with no tool armed and no drag; the modifiers of its last move go.
    state_.tool = ToolState();
    state_.pointer = PointerState();
    palettes_->attach(host);
    checks_->attach(host);
    authorTools_->attach(host);
}

void PageEditorService::designModeChanged(bool on) {
    if (host_ != nullptr)
        host_->controls.showAuthorTools(on);
}

// The editor's points are pixels of the page surface.
bool PageEditorService::pagePointerEvent(const contracts::PagePointerEvent& event) {
    using Kind = contracts::PagePointerEvent::Kind;
    if (host_ == nullptr)
        return false;
    // Events carry page coordinates, so the scroll is taken off: page x 450 at scroll 200 becomes
    // surface x 250. The pointer steps add it again where they compare with objects.
    const int x = event.page.x() - host_->view.hScroll().value;
    const int y = event.page.y() - host_->view.vScroll().value;
    bool taken = true;
    switch (event.kind) {
        // Only a press reports whether it was taken, that is, whether it caught a grip. The other
        // steps handled here count as taken.
        case Kind::Press: taken = pointer_->pressOnGrip(*host_, x, y); break;
        case Kind::PressEnd:
            pointer_->pressAfterSearch(*host_, event.modes, event.button, event.modifiers, x, y,
                                       event.mediaPlayerTookSound);
            break;
        case Kind::Move: pointer_->move(*host_, event.modes, event.buttons, event.modifiers, x, y); break;
        case Kind::Release: pointer_->release(*host_, event.modes); break;
        case Kind::DoubleClick:
        // These two return at once, so they neither change the pointer's state nor update the
        // overlay.
        case Kind::ContextMenu: return false;
    }
    followSelection();
    return taken;
}

void PageEditorService::followSelection() {
    if (host_ == nullptr)
        return;
    const int index = host_->page.press().currentObjectIndex;
    // The page code is part of the comparison because another page may have an object with the
    // same index and the same frame.
    const ShownSelection now{index, objectFrame(host_->page.document(), index), host_->page.pageCode()};
    if (now == shown_)
        return;
    shown_ = now;
    host_->view.updateOverlay();
}

// The editor's keys in design mode (the room offers none outside it): Ctrl+S saves, F1 to F4 choose
// the speaker, F8, F9 and F10 duplicate the last object. F4 only sets the speaker here: the page
// stays open.
bool PageEditorService::pageKeyEvent(const contracts::PageKeyEvent& event) {
    // Key releases are turned down below, so one keystroke acts once and not a second time when
    // the key comes up.
    constexpr int KeyF1 = 112, KeyF4 = 115, KeyF8 = 119, KeyF9 = 120, KeyF10 = 121, KeyS = 83;
    if (host_ == nullptr || event.release)
        return false;
    const int key = event.keyCode;
    // Ctrl must be the only modifier here, while the function keys below work with any modifiers
    // held.
    if (event.modifiers == Qt::ControlModifier && key == KeyS) {
        authorTools_->cmdSaveClick();
        return true;
    }
    if (key >= KeyF1 && key <= KeyF4) {
        // F1 gives role 1 and F4 role 4: key 114 is 114 - 112 + 1 = 3.
        const int role = key - KeyF1 + 1;
        host_->sounds.setSelectedRole(role);
        services_.messages.msgBox(QStringLiteral("Character ID Set To :") + QString::number(role), 0,
                                  QString());
        return true;
    }
    switch (key) {
        // The zeros stand for no point, as addNewObject() uses a point only when both values are
        // at least 1.
        case KeyF8: addNewObject(DuplicateWay::Vertical, 0, 0, false); return true;
        case KeyF9: addNewObject(DuplicateWay::Horizontal, 0, 0, false); return true;
        case KeyF10: addNewObject(DuplicateWay::HorizontalLeft, 0, 0, false); return true;
        default: return false;
    }
}

int PageEditorService::selectedRole() const {
    return host_ != nullptr ? host_->sounds.selectedRole() : 0;
}

void PageEditorService::addNewObject(DuplicateWay way, int x, int y, bool inColumn) {
    if (host_ == nullptr)
        return;
    DuplicatePlace place;
    place.inColumn = inColumn;
    // The point comes in surface pixels and the copies need a page point, so the scroll is added.
    // Without a point, place.point keeps its default.
    if (x >= 1 && y >= 1)
        place.point = QPoint(x + host_->view.hScroll().value, y + host_->view.vScroll().value);
    // The copies are gathered in a list of their own before the first is appended, so the
    // document's list does not grow while it is being read.
    const coursedata::PageObjectList copies = duplicateLast(host_->page.document().objects(), way, place);
    for (const coursedata::PageObject& copy : copies)
        host_->page.document().appendObject(copy);
    if (!copies.empty())
        host_->view.repaint();
}

// The current object's frame and grips, once the pointer has made it current on this page.
void PageEditorService::paintOverlay(QPainter& painter) {
    if (host_ == nullptr)
        return;
    const coursedata::PageDocument& document = host_->page.document();
    const int index = host_->page.press().currentObjectIndex;
    // The frame is drawn only for the object and page that followSelection() noted last. After a
    // change of page, an index left over from the old page therefore draws no frame on the new
    // one.
    if (!document.contains(index) || shown_.index != index || shown_.pageCode != host_->page.pageCode())
        return;
    paintSelection(painter, document.at(index), objectFrame(document, index), host_->page.checkAnswersDown());
}

void PageEditorService::copyandPasteControl() {
    if (host_ == nullptr)
        return;
    // The copy goes to the end of the object list, so it is also the one that the next duplicate
    // key starts from.
    host_->page.document().appendObject(copyBelow(host_->page.currentObject()));
    host_->view.repaint();
}

int PageEditorService::editObject(int index, int x, int y, Qt::KeyboardModifiers modifiers) {
    return host_ != nullptr ? editObject_->editObject(*host_, index, x, y, modifiers) : 0;
}

void PageEditorService::authorButtonClicked(contracts::AuthorButton button) {
    using B = contracts::AuthorButton;
    switch (button) {
        case B::Save: authorTools_->cmdSaveClick(); break;
        case B::ControlProps: authorTools_->cmdControlPropsClick(); break;
        case B::DelExtraControls: authorTools_->cmdDelExtraControlsClick(); break;
        case B::ConvertTextToTextBox: authorTools_->cmdConvertTextToTextboxClick(); break;
        case B::ReadOnly: authorTools_->checkReadonlyClick(); break;
        case B::Info:
            // The objects' reading-order numbers come or go.
            if (host_ != nullptr)
                host_->view.repaint();
            break;
        case B::SpellCheck: checks_->cmdSpellClick(); break;
        case B::CheckLinkedScripts: checks_->cmdCheckLinkedScriptsClick(); break;
        case B::LinkedScriptGoftari: checks_->cmdLinkedScriptGoftariClick(); break;
    }
}

void PageEditorService::refuseToolOnObject() {
    if (host_ != nullptr)
        pointer_->refuseToolOnObject(*host_);
}

void PageEditorService::buttonToolsClick(int index) {
    palettes_->buttonToolsClick(index);
}

void PageEditorService::cmdObjectClick(int index) {
    palettes_->cmdObjectClick(index);
}

void PageEditorService::deleteSelectBox(int currentId) {
    if (host_ == nullptr)
        return;
    // The `lock` flag works as the deletion mark here. The area has to be marked before
    // deleteLockedObjects() runs, and the save comes last so that it stores the page without the
    // marked objects.
    if (host_->page.currentObject().lock && host_->page.document().contains(currentId))
        host_->page.document().changeObject(currentId, [](coursedata::PageObject& o) { o.lock = true; });
    host_->page.document().deleteLockedObjects();
    host_->view.repaint();
    host_->page.savePage();
}

void PageEditorService::placeToolByVoice(int index, const contracts::PagePointerModes& modes) {
    // Only tool indexes 0 to 6 can be placed; others are ignored before any tool is armed.
    if (host_ == nullptr || index < 0 || index > 6)
        return;
    const coursedata::PageObjectList& objects = host_->page.document().objects();
    // The free point is looked for before the tool is armed, against the objects as they stand;
    // the new object is not among them yet.
    const QPoint at = freePointForVoicePlacement(
        host_->view.surfaceSize(), [&objects](int x, int y) { return checkPointInObjects(objects, x, y); });
    palettes_->buttonToolsClick(index);
    creator_->addObjectWithActiveTool(*host_, at.x(), at.y());
    if (index >= 3 && index <= 5) {
        // Shape, Box and Line: drawn out 100 by 100 pixels by a made-up drag.
        pointer_->move(*host_, modes, Qt::LeftButton, Qt::ShiftModifier, at.x() + 100, at.y() + 100);
        pointer_->release(*host_, modes);
        followSelection();
        return;
    }
    if (index == 6) {
        // Record: the recorder opens for the new object.
        contracts::PressState& press = host_->page.press();
        // New objects are appended, so the last index is the new one. It is made current before
        // the dialog opens, and the release below comes after the dialog call, so the save
        // includes what was set there.
        press.currentObjectIndex = host_->page.document().count() - 1;
        editObject(press.currentObjectIndex, at.x() + 5, at.y() + 5, Qt::NoModifier);
    }
    pointer_->release(*host_, modes);
    followSelection();
}

}  // namespace editor
