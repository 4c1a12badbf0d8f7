#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "contracts/authorcontrols.h"
#include "core/state/appstate.h"

namespace testsupport {

// The page window's author controls without a window. The "ReadOnly" box changed other than
// quietly raises `readOnlyChanged`, as the box raises its button (a test wires it to the
// editor); so does a test that ticks it as the author would, with setPageReadOnly(on, false).
class FakeAuthorControls : public contracts::AuthorControls {
public:
    // The program's mode, as the page window reads it.
    bool designMode() const override { return core::appState().modes.designMode; }
    void showAuthorTools(bool on) override { toolsShown = on; }
    void releaseToolButton(int index) override { releasedToolButtons << index; }
    bool pageReadOnly() const override { return readOnly; }
    void setPageReadOnly(bool on, bool quietly) override {
        const bool changed = on != readOnly;
        readOnly = on;
        if (changed && !quietly && readOnlyChanged)
            readOnlyChanged();
    }
    void showPageSaved() override { savedLook = true; }
    QString lastChosenFile() const override { return lastChosen; }
    void setLastChosenFile(const QString& name) override { lastChosen = name; }
    QString pageFolder() const override { return folder; }

    bool toolsShown = false;  // the palette of creation tools
    QList<int> releasedToolButtons;
    bool readOnly = false;   // the "ReadOnly" box
    bool savedLook = false;  // the box's text in the colour of a saved page
    QString lastChosen;      // `Text1`
    QString folder;          // the folder of `Dir1`
    std::function<void()> readOnlyChanged;
};

}  // namespace testsupport
