/*
 * Shows a picture or a text in a small frameless window above the page and closes it on a click, a
 * key or a voice command. MessagePopups creates both kinds of window and tracks them through
 * guarded pointers, which turn null when a window is deleted, so "open" simply means that the
 * pointer is not null. When a popup becomes the active window, its activated signal makes
 * MessagePopups register the spoken close words for it.
 */
#include "player/actions/messagepopups.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

#include "contracts/voicecommandhub.h"
#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "desktop/windows/windowowners.h"
#include "skins/windows/formroutines.h"

namespace player {
namespace {

constexpr Qt::WindowFlags PopupFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
constexpr double TranslucentOpacity = 200.0 / 255.0;
constexpr int ShowMsgFormId = 19;
constexpr int ShowMsgTextFormId = 20;

// DeleteOnClose makes close() delete the window later through the event loop, so a popup that
// closes itself in one of its own event handlers is still valid until that handler returns.
void preparePopup(QWidget& popup) {
    popup.setAttribute(Qt::WA_ShowWithoutActivating);
    popup.setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace

FormShowMsg::FormShowMsg(QWidget* parent) : skins::PictureWidget(parent, PopupFlags) {
    setObjectName(QStringLiteral("FormShowMsg"));
    preparePopup(*this);
}

void FormShowMsg::showPicture(const QImage& picture, bool translucent) {
    setPicture(picture);
    // A null picture has no usable size, so the window then keeps the size it had.
    if (!picture.isNull())
        resize(picture.size());
    setWindowOpacity(translucent ? TranslucentOpacity : 1.0);
    skins::sizeFormToPicture(*this);
    show();
    raise();
}

void FormShowMsg::mousePressEvent(QMouseEvent*) {
    close();
}

void FormShowMsg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
}

// ActivationChange comes both when the window gains and when it loses activation; the
// isActiveWindow test lets only the gain through.
void FormShowMsg::changeEvent(QEvent* event) {
    skins::PictureWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

FormShowMsgText::FormShowMsgText(const QString& text, QWidget* parent)
    : QWidget(parent, PopupFlags),
      showMsgText_(text),
      textBox_(new QPlainTextEdit(this)),
      selectionClearTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("FormShowMsgText"));
    preparePopup(*this);
    textBox_->setObjectName(QStringLiteral("TextBox"));
    textBox_->setGeometry(0, 0, 428, 298);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setReadOnly(true);
    textBox_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    const bool persian = core::currentEditionBehaviour().persianMessageText;
    if (persian) {
        font = QFont(QStringLiteral("B Zar"));
        font.setPointSize(16);
        font.setBold(true);
        textBox_->setLayoutDirection(Qt::RightToLeft);
    }
    textBox_->setFont(font);
    textBox_->setPlainText(text);
    // The alignment is set on the document's default text option, so it holds for the whole text
    // and also after setPlainText puts the text back.
    if (persian) {
        QTextOption option = textBox_->document()->defaultTextOption();
        option.setAlignment(Qt::AlignRight);
        option.setTextDirection(Qt::RightToLeft);
        textBox_->document()->setDefaultTextOption(option);
    }
    // Both are watched because keys go to the text box itself, while mouse events go to its
    // viewport.
    textBox_->installEventFilter(this);
    textBox_->viewport()->installEventFilter(this);
    // Whatever changes the text is undone.
    connect(textBox_, &QPlainTextEdit::textChanged, this, [this] {
        if (textBox_->toPlainText() != showMsgText_) {
            // Without the blocker, putting the text back would raise textChanged again from inside
            // its own handler.
            const QSignalBlocker quiet(textBox_);
            textBox_->setPlainText(showMsgText_);
        }
    });
    selectionClearTimer_->setInterval(500);
    connect(selectionClearTimer_, &QTimer::timeout, this, [this] {
        QTextCursor cursor = textBox_->textCursor();
        // The cursor is set only when something is selected, so an idle tick leaves the text box
        // alone.
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            textBox_->setTextCursor(cursor);
        }
    });
    selectionClearTimer_->start();
    resize(textBox_->size());
}

