/*
 * Lets a learner be picked, added or deleted in a window with two layouts; the edition's skin
 * style, read once in the constructor, decides between them. load dresses the window and fills it
 * from accounts_, and activate must come after it, because the voice words are bound to the
 * buttons load makes. Clicks, a double-click in the list and Enter all arrive at myButtonsClick,
 * which turns the index into a call on accounts_. An empty message from accounts_ means there is
 * nothing to report; any other is shown to the learner.
 */
#include "learners/window/formuser.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/state/appstate.h"
#include "learners/window/formuseradd.h"
#include "learners/window/learnerwindowservices.h"
#include "learners/window/learnerwindowskins.h"
#include "skins/windows/formroutines.h"

namespace learners {

namespace {

const QColor kBoxColour(235, 244, 184);
constexpr int kNameLength = 25;
constexpr int kTitleString = 142;  // "Users"
const QString kVoiceWords = QStringLiteral("Set Current User/Ceate a New Account/Close Windows/Exit/");

// Black text is set along with the light back colour, so that a dark desktop theme cannot leave
// light text on a light box.
void paintBox(QWidget& box) {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, kBoxColour);
    palette.setColor(QPalette::Button, kBoxColour);
    palette.setColor(QPalette::Window, kBoxColour);
    palette.setColor(QPalette::Text, Qt::black);
    box.setPalette(palette);
    box.setAutoFillBackground(true);
}

}  // namespace

// accounts_ is built from store_, so store_ has to stay declared before it in the class. Both the
// combo box and the list are created in either style; the dress method hides the one not used, so
// code may touch either without a null check.
FormUser::FormUser(LearnerWindowServices& services, QWidget* parent)
    : LearnerDialog(core::appState().edition.resourceDllHandle.get(), parent),
      services_(services),
      store_(services.paths),
      accounts_(store_, services.settings, services.paths),
      comboStyle_(core::appState().edition.skinStyle == 1),
      comboUser_(new QComboBox(this)),
      listUsers_(new QListWidget(this)),
      textUser_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("FormUser"));
    comboUser_->setObjectName(QStringLiteral("ComboUser"));
    listUsers_->setObjectName(QStringLiteral("ListUsers"));
    textUser_->setObjectName(QStringLiteral("TextUser"));
    // This signal also fires when code changes the index, which is why showEntries blocks it while
    // it refills the box.
    connect(comboUser_, &QComboBox::currentIndexChanged, this, [this] { comboUserClick(); });
    // Only the list style shows this list, so index 0 here leads to confirm, as the Ok button
    // does.
    connect(listUsers_, &QListWidget::itemDoubleClicked, this, [this] { myButtonsClick(0); });
    textUser_->installEventFilter(this);
}

FormUser::~FormUser() = default;

void FormUser::load() {
    const bool registerExit = core::currentEditionBehaviour().registerExitButton;
    const LearnerWindowSkin skin = comboStyle_ ? formUserComboSkin(registerExit) : formUserListSkin();
    dressBackground(skin.background, comboStyle_ ? QSize(350, 240) : QSize(305, 200));
    dressButtons(skin.buttons, comboStyle_ ? QStringList{"Select", "New account", "x"}
                                           : QStringList{"Ok", "Delete", "x", "Add"});
    if (comboStyle_)
        dressCombo();
    else
        dressList();
    skins::sizeFormToPicture(*this);

    accounts_.load();
    // A negative index means no entry. The combo style raises it to 0, so its first entry is
    // chosen; the list style passes it on, and row -1 leaves nothing selected.
    showEntries(comboStyle_ ? std::max(0, accounts_.currentIndex()) : accounts_.currentIndex());
}

void FormUser::dressCombo() {
    listUsers_->hide();
    comboUser_->setGeometry(130, 40, 190, 26);
    comboUser_->show();
    textUser_->setGeometry(130, 82, 190, 30);
    textUser_->setFrame(false);
    textUser_->clear();
    QFont font(QStringLiteral("Arial"), 16);
    font.setBold(true);
    textUser_->setFont(font);
    // The colours have to be set before makePasswordBox, which copies the box's back colour into a
    // style sheet at the moment it is called.
    paintBox(*comboUser_);
    paintBox(*textUser_);
    makePasswordBox(*textUser_);
    setTabOrder(comboUser_, textUser_);
}

void FormUser::dressList() {
    comboUser_->hide();
    textUser_->setGeometry(52, 32, 200, 24);
    // Shown while the box is empty: as the box's text it would not fit the name's length.
    textUser_->setPlaceholderText(LearnerAccounts::Placeholder);
    listUsers_->setGeometry(52, 64, 200, 90);
    listUsers_->show();
    setTabOrder(textUser_, listUsers_);
    setWindowTitle(core::loadResString(kTitleString));
}

void FormUser::activate() {
    textUser_->setMaxLength(kNameLength);
    textUser_->selectAll();
    activateWindowGeometry();
    // voiceBinding reads the buttons that dressButtons made, so load has to have run by now.
    registerVoiceWords(services_, kVoiceWords, VoiceFormId, voiceBinding());
}

