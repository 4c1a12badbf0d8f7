/*
 * Runs a frameless, picture-drawn dialog from the table entry that dialogSkin() gives for its
 * kind. formLoad builds the buttons from that entry, and the first show activates the dialog and
 * registers its voice words. From then on clicks go to arrayButtonClick, while keys pass through
 * handleKey to keyAction. done() drops the pictures and the button list, so the buttons can be
 * looked up between formLoad and closing.
 */
#include "editor/dialogs/skinneddialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstring>

#include "contracts/voicecommandhub.h"
#include "core/messages/stringresources.h"
#include "editor/dialogs/dialogpaint.h"
#include "skins/button/button.h"
#include "skins/button/voicebuttons.h"
#include "skins/windows/formroutines.h"
#include "skins/windows/windowdragger.h"

namespace editor {
namespace {

constexpr quint32 White = 0xFFFFFF;

// A null name means the table gives no such picture; the null image returned is what the callers
// test with isNull().
QImage skinPicture(const platform::ResourceLibrary* library, const char* name) {
    if (name == nullptr)
        return QImage();
    return libraryPicture(library, QString::fromLatin1(name));
}

}  // namespace

SkinnedDialog::SkinnedDialog(SkinnedDialogKind kind, coursedata::PageObject& currentObject,
                             const DialogSettings& settings, contracts::VoiceCommandHub* voice,
                             QWidget* parent)
    : ObjectDialog(currentObject, settings, parent),
      kind_(kind),
      voice_(voice),
      drag_(new skins::WindowDragger(*this, Qt::AllButtons)) {
    const DialogSkin& skin = dialogSkin(kind);
    setObjectName(QString::fromLatin1(skin.name));
    // Without the system's frame there is no title bar, which is why paintEvent prints the caption
    // and the dragger moves the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(skin.designSize);
}

SkinnedDialog::~SkinnedDialog() = default;

// Array names are compared by content, as the caller's string and the table's need not share an
// address. Returns null for an unknown button, and for each one before the buttons are built or
// after done() has cleared the list.
skins::Button* SkinnedDialog::skinButton(const char* array, int index) const {
    for (const SkinnedButton& b : buttons_) {
        if (std::strcmp(b.row->array, array) == 0 && b.row->index == index)
            return b.button;
    }
    return nullptr;
}

void SkinnedDialog::formLoad() {
    // The buttons come first so that setUpDialog can already find them through skinButton.
    setPicturesToControls();
    setUpDialog();
    // The window takes the background's size; without one the design size.
    if (!background_.isNull())
        setFixedSize(background_.size());
    // Centred after the size is final; a later resize would leave the window off centre.
    skins::centerForm(*this);
    // A key press goes to the control with the focus, not to the window, so each child is watched
    // for the closing keys. A control created after this loop is not covered.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// The background, then each button of the table in its order, placed, dressed and given its
// tool tip; a bitmap the library lacks leaves the button without it.
void SkinnedDialog::setPicturesToControls() {
    const DialogSkin& skin = dialogSkin(kind_);
    const platform::ResourceLibrary* library = settings().resources.get();
    background_ = skinPicture(library, skin.background);
    if (background_.isNull() && skin.background == nullptr)
        setAutoFillBackground(true);  // the system's button face
    for (const SkinButtonRow& row : skin.buttons) {
        auto* button = new skins::Button(this);
        // Array name and index make the object name, for example "MyButtons3" for index 3 of
        // "MyButtons".
        button->setObjectName(QString::fromLatin1(row.array) + QString::number(row.index));
        button->setArrayIndex(row.index);
        button->setMaskColor(White);
        if (std::strcmp(row.array, "MyOptionButtons") == 0)
            button->setButtonStyle(skins::Button::OptionStyle);
        else if (std::strcmp(row.array, "MyCheckButton") == 0)
            button->setButtonStyle(skins::Button::ToggleStyle);
        button->move(row.left, row.top);
        if (const QImage up = skinPicture(library, row.up); !up.isNull())
            button->setPicture(up);
        if (const QImage down = skinPicture(library, row.down); !down.isNull())
            button->setPictureDown(down);
        if (const QImage move = skinPicture(library, row.move); !move.isNull())
            button->setPictureMove(move);
        if (const QImage disable = skinPicture(library, row.disable); !disable.isNull())
            button->setPictureDisable(disable);
        button->setToolTip(skinToolTip(row));
        button->setVisible(true);
        // The handler copies the pointer to the array name, not its text, and the list keeps the
        // row's address, so the table has to outlive the dialog.
        const char* array = row.array;
        const int index = row.index;
        connect(button, &skins::Button::click, this, [this, array, index] {
            // The signal goes out before the handler, since the handler may close the dialog and
            // so empty the button list.
            if (std::strcmp(array, "MyButtons") == 0)
                emit myButtonsClick(index);
            arrayButtonClick(array, index);
        });
        buttons_.push_back({&row, button});
    }
}

void SkinnedDialog::registerVoiceWords() {
    const DialogSkin& skin = dialogSkin(kind_);
    // Without a hub, without words for this kind or with voice commands switched off, nothing is
    // registered.
    if (voice_ == nullptr || skin.voiceWords == nullptr || !settings().voiceCommandsOn)
        return;
    contracts::VoiceCommandBinding binding;
    binding.window = this;
    // The button is looked up when a word arrives rather than stored here, so after closing the
    // lookup yields null instead of an old pointer.
    for (const char* array : {"MyButtons", "MyOptionButtons", "MyCheckButton"})
        skins::bindVoiceButtons(binding, QString::fromLatin1(array),
                                [this, array](int index) { return skinButton(array, index); });
    // The memo dialog's icons are its own controls, named by their index.
    skins::bindVoiceButtons(binding, QStringLiteral("ButtonMyIcon"), [this](int index) {
        return findChild<skins::Button*>(QStringLiteral("ButtonMyIcon%1").arg(index));
    });
    // A dictated phrase goes after the first edit box's text, one blank between.
    binding.dictation = [this](const QString& phrase) {
        if (auto* box = findChild<QPlainTextEdit*>(QStringLiteral("Text1")))
            box->setPlainText(box->toPlainText() + u' ' + phrase);
    };
    voice_->bindVoiceCommands(skin.formNumber, std::move(binding));
    voice_->setVoiceCommand(QString::fromLatin1(skin.voiceWords), skin.formNumber, true);
}

// Closing: the window's pictures and those of its buttons go, the run-time elements of its
// arrays are unloaded.
void SkinnedDialog::done(int result) {
    // The drag is ended first, as a key can close the window while a mouse button is still down.
    // The pictures go after the base call has hidden the window, so it is not seen without them.
    drag_->release();
    ObjectDialog::done(result);
    background_ = QImage();
    skins::releaseFormPictures(*this);
    // Clearing the list deletes no widget; it makes skinButton return null from here on.
    buttons_.clear();
}

void SkinnedDialog::showEvent(QShowEvent* event) {
    ObjectDialog::showEvent(event);
    // A window hidden and shown again gets another show event; activation and voice registration
    // belong to the first one.
    if (activated_)
        return;
    activated_ = true;
    formActivate();
    registerVoiceWords();
}

void SkinnedDialog::paintEvent(QPaintEvent* event) {
    if (!background_.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, background_);
    }
    // Printed after the background, which would otherwise cover it.
    skins::printFormCaption(*this, core::loadResString(dialogSkin(kind_).titleNumber));
    ObjectDialog::paintEvent(event);
}

// The drag: a press of any button on the window's own surface drags it until the release; a
// press at x 0 does not.
void SkinnedDialog::mousePressEvent(QMouseEvent* event) {
    drag_->press(*event);
}

void SkinnedDialog::mouseReleaseEvent(QMouseEvent*) {
    drag_->release();
}

QPoint SkinnedDialog::grabOffset() const {
    return drag_->grabOffset();
}

// Only the keys of the table close the window: Esc is not the dialog's own Cancel here.
void SkinnedDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Esc, so an Esc the table does not handle stops here; other unhandled
    // keys keep QDialog's behaviour.
    if (!handleKey(this, event) && event->key() != Qt::Key_Escape)
        ObjectDialog::keyPressEvent(event);
}

