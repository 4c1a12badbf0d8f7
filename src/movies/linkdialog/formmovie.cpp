#include "movies/linkdialog/formmovie.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "movies/linkdialog/movielinkfields.h"
#include "platform/files/winpath.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/pictures/resourcepicture.h"

namespace movies {

QStringList bookMovieFiles(const QString& programFolder, const QString& bookCode) {
    const QString folder = platform::resolvePath(programFolder + QStringLiteral("123.tzh\\mpg\\") + bookCode);
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.mpg"), QStringLiteral("*.wmv")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

FormMovie::FormMovie(const coursedata::PageObject& object, const QString& openingMark,
                     core::MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), object_(object), messages_(messages) {
    setObjectName(QStringLiteral("FormMovie"));
    setWindowTitle(QStringLiteral("Movie Link"));
    buildControls();
    const MovieLinkFields fields = readMovieLinkFields(object_, openingMark == QStringLiteral("NEW"));
    textMovieFileName->setText(fields.movieFile);
    textSubtitleFileName->setText(fields.subtitleFile);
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
    const auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdOk = button(QStringLiteral("Ok"), "CmdOk");
    cmdCancel = button(QStringLiteral("Cancel"), "CmdCancel");
    cmdDelete = button(QStringLiteral("Delete"), "CmdDelete");

    auto* icons = new QWidget(this);
    createIconButtons();
    int left = 0;
    for (skins::Button* icon : buttonMyIcon) {
        icon->setParent(icons);
        icon->move(left, 0);
        icon->show();
        left += icon->width() + 4;  // each 4 pixels right of the one before
    }
    icons->setMinimumSize(left, buttonMyIcon.front()->height());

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
    grid->addWidget(fileMovieFileName, 0, 2, 5, 1);

    connect(fileMovieFileName, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { fileMovieFileNameClick(item->text()); });
    connect(cmdOk, &QPushButton::clicked, this, &FormMovie::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &FormMovie::cmdCancelClick);
    connect(cmdDelete, &QPushButton::clicked, this, &FormMovie::cmdDeleteClick);
}

// Each icon button shows the pictures name, name + "Down" and name + "Move" of the edition's
// resource library (a plain picture with the name where the library has none).
void FormMovie::createIconButtons() {
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    for (int i = 0; i < movieIcons().size(); ++i) {
        const QString& name = movieIcons()[i];
        auto* icon = new skins::Button(this);
        icon->setObjectName(QStringLiteral("ButtonMyIcon"));
        icon->setArrayIndex(i);
        icon->setButtonStyle(skins::Button::OptionStyle);
        icon->setToolTip(name);
        QImage up = skins::loadResourcePicture(library, name);
        QImage down = skins::loadResourcePicture(library, name + QStringLiteral("Down"));
        if (up.isNull()) {
            up = skins::plainButtonPicture(name, false, QSize(64, 24));
            down = skins::plainButtonPicture(name, true, QSize(64, 24));
        }
        icon->setPicture(up);
        icon->setPictureDown(down);
        icon->setPictureMove(skins::loadResourcePicture(library, name + QStringLiteral("Move")));
        connect(icon, &skins::Button::click, this, [this, i] { buttonMyIconClick(i); });
        buttonMyIcon.push_back(icon);
    }
}

void FormMovie::fillFileList() {
    const core::AppState& s = core::appState();
    fileMovieFileName->addItems(bookMovieFiles(s.paths.programFolder, s.edition.bookCode));
}

void FormMovie::buttonMyIconClick(int index) {
    if (index < 0 || index >= static_cast<int>(buttonMyIcon.size()))
        return;
    currentIcon_ = index;
    for (int i = 0; i < static_cast<int>(buttonMyIcon.size()); ++i)
        buttonMyIcon[static_cast<std::size_t>(i)]->setValue(i == index ? 1 : 0);
}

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
    if (const std::optional<QString> refused = writeMovieLinkFields(fields, object_)) {
        messages_.msgBox(*refused);
        return;
    }
    accept();
}

void FormMovie::cmdCancelClick() {
    reject();
}

void FormMovie::cmdDeleteClick() {
    object_.lock = true;
    accept();
}

}  // namespace movies
