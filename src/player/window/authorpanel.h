#pragma once
#include <QMetaObject>
#include <QObject>
#include <vector>

#include "contracts/authorcontrols.h"
#include "player/window/toolpaneldrag.h"

namespace contracts {
class PageEditor;
}

namespace player {

struct PageWindowControls;

// The author's controls of the page window as the page editor uses them: the palette with its
// creation tools (which the author drags about), the tool buttons, the "ReadOnly" and "Info"
// boxes, the author's buttons, the last file chosen and the page folder. While the editor works
// in the window the buttons and the palette's tools go to it.
class AuthorPanel : public QObject, public contracts::AuthorControls {
public:
    AuthorPanel(contracts::PageEditor& editor, PageWindowControls& controls);
    ~AuthorPanel() override;
    AuthorPanel(const AuthorPanel&) = delete;
    AuthorPanel& operator=(const AuthorPanel&) = delete;

    // The author's buttons and the palette's tools go to the editor, and the palette can be
    // dragged; disconnectFromEditor() ends that.
    void connectToEditor();
    void disconnectFromEditor();

    // contracts::AuthorControls
    bool designMode() const override;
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
    contracts::PageEditor& editor_;
    PageWindowControls& controls_;
    ToolPanelDrag panelDrag_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace player
