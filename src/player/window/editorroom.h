#pragma once
#include <QObject>
#include <QPoint>
#include <optional>

#include "contracts/pageeditor.h"
#include "contracts/pageeditorhost.h"
#include "player/window/authorpanel.h"

class QPainter;

namespace player {

class FormMain;
class PageWindowAdapter;

// The page editor's room in the page window. It hands the editor the window's roles, each
// implemented by its owner: the page (the window's side of the object actions), the view (the
// page display), the author's controls (AuthorPanel) and the page's sounds (the page audio). The
// window's pointer hands the editor its steps of every gesture; while design mode is on the
// window's keys, a double click and the context menu are offered to the editor before the
// learner's actions see them, and the editor's overlay is painted above the page's objects
// (never into the page). Design mode can be switched while the window is open.
class EditorRoom : public QObject {
public:
    EditorRoom(contracts::PageEditor& editor, FormMain& window);
    ~EditorRoom() override;
    EditorRoom(const EditorRoom&) = delete;
    EditorRoom& operator=(const EditorRoom&) = delete;

    // The window's actions on the page's objects, whose side of the window is the editor's page:
    // from now on the editor works in this window. detachActions ends that.
    void attachActions(PageWindowAdapter& page);
    void detachActions();

    // A double click or the context menu, and the window's keys: true when the editor took it
    // (design mode is on and the editor wanted it).
    bool offerPointer(contracts::PagePointerEvent::Kind kind, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers, QPoint surfacePoint);
    bool offerKey(const contracts::PageKeyEvent& event);
    // The editor's overlay in design mode, on a painter of the page surface.
    void paintOverlay(QPainter& painter) const;
    // Design mode was switched: the editor hears of it and the overlay comes or goes.
    void designModeChanged(bool on);

    AuthorPanel& authorPanel() { return authorPanel_; }

private:
    contracts::PageEditor& editor_;
    FormMain& window_;
    AuthorPanel authorPanel_;
    std::optional<contracts::PageEditorHost> host_;  // while the actions are attached
};

}  // namespace player
