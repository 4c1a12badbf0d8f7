/*
 * Builds the media path dialog and moves its choice between the controls and the edition's
 * settings. formLoad has to run before the dialog is shown: it reads the stored choice and sets
 * twoDiscs_, which decides whether the second row shows and is passed on by OK. Until then edits
 * live in the controls alone; cmdOkClick hands them to applyMediaPath and closes the dialog only
 * if they were stored.
 */
#include "launcher/mediapath/formcdpath.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "contracts/folderchooser.h"
#include "contracts/mediaviewers.h"
#include "core/disc/disclabels.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "launcher/mediapath/mediapathchoice.h"
#include "skins/windows/formroutines.h"

namespace launcher {
namespace {

// The parent owns the button, and the place is relative to that parent: the CD buttons are laid
// out within the frame, the lower ones within the dialog.
QPushButton* button(const char* name, const char* caption, QRect place, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter in a path box would
    // press one of them.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* textBox(const char* name, QRect place, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

}  // namespace

// The frame is the parent of the CD buttons and path boxes, so it must be created before them.
// Members are initialised in the order the class declares them, which has to keep frame1_ ahead of
// those four.
FormCDPath::FormCDPath(core::SettingsStores& settings, core::MessageBoxes& messages,
                       contracts::FolderChooser& chooser, contracts::MediaViewers& viewers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      settings_(settings),
      messages_(messages),
      chooser_(chooser),
      viewers_(viewers),
      checkRunFromHard_(new QCheckBox(QStringLiteral("Run from Hard Disk"), this)),
      frame1_(new QGroupBox(QStringLiteral("Choose Folder"), this)),
      cmdCD1_(button("CmdCD1", "CD1...", {12, 24, 49, 25}, frame1_)),
      textPath1_(textBox("TextPath1", {72, 24, 201, 27}, frame1_)),
      cmdCD2_(button("CmdCD2", "CD2...", {12, 52, 49, 25}, frame1_)),
      textPath2_(textBox("TextPath2", {72, 52, 201, 27}, frame1_)),
      cmdOk_(button("CmdOk", "Ok", {54, 146, 49, 27}, this)),
      cmdCancel_(button("CmdCancel", "Cancel", {128, 146, 49, 27}, this)),
      cmdHelp_(button("CmdHelp", "Help", {204, 146, 49, 27}, this)) {
    setObjectName(QStringLiteral("FormCDPath"));
    setWindowTitle(QStringLiteral("Media Path"));
    setFixedSize(312, 184);
    checkRunFromHard_->setObjectName(QStringLiteral("CheckRunFromHard"));
    checkRunFromHard_->setGeometry(10, 16, 133, 23);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(10, 42, 289, 95);
    frame1_->hide();
    // The box's click runs when its value changes, also when the load ticks it.
    connect(checkRunFromHard_, &QCheckBox::toggled, this, &FormCDPath::checkRunFromHardClick);
    connect(cmdCD1_, &QPushButton::clicked, this, &FormCDPath::cmdCD1Click);
    connect(cmdCD2_, &QPushButton::clicked, this, &FormCDPath::cmdCD2Click);
    connect(cmdOk_, &QPushButton::clicked, this, &FormCDPath::cmdOkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &FormCDPath::cmdCancelClick);
    connect(cmdHelp_, &QPushButton::clicked, this, &FormCDPath::cmdHelpClick);
}

void FormCDPath::formLoad() {
    const qint32 edition = core::appState().edition.editionId;
    const MediaPathSettings stored = readMediaPathSettings(settings_, edition);
    // Emits toggled only if the state changes. A box that is already ticked does not run the click
    // handler, so the texts are filled again below for that case.
    checkRunFromHard_->setChecked(stored.runFromHard);
    // With a count of 1 the second row is hidden; from 2 on it shows. There is no third row for a
    // higher count.
    twoDiscs_ = core::getDiscCount(edition) >= 2;
    textPath2_->setVisible(twoDiscs_);
    cmdCD2_->setVisible(twoDiscs_);
    if (stored.runFromHard) {
        textPath1_->setText(stored.hardPath1);
        textPath2_->setText(stored.hardPath2);
        frame1_->show();
    }
    skins::centerForm(*this);
}

// Ticked: the folders show, filled again from the settings (a folder typed or chosen and not
// stored yet is replaced); unticked: they hide and keep their texts.
void FormCDPath::checkRunFromHardClick() {
    if (!checkRunFromHard_->isChecked()) {
        frame1_->hide();
        return;
    }
    frame1_->show();
    const MediaPathSettings stored = readMediaPathSettings(settings_, core::appState().edition.editionId);
    textPath1_->setText(stored.hardPath1);
    textPath2_->setText(stored.hardPath2);
}

void FormCDPath::cmdCD1Click() {
    chooseFolder(*textPath1_, QStringLiteral("Invalid Path CD1"));
}

void FormCDPath::cmdCD2Click() {
    chooseFolder(*textPath2_, QStringLiteral("Invalid Path CD2"));
}

// The chooser starts at the box's folder; a chosen folder without a disc copy is refused and
// the box keeps its text.
void FormCDPath::chooseFolder(QLineEdit& box, const QString& refusal) {
    const std::optional<QString> chosen = chooser_.chooseDir(QStringLiteral("Open"), box.text());
    // No choice leaves the box as it was and shows no message.
    if (!chosen)
        return;
    // The box takes the folder acceptChosenFolder returns, which need not be spelled like the
    // chosen one.
    if (const std::optional<QString> folder = acceptChosenFolder(*chosen))
        box.setText(*folder);
    else
        showMessage(refusal);
}

void FormCDPath::cmdOkClick() {
    // The boxes go over as they stand, including text typed by hand that never passed through
    // chooseFolder. twoDiscs_ goes along because the second box may be hidden.
    const MediaPathOutcome outcome =
        applyMediaPath(settings_, core::appState().edition.editionId,
                       {checkRunFromHard_->isChecked(), textPath1_->text(), textPath2_->text(), twoDiscs_});
    // The texts come back from the outcome in either case, so a refused choice is shown as
    // applyMediaPath left it.
    textPath1_->setText(outcome.textPath1);
    textPath2_->setText(outcome.textPath2);
    // The dialog stays open after the message, for the user to correct the folders or cancel.
    if (!outcome.stored) {
        showMessage(outcome.message);
        return;
    }
    accept();
}

void FormCDPath::cmdCancelClick() {
    reject();
}

void FormCDPath::cmdHelpClick() {
    viewers_.showFormHelpMediaPath();
}

void FormCDPath::showMessage(const QString& text) {
    // The answer is not used: the message only informs.
    messages_.showMessageForm({text, 1, false, 0, QString()});
}

}  // namespace launcher
