#pragma once
#include <QString>

namespace contracts {

// The author's controls of the page window that the page editor sets and reads: the palette of
// creation tools shown or hidden, the tool bar button pressed last released, the "ReadOnly"
// box (set quietly: the box does not raise its button), its text in the colour of a saved
// page, the file name a dialog chose last (handed from one dialog to the next) and the author's
// page folder (the folder list's).
class AuthorControls {
public:
    virtual ~AuthorControls() = default;

    // The window runs in design mode: the author's controls and gestures are on.
    virtual bool designMode() const = 0;
    virtual void showAuthorTools(bool on) = 0;
    virtual void releaseToolButton(int index) = 0;
    virtual bool pageReadOnly() const = 0;
    virtual void setPageReadOnly(bool on, bool quietly) = 0;
    virtual void showPageSaved() = 0;
    virtual QString lastChosenFile() const = 0;
    virtual void setLastChosenFile(const QString& name) = 0;
    virtual QString pageFolder() const = 0;
};

}  // namespace contracts
