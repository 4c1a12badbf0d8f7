#include "player/window/editorroom.h"

#include <QPainter>

#include "core/state/appstate.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/pagecontext.h"
#include "player/painter/objectgeometry.h"

namespace player {
namespace {

bool designMode() {
    return core::appState().modes.designMode;
}

}  // namespace

EditorRoom::EditorRoom(contracts::PageEditor& editor, PageContext& context, PageSurface& surface,
                       const PageDisplay& display)
    : editor_(editor), context_(context), surface_(surface), display_(display) {
    editor_.attachPageWindow(this);
}

EditorRoom::~EditorRoom() {
    editor_.attachPageWindow(nullptr);
}

QPoint EditorRoom::scroll() const {
    return {display_.hScrollValue(), display_.vScrollValue()};
}

bool EditorRoom::offerPointer(contracts::PagePointerEvent::Kind kind, int button, int shift,
                              QPoint surfacePoint) {
    if (!designMode())
        return false;
    return editor_.pagePointerEvent({kind, button, shift, surfacePoint + scroll()});
}

bool EditorRoom::offerKey(const contracts::PageKeyEvent& event) {
    return designMode() && editor_.pageKeyEvent(event);
}

void EditorRoom::paintOverlay(QPainter& painter) const {
    if (!designMode())
        return;
    painter.save();
    painter.translate(-scroll());
    editor_.paintOverlay(painter);
    painter.restore();
}

void EditorRoom::designModeChanged(bool on) {
    editor_.designModeChanged(on);
    surface_.update();
}

coursedata::PageDocument& EditorRoom::document() {
    return context_.document;
}

int EditorRoom::objectAt(const QPoint& page) const {
    const coursedata::PageObjectList& objects = context_.document.objects();
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (isPointInObject(page.x(), page.y(), boundsOf(objects[i]), objects[i].type))
            return i;
    }
    return -1;
}

QRect EditorRoom::objectRect(int index) const {
    if (!context_.document.contains(index))
        return {};
    const ObjectBounds b = boundsOf(context_.document.at(index));
    return QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)).normalized();
}

void EditorRoom::updateOverlay() {
    surface_.update();
}

}  // namespace player
