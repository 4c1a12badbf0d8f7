#pragma once
#include <QImage>
#include <QPoint>
#include <functional>
#include <vector>

#include "editor/dialogs/dialogskins.h"
#include "editor/dialogs/objectdialog.h"

class QPlainTextEdit;

namespace contracts {
class VoiceCommandHub;
}
namespace skins {
class Button;
class WindowDragger;
}

namespace editor {

// The frame of the small skinned object dialogs: a borderless modal window dressed from the
// edition resource library, its picture buttons placed from its skin table (the array
// `MyButtons`, the name by which its voice words and the tests find them), a drag from a press
// on its own surface, the keys of its table (the window sees them before its controls), its
// voice words on activation and its pictures released when it closes.
//
// Order: the dialog's constructor builds its controls and calls formLoad() (skin, own set-up,
// sized to its background and centred); the page window sets the Tag; the first show activates
// it (formActivate(), then the voice words).
class SkinnedDialog : public ObjectDialog {
    Q_OBJECT
public:
    SkinnedDialog(SkinnedDialogKind kind, coursedata::PageObject& currentObject,
                  const DialogSettings& settings, contracts::VoiceCommandHub* voice,
                  QWidget* parent = nullptr);
    ~SkinnedDialog() override;

    SkinnedDialogKind kind() const { return kind_; }
    // The buttons of the skin table, by their array's name and index; nullptr when there is none.
    skins::Button* skinButton(const char* array, int index) const;
    const QImage& background() const { return background_; }
    // Where a drag started (window pixels); x 0: no drag.
    QPoint grabOffset() const;

    void done(int result) override;

signals:
    // A click on picture button `index`, and the other arrays' clicks.
    void myButtonsClick(int index);

protected:
    void formLoad();
    // The dialog's own set-up after the skin, before the window takes its background's size.
    virtual void setUpDialog() {}
    // On the first showing: the controls from the hand-over record by the Tag.
    virtual void formActivate() {}
    // The control a key goes to counts as the first edit box.
    virtual bool isFirstEditBox(const QObject*) const { return false; }
    virtual void keyAction(DialogKeyAction action);
    virtual void arrayButtonClick(const char* /*array*/, int /*index*/) {}
    // The six picture buttons of the check-mark, box and shape-tip dialogs: 0 fore (border)
    // colour, 1 back (fill) colour, 2 OK, 3 Cancel, 4 Delete, 5 Exit.
    void colourDialogButtonClick(int index, const std::function<void(bool back)>& chooseColor,
                                 const std::function<void()>& ok);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SkinnedButton {
        const SkinButtonRow* row;
        skins::Button* button;
    };
    void setPicturesToControls();
    void registerVoiceWords();
    bool handleKey(QObject* target, QKeyEvent* event);

    SkinnedDialogKind kind_;
    contracts::VoiceCommandHub* voice_;
    QImage background_;
    std::vector<SkinnedButton> buttons_;
    skins::WindowDragger* drag_;
    bool activated_ = false;
};

// An edit box's length limit: a longer text (typed or pasted) is cut back to its first `limit`
// characters.
void limitLength(QPlainTextEdit& box, int limit);

}  // namespace editor
