/*
 * Asks for a bookmark's name and saves it under the page code set beforehand. Ok runs the checks
 * in order, from an empty name through one the file cannot hold to a failed save, and each of them
 * leaves the box open with the text untouched. The box is accepted only after a successful save,
 * so a caller can take an accepted result to mean that the bookmark is stored.
 */
#include "player/bookmarks/forminputtext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages/messageboxes.h"
#include "coursedata/bookmarks/bookmarks.h"

namespace player {

FormInputText::FormInputText(coursedata::Bookmarks& bookmarks, core::MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), bookmarks_(bookmarks), messages_(messages) {
    setWindowTitle(QStringLiteral("Input Text"));
    labelName_ = new QLabel(QStringLiteral("Name:"), this);
    labelName_->setObjectName(QStringLiteral("LabelName"));
    textName_ = new QLineEdit(this);
    textName_->setObjectName(QStringLiteral("TextName"));
    cmdOk_ = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk_->setObjectName(QStringLiteral("CmdOk"));
    // Enter in the name field therefore acts as Ok.
    cmdOk_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(labelName_);
    nameRow->addWidget(textName_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(buttons);

    connect(cmdOk_, &QPushButton::clicked, this, &FormInputText::cmdOkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Nothing sets the renaming flag back, so a box that was given a name renames for the rest of its
// life. Use a fresh box for a new bookmark.
void FormInputText::setBookmarkName(const QString& name) {
    textName_->setText(name.trimmed());
    renaming_ = true;
}

void FormInputText::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set at each showing, so the learner can type at once.
    textName_->setFocus();
}

void FormInputText::cmdOkClick() {
    // Trimming serves this test only: a name of blanks counts as empty, but the text is handed on
    // below as typed.
    if (textName_->text().trimmed().isEmpty()) {
        messages_.msgBox(QStringLiteral("Please enter a name"));
        return;
    }
    // A name the bookmark file cannot hold is refused here, so the learner can change it.
    if (const QString refusal = coursedata::Bookmarks::nameRefusal(textName_->text()); !refusal.isEmpty()) {
        // A non-empty refusal is itself the message to show; an empty one means the name can be
        // stored.
        messages_.msgBox(refusal);
        return;
    }
    // A bookmark that could not be saved is said, and the box stays open with the name typed:
    // Ok tries again, Cancel gives up.
    if (const coursedata::AddedBookmark added = bookmarks_.addBookmark(pageCode_, textName_->text(), renaming_);
        !added.failure.isEmpty()) {
        core::showSaveFailure(messages_, added.failure);
        return;
    }
    accept();
}

}  // namespace player