// Refills the control of the current style from accounts_ and selects the given entry, -1 for
// none. Call it after each change to the accounts, since the control holds only a copy of the
// names.
void FormUser::showEntries(int selected) {
    if (comboStyle_) {
        // Clearing and refilling would each report an index change, and adding to an empty combo
        // box selects entry 0 by itself. With the signals blocked, comboUserClick runs just once,
        // below, for the final entry.
        const QSignalBlocker block(comboUser_);
        comboUser_->clear();
        comboUser_->addItems(accounts_.entries());
        comboUser_->setCurrentIndex(selected);
    } else {
        listUsers_->clear();
        listUsers_->addItems(accounts_.entries());
        listUsers_->setCurrentRow(selected);
    }
    // Choosing an entry by code counts as choosing it.
    if (comboStyle_)
        comboUserClick();
}

// Fits the password box to the chosen entry: emptied and disabled where no password is needed,
// enabled where one is.
void FormUser::comboUserClick() {
    const bool password = accounts_.needsPassword(comboUser_->currentIndex());
    if (!password)
        textUser_->clear();
    textUser_->setEnabled(password);
    // load gets here before the window is shown; the focus moves to the password box only when the
    // choice is made in a visible window.
    if (password && isVisible())
        textUser_->setFocus();
}

// The same index means different things in the two styles: 1 creates an account in the combo style
// but deletes a learner in the list style, and 3 exists only in the list style. A change to the
// button tables has to be matched here.
void FormUser::myButtonsClick(int index) {
    // A press that arrives after the window has closed must not change the accounts any more.
    if (isUnloaded())
        return;
    if (comboStyle_) {
        switch (index) {
            case 0: select(); break;
            case 1: newAccount(); break;
            case 2: unload(); break;
            default: break;
        }
        return;
    }
    switch (index) {
        case 0: confirm(); break;
        case 1: deleteLearner(); break;
        case 2: unload(); break;
        case 3: addLearner(); break;
        default: break;
    }
}

// Closes the window only when accounts_ has no objection; otherwise the entry and the typed
// password stay, so the learner can correct them.
void FormUser::select() {
    const LearnerMessage message = accounts_.select(comboUser_->currentIndex(), textUser_->text());
    if (message.isEmpty()) {
        unload();
        return;
    }
    showLearnerMessage(services_, message);
}

void FormUser::newAccount() {
    // The second window works on this window's accounts_ by reference, so a learner it creates is
    // already among the entries when showModal returns.
    FormUserAdd add(services_, accounts_);
    add.load();
    add.activate();
    add.showModal(services_.shown);
    // The new learner is selected, so that Select asks for the password just given.
    if (accounts_.createdIndex() >= 0)
        showEntries(accounts_.createdIndex());
}

// Like select, but without a password. With nothing selected the row is -1, and it is left to
// accounts_ to answer that.
void FormUser::confirm() {
    const LearnerMessage message = accounts_.confirm(listUsers_->currentRow());
    if (message.isEmpty()) {
        unload();
        return;
    }
    showLearnerMessage(services_, message);
}

void FormUser::deleteLearner() {
    // The row is read once and used for the check, the question and the removal, so the learner
    // removed is the one the question was about.
    const int row = listUsers_->currentRow();
    switch (accounts_.deleteStep(row)) {
        case LearnerAccounts::DeleteStep::Nothing: return;
        case LearnerAccounts::DeleteStep::RefuseDefault:
            showLearnerMessage(services_, {LearnerAccounts::CannotDeleteDefault, {}});
            return;
        case LearnerAccounts::DeleteStep::AskFirst: break;
    }
    // Any answer other than Ok, closing the question included, leaves the learner in place.
    const int answer = showLearnerMessage(services_, {LearnerAccounts::DeleteThisLearner, {}}, -3355);
    if (answer != core::msgbox::Ok)
        return;
    const LearnerMessage message = accounts_.remove(row);
    // The list is refilled even when remove has something to report, so it shows what accounts_
    // now holds. Nothing stays selected: after removing row 2 the former row 3 moves up to 2, and
    // a second press of Delete would otherwise aim at it.
    showEntries(-1);
    if (!message.isEmpty())
        showLearnerMessage(services_, message);
}

// A refused name stays in the box to be corrected; only an added one is cleared away.
void FormUser::addLearner() {
    const LearnerMessage message = accounts_.add(textUser_->text());
    if (!message.isEmpty()) {
        showLearnerMessage(services_, message);
        return;
    }
    // Refilling the list loses its selection, so the row selected before is passed in to be set
    // again.
    showEntries(listUsers_->currentRow());
    textUser_->clear();
}

// Enter in the new learner's name adds it (list style); the window does not see that Enter.
bool FormUser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textUser_ && !comboStyle_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            myButtonsClick(3);
            // Swallowing the key matters: passed on, it would reach keyPressEvent, which presses
            // button 0, and Ok could close the window instead of adding the name.
            return true;
        }
    }
    return LearnerDialog::eventFilter(watched, event);
}

// The base class paints first, so that the caption lands on top of the background.
void FormUser::paintEvent(QPaintEvent* event) {
    LearnerDialog::paintEvent(event);
    if (!comboStyle_)
        skins::printFormCaption(*this, core::loadResString(kTitleString));
}

}  // namespace learners
