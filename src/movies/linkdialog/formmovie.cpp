/*
 * Lets the user edit the movie link of a page object. The constructor builds the controls and then
 * fills them from the object's fields; the icon buttons and the file list change the choice while
 * the dialog is open. Ok gathers the controls into `MovieLinkFields` and writes them to `object_`,
 * Delete only sets its lock, and both accept the dialog, while Cancel rejects it.
 */
#include "movies/linkdialog/formmovie.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "movies/linkdialog/movielinkfields.h"
#include "movies/linkdialog/objectdialogparts.h"
#include "skins/button/button.h"

namespace movies {

// The parts are joined as they stand, so `programFolder` must end with its own separator.
QStringList bookMovieFiles(const QString& programFolder, const QString& bookCode) {
    return courseFolderFiles(programFolder + QStringLiteral("123.tzh\\mpg\\") + bookCode,
                             {QStringLiteral("*.mpg"), QStringLiteral("*.wmv")});
}

// `object_` is the dialog's own copy, so the caller's object is not changed by the edits. The
// controls must exist before the fields are put into them.
FormMovie::FormMovie(const coursedata::PageObject& object, const QString& openingMark,
                     core::MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), object_(object), messages_(messages) {
    setObjectName(QStringLiteral("FormMovie"));
    setWindowTitle(QStringLiteral("Movie Link"));
    buildControls();
    const MovieLinkFields fields = readMovieLinkFields(object_, openingMark == QStringLiteral("NEW"));
    textMovieFileName->setText(fields.movieFile);
    textSubtitleFileName->setText(fields.subtitleFile);
    // Goes through the click handler so that the pressed button and `currentIcon_` agree from the
    // start.
    buttonMyIconClick(fields.icon);
    fillFileList();
    checkinVisible->setChecked(fields.invisible);
    checkInvisibleErhsad->setChecked(fields.invisibleErshad);
}

void FormMovie::buildControls() {
    auto* grid = new QGridLayout(this);
    textMovieFileName = new QLineEdit(this);
    textMovieFileName->setObjectName(QStringLiteral("TextMovieFileName"));
    textSubtitleFileName = new QLineEdit(this);
    textSubtitleFileName->setObjectName(QStringLiteral("TextSubtitleFileName"));
    fileMovieFileName = new QListWidget(this);
    fileMovieFileName->setObjectName(QStringLiteral("FileMovieFileName"));
    checkinVisible = new QCheckBox(QStringLiteral("Invisible"), this);
    checkinVisible->setObjectName(QStringLiteral("CheckinVisible"));
    checkInvisibleErhsad = new QCheckBox(QStringLiteral("Invisible Ershad"), this);
    checkInvisibleErhsad->setObjectName(QStringLiteral("CheckInvisibleErhsad"));
    cmdOk = createDialogButton(this, QStringLiteral("Ok"), "CmdOk");
    cmdCancel = createDialogButton(this, QStringLiteral("Cancel"), "CmdCancel");
    cmdDelete = createDialogButton(this, QStringLiteral("Delete"), "CmdDelete");

    QWidget* icons = createIconButtonRow(this, movieIcons(), buttonMyIcon);
    // The lambda takes `i` by value: each button keeps its own index after the loop has ended.
    for (std::size_t i = 0; i < buttonMyIcon.size(); ++i)
        connect(buttonMyIcon[i], &skins::Button::click, this,
                [this, i] { buttonMyIconClick(static_cast<int>(i)); });

    grid->addWidget(new QLabel(QStringLiteral("Movie File:"), this), 0, 0);
    grid->addWidget(textMovieFileName, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Title File:"), this), 1, 0);
    grid->addWidget(textSubtitleFileName, 1, 1);
    grid->addWidget(icons, 2, 0, 1, 2);
    grid->addWidget(checkinVisible, 3, 0);
    grid->addWidget(checkInvisibleErhsad, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdDelete);
    grid->addLayout(buttons, 4, 0, 1, 2);
    // The list fills a third column across all five rows, beside the fields and buttons.
    grid->addWidget(fileMovieFileName, 0, 2, 5, 1);

    connect(fileMovieFileName, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { fileMovieFileNameClick(item->text()); });
    connect(cmdOk, &QPushButton::clicked, this, &FormMovie::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &FormMovie::cmdCancelClick);
    connect(cmdDelete, &QPushButton::clicked, this, &FormMovie::cmdDeleteClick);
}

// The names come from the folder of the book now set in the application state, and are read once,
// when the dialog is made.
void FormMovie::fillFileList() {
    const core::AppState& s = core::appState();
    fileMovieFileName->addItems(bookMovieFiles(s.paths.programFolder, s.edition.bookCode));
}

// The index is kept only when `pressIconButton` accepts it; otherwise the earlier choice stands
// and is what Ok writes.
void FormMovie::buttonMyIconClick(int index) {
    if (pressIconButton(buttonMyIcon, index))
        currentIcon_ = index;
}

// Replaces whatever was typed; nothing reaches `object_` until Ok.
void FormMovie::fileMovieFileNameClick(const QString& fileName) {
    textMovieFileName->setText(fileName);
}

void FormMovie::cmdOkClick() {
    MovieLinkFields fields;
    fields.movieFile = textMovieFileName->text();
    fields.subtitleFile = textSubtitleFileName->text();
    fields.icon = currentIcon_;
    fields.invisible = checkinVisible->isChecked();
    fields.invisibleErshad = checkInvisibleErhsad->isChecked();
    // A returned text is the reason the fields were refused. It is shown and the dialog stays open
    // with the entries in place, so they can be corrected.
    if (const std::optional<QString> refused = writeMovieLinkFields(fields, object_)) {
        messages_.msgBox(*refused);
        return;
    }
    accept();
}

void FormMovie::cmdCancelClick() {
    reject();
}

// The edited fields are not written. The dialog's result is the same as for Ok, so the lock on
// `object_` is what marks a deletion.
void FormMovie::cmdDeleteClick() {
    object_.lock = true;
    accept();
}

}  // namespace movies
