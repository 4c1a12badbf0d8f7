/*
 * Joins the page editor to one page window for as long as the object actions are attached.
 * Attaching builds the host, connects the author's panel and hands the host to the editor;
 * detaching undoes this. The offers and the overlay read design mode from the application state at
 * each call, so a switch takes effect without attaching again.
 */
#include "player/window/editorroom.h"

#include <QPainter>

#include "core/state/appstate.h"
#include "player/actions/pagepointer.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/formmain.h"
#include "player/window/pagewindowadapter.h"

namespace player {
namespace {

bool roomInDesignMode() {
    return core::appState().modes.designMode;
}

}  // namespace

EditorRoom::EditorRoom(contracts::PageEditor& editor, FormMain& window)
    : editor_(editor), window_(window), authorPanel_(editor, window.controls()) {
}

EditorRoom::~EditorRoom() {
    detachActions();
}

void EditorRoom::attachActions(PageWindowAdapter& page) {
    host_.emplace(contracts::PageEditorHost{.page = page,
                                            .view = window_.display(),
                                            .controls = authorPanel_,
                                            .sounds = window_.audio().editorAudio()});
    authorPanel_.connectToEditor();
    // The editor gets a pointer into `host_`, so the host may be reset only after the editor has
    // been given nullptr, as detachActions() does.
    editor_.attachPageWindow(&*host_);
}

void EditorRoom::detachActions() {
    // An empty host means nothing is attached, which lets the destructor follow an explicit
    // detach.
    if (!host_)
        return;
    authorPanel_.disconnectFromEditor();
    editor_.attachPageWindow(nullptr);
    host_.reset();
}

bool EditorRoom::offerPointer(contracts::PagePointerEvent::Kind kind, Qt::MouseButton button,
                              Qt::KeyboardModifiers modifiers, QPoint surfacePoint) {
    if (!roomInDesignMode())
        return false;
    // The editor works in page coordinates: with the page scrolled to (0, 300), surface point (40,
    // 20) becomes (40, 320).
    return editor_.pagePointerEvent({.kind = kind,
                                     .button = button,
                                     .modifiers = modifiers,
                                     .page = surfacePoint + window_.display().scrollPosition(),
                                     .modes = editorModesOf(pointerModesFromAppState())});
}

bool EditorRoom::offerKey(const contracts::PageKeyEvent& event) {
    return roomInDesignMode() && editor_.pageKeyEvent(event);
}

void EditorRoom::paintOverlay(QPainter& painter) const {
    if (!roomInDesignMode())
        return;
    painter.save();
    // The reverse shift: page point (40, 320) is painted at (40, 20).
    painter.translate(-window_.display().scrollPosition());
    editor_.paintOverlay(painter);
    painter.restore();
}

void EditorRoom::designModeChanged(bool on) {
    // The application state's flag is not set here, yet paintOverlay() goes by it, so it must be
    // switched before the repaint.
    editor_.designModeChanged(on);
    window_.display().updateOverlay();
}

}  // namespace player