bool SkinnedDialog::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the key from the child, so a closing key pressed in an edit box is not
    // also handled there.
    if (event->type() == QEvent::KeyPress && handleKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return ObjectDialog::eventFilter(watched, event);
}

bool SkinnedDialog::handleKey(QObject* target, QKeyEvent* event) {
    // The table is told about design mode and whether the key was meant for the first edit box, so
    // one key can act differently there.
    const DialogKeyAction action =
        dialogKeyAction(kind_, {event->key(), event->modifiers(), designMode(), isFirstEditBox(target)});
    if (action == DialogKeyAction::None)
        return false;
    keyAction(action);
    return true;
}

void SkinnedDialog::keyAction(DialogKeyAction action) {
    // An action other than CloseWithoutOk has no effect here, though handleKey still reports the
    // key as used.
    if (action == DialogKeyAction::CloseWithoutOk)
        closeWithoutOk();
}

void SkinnedDialog::colourDialogButtonClick(int index, const std::function<void(bool back)>& chooseColor,
                                            const std::function<void()>& ok) {
    switch (index) {
        case 0: chooseColor(false); break;
        case 1: chooseColor(true); break;
        // Nothing here closes the window after `ok`, so that callback has to write the record and
        // close by itself.
        case 2: ok(); break;
        case 3:
        case 5: closeWithoutOk(); break;
        case 4: deleteObject(); break;
        default: break;
    }
}

void limitLength(QPlainTextEdit& box, int limit) {
    // The signal comes after the change, so text over the limit is cut afterwards, pasted text
    // included: with limit 5, "abcdef" becomes "abcde". The length counts UTF-16 units. The box is
    // the connection's context, so the handler ends with it.
    QObject::connect(&box, &QPlainTextEdit::textChanged, &box, [&box, limit] {
        const QString text = box.toPlainText();
        if (text.size() <= limit)
            return;
        // setPlainText would raise textChanged again and re-enter this handler; while blocked,
        // other listeners do not hear of the cut either.
        const QSignalBlocker quiet(&box);
        box.setPlainText(text.left(limit));
        // setPlainText puts the cursor at the start, where further typing would land in front of
        // the text.
        box.moveCursor(QTextCursor::End);
    });
}

}  // namespace editor
