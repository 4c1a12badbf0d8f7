/*
 * Gives the learner windows their common dress and input handling. A derived window calls
 * dressBackground and dressButtons from its load, and may then ask for voiceBinding, which depends
 * on the buttons made there. Mouse clicks and the Enter key both end in the derived class's
 * myButtonsClick with the button's index. Where the resource library lacks a picture, a plain one
 * is drawn, so the window stays usable.
 */
#include "learners/window/learnerdialog.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "learners/logging.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/button/voicebuttons.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"

namespace learners {

// The library is borrowed, not owned: it has to outlive the dressing of the window.
LearnerDialog::LearnerDialog(const platform::ResourceLibrary* library, QWidget* parent)
    : DraggedModalWindow(parent), library_(library) {
}

LearnerDialog::~LearnerDialog() = default;

void LearnerDialog::dressBackground(const char* pictureName, QSize plainSize) {
    const QImage background = skins::loadResourcePicture(library_, QString::fromLatin1(pictureName));
    setPicture(background);
    if (background.isNull()) {
        qCWarning(lcLearners) << "No" << pictureName << "picture; the window is drawn plain";
        setBackColor(QColor(236, 240, 232));
    }
    // The plain size counts only when the picture is missing; otherwise the window takes the
    // picture's own size, whatever the caller passed.
    resize(background.isNull() ? plainSize : background.size());
}

contracts::VoiceCommandBinding LearnerDialog::voiceBinding() {
    contracts::VoiceCommandBinding binding;
    binding.window = this;
    skins::bindVoiceButtons(binding, QStringLiteral("MyButtons"), buttons_);
    return binding;
}

// The position in the table, the button's array index and the number given to myButtonsClick are
// all the same. Call this once per window: a second call would append buttons that start again at
// index 0.
void LearnerDialog::dressButtons(const std::vector<ButtonSkin>& skins, const QStringList& plainCaptions) {
    for (std::size_t index = 0; index < skins.size(); ++index) {
        const ButtonSkin& skin = skins[index];
        auto* button = new skins::Button(this);
        button->setObjectName(QStringLiteral("MyButtons"));
        // Without focus on the buttons, a click leaves the cursor in the text box, and Enter goes
        // to the window's default button.
        button->setFocusPolicy(Qt::NoFocus);
        button->setArrayIndex(static_cast<int>(index));
        // The index is captured by value, because the loop variable has moved on by the time of a
        // click.
        connect(button, &skins::Button::click, this,
                [this, index] { myButtonsClick(static_cast<int>(index)); });
        QImage up = skins::loadResourcePicture(library_, QString::fromLatin1(skin.up));
        QImage down = skins::loadResourcePicture(library_, QString::fromLatin1(skin.down));
        // A missing up picture replaces both states, so that the pair matches. A caption list
        // shorter than the table gives an empty caption, not an error.
        if (up.isNull()) {
            const QString caption = plainCaptions.value(static_cast<int>(index));
            up = skins::plainButtonPicture(caption, false);
            down = skins::plainButtonPicture(caption, true);
        }
        button->setPicture(up);
        button->setPictureDown(down);
        if (skin.move != nullptr)
            button->setPictureMove(skins::loadResourcePicture(library_, QString::fromLatin1(skin.move)));
        if (skin.toolTip != nullptr)
            button->setToolTip(QString::fromLatin1(skin.toolTip));
        button->move(skin.place);
        button->show();
        buttons_.push_back(button);
    }
}

// Set the palette's Base colour before the call: it is copied as text, 235, 244, 184 becoming
// #ebf4b8, and a later palette change does not reach the style sheet. 42 is the character code of
// the asterisk.
void LearnerDialog::makePasswordBox(QLineEdit& box) {
    box.setEchoMode(QLineEdit::Password);
    // A style sheet replaces the palette's colours: the back colour goes with it.
    box.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; background-color: %1; }")
                          .arg(box.palette().color(QPalette::Base).name()));
}

void LearnerDialog::activateWindowGeometry() {
    skins::sizeFormToPicture(*this);
}

// F4 closes the window, as it always did, and so does Esc, where a desktop user reaches for
// it; Enter presses the default button. A box or list with the focus leaves these keys to the
// window.
void LearnerDialog::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad arrives with the keypad modifier, so that one counts as plain. With
    // any other modifier, as in Shift+Enter, the key is treated as unknown and goes to the base
    // class.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (plain ? event->key() : Qt::Key_unknown) {
        case Qt::Key_F4:
        case Qt::Key_Escape: unload(); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (defaultButton() >= 0) {
                myButtonsClick(defaultButton());
                return;
            }
            break;
        default: break;
    }
    DraggedModalWindow::keyPressEvent(event);
}

}  // namespace learners
