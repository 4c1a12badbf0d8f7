#pragma once
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <vector>

#include "contracts/pageeditor.h"
#include "player/actions/pressstate.h"
#include "player/window/toolpaneldrag.h"

class QPainter;

namespace player {

class FormMain;
class MouseOver;
class PageWindowAdapter;

// The page editor's room in the page window, and the editor's host in all its roles: the page
// (its document, the press state, its save), the view and the author's controls; the page's
// sounds are the page audio's own role. The window's
// pointer hands the editor its steps of every gesture; while design mode is on the window's keys,
// a double click and the context menu are offered to the editor before the learner's actions see
// them, and the editor's overlay is painted above the page's objects (never into the page).
// The room wires the window's author buttons and palette to the editor and lets the author drag
// the palette. Design mode can be switched while the window is open.
class EditorRoom : public QObject,
                   public contracts::EditedPage,
                   public contracts::PageView,
                   public contracts::AuthorControls {
public:
    EditorRoom(contracts::PageEditor& editor, FormMain& window);
    ~EditorRoom() override;
    EditorRoom(const EditorRoom&) = delete;
    EditorRoom& operator=(const EditorRoom&) = delete;

    // The window's actions on the page's objects that the editor shares (the press state, the
    // window's side of the actions, the hover feedback): from now on the editor works in this
    // window. detachActions ends that.
    void attachActions(PressState& press, PageWindowAdapter& adapter, MouseOver& hover);
    void detachActions();

    // A double click or the context menu, and the window's keys: true when the editor took it
    // (design mode is on and the editor wanted it).
    bool offerPointer(contracts::PagePointerEvent::Kind kind, int button, int shift, QPoint surfacePoint);
    bool offerKey(const contracts::PageKeyEvent& event);
    // The editor's overlay in design mode, on a painter of the page surface.
    void paintOverlay(QPainter& painter) const;
    // Design mode was switched: the editor hears of it and the overlay comes or goes.
    void designModeChanged(bool on);

    // contracts::EditedPage
    coursedata::PageDocument& document() override;
    coursedata::PageObject& currentObject() override;
    coursedata::DefaultPropValues& defaultPropValues() override;
    PressState& press() override { return *press_; }
    QString pageCode() const override;
    void saveObjects2File() override;
    bool checkAnswersDown() const override;
    void disableCorrectAnswer() override;
    bool editBoxOpen() const override;
    void setTextBoxToObject() override;
    void ensureCourseDisc(int style) override;

    // contracts::PageView
    contracts::ScrollBarState hScroll() const override;
    contracts::ScrollBarState vScroll() const override;
    void setHScrollValue(int value) override;
    void setVScrollValue(int value) override;
    QSize surfaceSize() const override;
    int backBufferWidth() const override;
    void setPointer(contracts::PagePointerShape shape) override;
    void repaint() override;
    void repaintWithMarks(const std::function<void(QImage&)>& draw) override;
    void markSurface(const std::function<void(QImage&)>& draw) override;
    void updateOverlay() override;
    void hoverOver(int index, int shift) override;
    int runDialog(QDialog& dialog) override;
    QRect windowFrame() const override;

    // contracts::AuthorControls
    void showAuthorTools(bool on) override;
    void releaseToolButton(int index) override;
    bool pageReadOnly() const override;
    void setPageReadOnly(bool on, bool quietly) override;
    void showPageSaved() override;
    QString lastChosenFile() const override;
    void setLastChosenFile(const QString& name) override;
    QString pageFolder() const override;

protected:
    // The palette's drag.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint scroll() const;
    void wireAuthorControls();

    contracts::PageEditor& editor_;
    FormMain& window_;
    const contracts::PageEditorHost host_;
    PressState* press_ = nullptr;
    PageWindowAdapter* adapter_ = nullptr;
    MouseOver* hover_ = nullptr;
    ToolPanelDrag panelDrag_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace player
