/*
 * Asks for a name and a password typed twice, and has the LearnerAccounts of the opening window
 * create the learner. The constructor makes the boxes, load dresses the window and adds the
 * buttons, and activate, called after load, binds the voice words to them. Only create touches the
 * accounts; the other two buttons just close the window. The opener finds the result in the shared
 * accounts object afterwards.
 */
#include "learners/window/formuseradd.h"

#include <QLineEdit>

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "learners/accounts/learneraccounts.h"
#include "learners/window/learnerwindowservices.h"
#include "learners/window/learnerwindowskins.h"
#include "skins/windows/formroutines.h"

namespace learners {

namespace {

const QColor kBoxColour(235, 244, 184);
const QString kVoiceWords = QStringLiteral("OK/Cancel/Close/Exit");
// The boxes stand beside the labels the background draws: name, password, confirmation.
constexpr int kBoxLeft = 150;
constexpr int kBoxWidth = 180;
constexpr int kBoxHeight = 22;
// The tops are 42 apart, so boxes 22 high leave a gap of 20 between them. The constructor takes
// them by position: 0 name, 1 password, 2 confirmation.
constexpr int kBoxTops[] = {62, 104, 146};

// The window becomes the box's Qt parent and deletes it, so the returned pointer must not be
// deleted by the caller.
QLineEdit* makeBox(QWidget* window, const char* name, int top, bool password) {
    auto* box = new QLineEdit(window);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(kBoxLeft, top, kBoxWidth, kBoxHeight);
    box->setFrame(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kBoxColour);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    // This comes after the palette is set, because makePasswordBox takes the back colour from it.
    if (password)
        LearnerDialog::makePasswordBox(*box);
    return box;
}

}  // namespace

// The boxes are created from top to bottom, and with no setTabOrder call that order is also the
// one Tab follows.
FormUserAdd::FormUserAdd(LearnerWindowServices& services, LearnerAccounts& accounts, QWidget* parent)
    : LearnerDialog(core::appState().edition.resourceDllHandle.get(), parent),
      services_(services),
      accounts_(accounts),
      textName_(makeBox(this, "TextName", kBoxTops[0], false)),
      textPass1_(makeBox(this, "TextPass1", kBoxTops[1], true)),
      textPass2_(makeBox(this, "TextPass2", kBoxTops[2], true)) {
    setObjectName(QStringLiteral("FormUserAdd"));
}

void FormUserAdd::load() {
    const LearnerWindowSkin skin = formUserAddSkin(core::currentEditionBehaviour().registerExitButton);
    dressBackground(skin.background, QSize(350, 240));
    dressButtons(skin.buttons, {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("x")});
    skins::sizeFormToPicture(*this);
}

void FormUserAdd::activate() {
    registerVoiceWords(services_, kVoiceWords, VoiceFormId, voiceBinding());
    textName_->setFocus();
}

void FormUserAdd::myButtonsClick(int index) {
    if (isUnloaded())
        return;
    if (index == 0)
        create();
    else if (index == 1 || index == 2)
        unload();
}

// Nothing is checked here: the three texts go to createAccount as typed. Its message and
// createdIndex are looked at separately, since an account can be created and still have something
// to report.
void FormUserAdd::create() {
    const LearnerMessage message =
        accounts_.createAccount(textName_->text(), textPass1_->text(), textPass2_->text());
    if (!message.isEmpty())
        showLearnerMessage(services_, message);
    // A refused name or password, or a learner list that could not be stored, keeps the window
    // open; a created account closes it, even when its folder could not be made (the message
    // said what).
    if (accounts_.createdIndex() >= 0)
        unload();
}

}  // namespace learners