QString FormShowMsgText::text() const {
    return textBox_->toPlainText();
}

bool FormShowMsgText::eventFilter(QObject* watched, QEvent* event) {
    // The event counts as handled here, so the text box does not also select the word under the
    // pointer.
    if (event->type() == QEvent::MouseButtonDblClick && watched == textBox_->viewport()) {
        close();
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == textBox_) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            close();
        return true;  // no key reaches the text
    }
    return QWidget::eventFilter(watched, event);
}

// Covers Esc when the key reaches the window itself; keys sent to the text box end in eventFilter.
void FormShowMsgText::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
}

void FormShowMsgText::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

MessagePopups::MessagePopups(contracts::VoiceCommandHub& voice, QWidget* owner, QObject* parent)
    : QObject(parent), voice_(voice), owner_(owner) {
}

// The popups are created without a parent widget, so they are deleted here explicitly.
MessagePopups::~MessagePopups() {
    unloadAll();
}

// A popup the learner closed goes at the next turn of the event loop: until then it is hidden,
// and a new one is made rather than showing the one that is going.
void MessagePopups::showMessagePicture(const QImage& picture, bool translucent) {
    if (showMsg_.isNull() || showMsg_->isHidden()) {
        showMsg_ = new FormShowMsg();
        desktop::standAbove(*showMsg_, owner_);
        connect(showMsg_, &FormShowMsg::activated, this, [this] { registerVoiceWords(ShowMsgFormId); });
    }
    showMsg_->showPicture(picture, translucent);
}

// Closed at once, not at the next turn of the event loop: the page window reads
// `ShowMsgOpen` and `ShowMsgTextOpen` right after.
void MessagePopups::closeMessagePicture() {
    // Deleting null does nothing, so this may be called with no popup open. The guarded pointer is
    // null as soon as the delete returns.
    delete showMsg_.data();
}

void MessagePopups::showMessageText(const QString& text) {
    // The text is fixed when the window is constructed, so a new text needs a new window, unlike
    // the picture popup, which is used again while it is visible.
    closeMessageText();
    showMsgText_ = new FormShowMsgText(text);
    desktop::standAbove(*showMsgText_, owner_);
    connect(showMsgText_, &FormShowMsgText::activated, this,
            [this] { registerVoiceWords(ShowMsgTextFormId); });
    skins::sizeFormToPicture(*showMsgText_);
    showMsgText_->show();
    showMsgText_->raise();
}

void MessagePopups::closeMessageText() {
    delete showMsgText_.data();
}

void MessagePopups::unloadAll() {
    closeMessagePicture();
    closeMessageText();
}

// Runs each time a popup is activated, not when it is shown, and does nothing unless voice
// commands are both available and switched on. A form id other than that of the picture popup is
// taken as the text popup.
void MessagePopups::registerVoiceWords(int formId) {
    const core::ModeSwitches& modes = core::appState().modes;
    if (!modes.voiceCommandAvailable || !modes.voiceCommandOn)
        return;
    contracts::VoiceCommandBinding binding;
    if (formId == ShowMsgFormId) {
        binding.window = showMsg_.data();
        // The action goes through MessagePopups and not through the window's pointer, so a command
        // that comes after the popup has gone deletes null and does no harm.
        binding.actions[QStringLiteral("close")] = [this](int) { closeMessagePicture(); };
    } else {
        binding.window = showMsgText_.data();
        binding.actions[QStringLiteral("close")] = [this](int) { closeMessageText(); };
    }
    voice_.bindVoiceCommands(formId, std::move(binding));
    voice_.setVoiceCommand(QStringLiteral("Close Window/Exit Window/Exit Page/Exit/Close"), formId, true);
}

}  // namespace player
