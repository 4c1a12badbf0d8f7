/*
 * Lets the current user edit contact details, stores them and exports the progress file that holds
 * them. The window owns one ProgressFile and builds ContactDetails on it, so reading, saving and
 * exporting all work on the same object. load() fills the boxes and keeps a copy of the texts in
 * loaded_; the export compares the boxes with that copy to decide whether to offer a save, so
 * load() has to run before the buttons are used. Save and Export share one check, and a text that
 * fails it keeps the window open.
 */
#include "learners/details/formsendinfo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialogs/commondialogs.h"
#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/progress/progressfile.h"
#include "learners/logging.h"
#include "learners/progress/progresswindowskin.h"
#include "learners/window/learnerwindowservices.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"
#include "skins/windows/picturewidget.h"

namespace learners {
namespace {

const QColor kBackColour(193, 214, 185);
constexpr QSize kWindowSize(380, 300);
constexpr int kFieldLeft = 130;
constexpr int kSaveQuestionStyle = -3355;  // OK, Cancel and the close button
const QString kSaveQuestion = QStringLiteral("Do you want to save befor exporting?");
const QString kExportFilter = QStringLiteral("All (*.apc)| *.apc");

// The title label starts from this font too and only raises the size to 12 points.
QFont fieldFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

}  // namespace

// details_ keeps working on *file_, so file_ has to be created first. makeBox() already runs in
// the initialiser list, which is possible because the LearnerDialog base is complete by then and
// can be the boxes' parent.
FormSendInfo::FormSendInfo(LearnerWindowServices& services, QWidget* parent)
    : LearnerDialog(core::appState().edition.resourceDllHandle.get(), parent),
      services_(services),
      file_(std::make_unique<coursedata::ProgressFile>(services.paths, core::appState().modes)),
      details_(*file_),
      textUserName_(new QLabel(this)),
      textName_(makeBox(QStringLiteral("TextName"), 78, NameLength)),
      textFamily_(makeBox(QStringLiteral("TextFamily"), 108, NameLength)),
      textEmail_(makeBox(QStringLiteral("Textemail"), 138, EmailLength)),
      textTelephone_(makeBox(QStringLiteral("TextTelephone"), 168, PhoneLength)),
      textMobile_(makeBox(QStringLiteral("TextMobile"), 198, PhoneLength)),
      cmdSave_(new QPushButton(QStringLiteral("Save"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      cmdExport_(new QPushButton(QStringLiteral("Export"), this)) {
    setObjectName(QStringLiteral("FormSendInfo"));
    setBackColor(kBackColour);
    resize(kWindowSize);

    // `PictureInfo` behind the fields: the top left of the page window's own background, on the
    // window's back colour where the library has no such picture.
    auto* pictureInfo = new skins::PictureWidget(this);
    pictureInfo->setObjectName(QStringLiteral("PictureInfo"));
    pictureInfo->setBackColor(kBackColour);
    pictureInfo->setPicture(skins::loadResourcePicture(core::appState().edition.resourceDllHandle.get(),
                                                       QLatin1String(SendInfoPicture)));
    pictureInfo->setGeometry(PictureInfoPlace);
    // Later children are stacked above earlier ones, and the boxes were made in the initialiser
    // list. Without this call the picture would cover them.
    pictureInfo->lower();

    auto* title = new QLabel(QStringLiteral("Current User Profile"), this);
    QFont titleFont = fieldFont();
    titleFont.setPointSizeF(12);
    title->setFont(titleFont);
    title->setGeometry(12, 8, 300, 24);
    const QStringList captions{QStringLiteral("User Name:"), QStringLiteral("*Name:"),
                               QStringLiteral("*Family:"),   QStringLiteral("*E-mail:"),
                               QStringLiteral("Telephone:"), QStringLiteral("Mobile:")};
    for (int row = 0; row < captions.size(); ++row) {
        auto* label = new QLabel(captions[row], this);
        label->setFont(fieldFont());
        // Rows are 30 pixels apart and line up with the tops given to makeBox(): row 1 is at 48 +
        // 30 = 78, the place of TextName, and row 3 at 138, the place of Textemail. A changed step
        // has to be changed there as well.
        label->setGeometry(20, 48 + row * 30, kFieldLeft - 26, 24);
    }
    textUserName_->setObjectName(QStringLiteral("textusername"));
    textUserName_->setFont(fieldFont());
    textUserName_->setGeometry(kFieldLeft, 48, 220, 24);

    // The buttons stand at 60, 150 and 240. The last ends at 320, which leaves the same 60 pixels
    // on both sides of the 380 wide window.
    int left = 60;
    for (QPushButton* button : {cmdSave_, cmdCancel_, cmdExport_}) {
        button->setGeometry(left, 250, 80, 28);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, kBackColour);
        button->setPalette(palette);
        left += 90;
    }
    cmdSave_->setObjectName(QStringLiteral("CmdSave"));
    cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    cmdExport_->setObjectName(QStringLiteral("CmdExport"));
    connect(cmdSave_, &QPushButton::clicked, this, &FormSendInfo::cmdSaveClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &FormSendInfo::cmdCancelClick);
    connect(cmdExport_, &QPushButton::clicked, this, &FormSendInfo::cmdExportClick);
}

FormSendInfo::~FormSendInfo() = default;

// Makes one input box in the common column. The length limit also cuts pasted text, while the
// event filter installed here sees the keys before the box does.
QLineEdit* FormSendInfo::makeBox(const QString& name, int top, int maxLength) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFont(fieldFont());
    box->setMaxLength(maxLength);
    box->setGeometry(kFieldLeft, top, 220, 24);
    box->installEventFilter(this);
    return box;
}

void FormSendInfo::load() {
    const ContactDetails::Loaded loaded = details_.load(core::appState().currentUser);
    core::showPlainMessages(services_.messages, loaded.messages);
    textUserName_->setText(loaded.userName);
    // Kept as read, before anything is typed, as the measure for unsaved changes in
    // cmdExportClick().
    loaded_ = loaded.fields;
    textName_->setText(loaded_.name);
    textFamily_->setText(loaded_.family);
    textTelephone_->setText(loaded_.telephone);
    textMobile_->setText(loaded_.mobile);
    textEmail_->setText(loaded_.email);
    // Tab follows the rows from top to bottom, with the e-mail before the two phone numbers,
    // unlike the order of the members in ContactFields.
    setTabOrder(textName_, textFamily_);
    setTabOrder(textFamily_, textEmail_);
    setTabOrder(textEmail_, textTelephone_);
    setTabOrder(textTelephone_, textMobile_);
    skins::centerForm(*this);
}

// The braces fill ContactFields by position: name, family, telephone, mobile, e-mail. The texts
// are all strings, so two swapped entries would still compile and end up in each other's field.
ContactFields FormSendInfo::fields() const {
    return {textName_->text(), textFamily_->text(), textTelephone_->text(), textMobile_->text(),
            textEmail_->text()};
}

void FormSendInfo::showMessage(const QString& text, int style) {
    services_.messages.showMessageForm({text, style, false, 0, QString()});
}

// True means that the fields passed checkInfo(), and callers go on only then. On a problem nothing
// is stored, and the cursor is put into the box to be corrected once the message has been given.
bool FormSendInfo::saveinformation() {
    if (const std::optional<InfoProblem> problem = checkInfo(fields())) {
        showMessage(problem->message);
        // Name and Family have their own branch; a problem with any other field leads to the
        // e-mail box.
        QLineEdit* box = problem->field == ContactField::Name     ? textName_
                         : problem->field == ContactField::Family ? textFamily_
                                                                  : textEmail_;
        box->setFocus();
        return false;
    }
    if (!details_.save(textUserName_->text(), fields()))
        qCWarning(lcLearners) << "the contact details could not be stored";
    return true;
}

void FormSendInfo::cmdSaveClick() {
    if (saveinformation())
        unload();
}

void FormSendInfo::cmdCancelClick() {
    unload();
}

void FormSendInfo::cmdExportClick() {
    // The question is asked only when a box differs from what load() read. Answer 1 saves first,
    // and a failed check ends the export there; any other answer goes on to the export without
    // saving.
    if (fields() != loaded_ &&
        services_.messages.showMessageForm({kSaveQuestion, kSaveQuestionStyle, false, 0, QString()}) == 1) {
        if (!saveinformation())
            return;
    }
    if (services_.dialogs == nullptr)
        return;
    core::FileDialogRequest request;
    // The edition's name is the suggestion. The dialog works on the same request, so request.file
    // is read again afterwards as the chosen path.
    request.file = core::currentEditionBehaviour().contactDetailsExportName;
    request.filter = kExportFilter;
    request.filterIndex = 1;
    request.overwritePrompt = true;
    request.hideReadOnly = true;
    request.owner = this;
    if (!services_.dialogs->showSaveDialog(request) || request.file.isEmpty())
        return;
    // A progress file that cannot be read, or an export that cannot be written, is said.
    const std::optional<QByteArray> bytes = details_.exportBytes();
    QString error;
    // The test for missing bytes comes first, so *bytes is never read when there are none. In that
    // case error stays empty and the log shows the path alone.
    if (!bytes || !ContactDetails::writeExport(request.file, *bytes, &error)) {
        qCWarning(lcLearners) << "the export could not be written" << request.file << error;
        showMessage(QStringLiteral("The file could not be written: ") + request.file);
    }
}

// The filters judge what a key types. Tab, Enter and Esc type nothing into a box: they move
// between the fields and reach the window.
bool FormSendInfo::eventFilter(QObject* watched, QEvent* event) {
    // Other events go to the base class, which may have filters of its own.
    if (event->type() != QEvent::KeyPress)
        return LearnerDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // The test for empty text also protects the text.front() calls below. Shift or an arrow key
    // types no text, and returning false hands such a key on to the box.
    if (text.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return false;
    // Returning true swallows the key. The phone boxes drop an unwanted key silently, while the
    // name, family and e-mail boxes explain it with a message.
    if (watched == textTelephone_ || watched == textMobile_)
        return !filterPhoneKey(text.front());
    if (!filterLetter(text.front())) {
        showMessage(LetterFilterMessage);
        return true;
    }
    return false;
}

}  // namespace learners
