/*
 * Translates between the page window's author widgets and the page editor, in both directions.
 * Once connectToEditor() has run, clicks and toggles become calls on the editor, and mouse events
 * on the palette move it. The other way, the editor reads and sets the widgets through the
 * AuthorControls methods, which keep no copy of their own: the widgets and the application state
 * hold the values. Both the editor and the controls are held by reference and must outlive this
 * object.
 */
#include "player/window/authorpanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "contracts/pageeditor.h"
#include "core/state/appstate.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/windows/picturewidget.h"

namespace player {

AuthorPanel::AuthorPanel(contracts::PageEditor& editor, PageWindowControls& controls)
    : editor_(editor), controls_(controls) {
}

// Needs the controls to be still there, because disconnecting reads `picture1` from them.
AuthorPanel::~AuthorPanel() {
    disconnectFromEditor();
}

// The author's buttons and the palette's tools go to the editor; "Info" shows or hides the
// objects' numbers at the next paint.
void AuthorPanel::connectToEditor() {
    using B = contracts::AuthorButton;
    // Must not run twice without disconnectFromEditor() between: Qt would keep both sets of
    // connections, and one click would reach the editor twice.
    PageWindowControls& c = controls_;
    // The handles are collected so that disconnecting removes just these connections and leaves
    // other listeners on the same widgets alone.
    const auto button = [this](QPushButton* control, B which) {
        connections_.push_back(connect(control, &QPushButton::clicked, this,
                                       [this, which] { editor_.authorButtonClicked(which); }));
    };
    button(c.cmdSpell, B::SpellCheck);
    button(c.cmdCheckLinkedScripts, B::CheckLinkedScripts);
    button(c.cmdLinkedScriptGoftari, B::LinkedScriptGoftari);
    button(c.cmdSave, B::Save);
    button(c.cmdControlProps, B::ControlProps);
    button(c.cmdDelExtraControls, B::DelExtraControls);
    button(c.cmdConvertTextToTextbox, B::ConvertTextToTextBox);
    // The boxes report `toggled`, not `clicked`, so a change made by code reaches the editor as
    // well; setPageReadOnly() has to block it when asked to be quiet.
    connections_.push_back(connect(c.checkReadonly, &QCheckBox::toggled, this,
                                   [this] { editor_.authorButtonClicked(B::ReadOnly); }));
    connections_.push_back(
        connect(c.checkInfo, &QCheckBox::toggled, this, [this] { editor_.authorButtonClicked(B::Info); }));
    // An empty slot is skipped without renumbering: with slots 0 and 2 filled, the editor is told
    // 0 or 2.
    for (int i = 0; i < c.cmdObject.count(); ++i)
        if (QPushButton* tool = c.cmdObject.at(i))
            connections_.push_back(
                connect(tool, &QPushButton::clicked, this, [this, i] { editor_.paletteToolClicked(i); }));
    // A drag cut short when the filter was removed never saw its button release, so it is ended
    // before new events arrive.
    panelDrag_.release();
    c.picture1->installEventFilter(this);
}

// May be called again at no cost, as the destructor does after an earlier disconnect: the list is
// then empty, and Qt ignores the removal of a filter that is not installed.
void AuthorPanel::disconnectFromEditor() {
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
    if (controls_.picture1 != nullptr)
        controls_.picture1->removeEventFilter(this);
}

bool AuthorPanel::eventFilter(QObject* watched, QEvent* event) {
    QWidget* panel = controls_.picture1;
    if (watched != panel)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The position is relative to the panel, which itself moves during the drag. Returning
            // true keeps the event from the panel's own handlers.
            panelDrag_.press(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseMove:
            if (const auto step = panelDrag_.move(static_cast<QMouseEvent*>(event)->position().toPoint()))
                panel->move(panel->pos() + *step);
            return true;
        case QEvent::MouseButtonRelease: panelDrag_.release(); return true;
        default: return QObject::eventFilter(watched, event);
    }
}

// --- contracts::AuthorControls

void AuthorPanel::showAuthorTools(bool on) {
    controls_.picture1->setVisible(on);
}

void AuthorPanel::releaseToolButton(int index) {
    if (skins::Button* button = controls_.buttonTools.at(index))
        button->setValue(0);
}

bool AuthorPanel::pageReadOnly() const {
    return controls_.checkReadonly->isChecked();
}

void AuthorPanel::setPageReadOnly(bool on, bool quietly) {
    QCheckBox* box = controls_.checkReadonly;
    // A blocker on nullptr blocks nothing. Without `quietly`, a real change of state is therefore
    // reported to the editor as if the author had clicked the box.
    const QSignalBlocker quiet(quietly ? box : nullptr);
    box->setChecked(on);
}

// The box's text turns green.
void AuthorPanel::showPageSaved() {
    QCheckBox* box = controls_.checkReadonly;
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    box->setPalette(palette);
}

QString AuthorPanel::lastChosenFile() const {
    const QLineEdit* box = controls_.text1;
    return box != nullptr ? box->text() : QString();
}

void AuthorPanel::setLastChosenFile(const QString& name) {
    if (QLineEdit* box = controls_.text1)
        box->setText(name);
}

bool AuthorPanel::designMode() const {
    return core::appState().modes.designMode;
}

QString AuthorPanel::pageFolder() const {
    const QLineEdit* box = controls_.dir1;
    return box != nullptr ? box->text() : QString();
}

}  // namespace player
