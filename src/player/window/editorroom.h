#pragma once
#include <QPoint>

#include "contracts/pageeditor.h"

class QPainter;

namespace player {

class PageDisplay;
class PageSurface;
struct PageContext;

// The page editor's room in the page window. While design mode is on, the page surface's
// gestures and the window's keys are offered to the editor before the learner's actions see
// them, and the editor's overlay is painted above the page's objects (never into the page).
// Design mode can be switched while the window is open. The room is the editor's host.
class EditorRoom : public contracts::PageEditorHost {
public:
    EditorRoom(contracts::PageEditor& editor, PageContext& context, PageSurface& surface,
               const PageDisplay& display);
    ~EditorRoom() override;
    EditorRoom(const EditorRoom&) = delete;
    EditorRoom& operator=(const EditorRoom&) = delete;

    // True when the editor took the gesture or key: design mode is on and the editor wanted it.
    bool offerPointer(contracts::PagePointerEvent::Kind kind, int button, int shift, QPoint surfacePoint);
    bool offerKey(const contracts::PageKeyEvent& event);
    // The editor's overlay in design mode, on a painter of the page surface.
    void paintOverlay(QPainter& painter) const;
    // Design mode was switched: the editor hears of it and the overlay comes or goes.
    void designModeChanged(bool on);

    // PageEditorHost
    coursedata::PageDocument& document() override;
    int objectAt(const QPoint& page) const override;
    QRect objectRect(int index) const override;
    void updateOverlay() override;

private:
    QPoint scroll() const;

    contracts::PageEditor& editor_;
    PageContext& context_;
    PageSurface& surface_;
    const PageDisplay& display_;
};

}  // namespace player
