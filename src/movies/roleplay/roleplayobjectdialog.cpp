/*
 * Lets the author edit one Role Play object through a private copy, object_. The constructor
 * builds the controls, has readRolePlayObjectFields split the object into fields and puts these
 * into the controls. From then on the chosen icon and colour live in currentIcon_ and colour_,
 * while the texts and the kind live in the controls themselves. "Ok" gathers all of them into one
 * RolePlayObjectFields, and the dialog is accepted only when writeRolePlayObjectFields refuses
 * nothing.
 */
#include "movies/roleplay/roleplayobjectdialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/dialogs/commondialogs.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "movies/linkdialog/objectdialogparts.h"
#include "movies/roleplay/roleplayobjectfields.h"
#include "skins/button/button.h"
#include "skins/controls/olecolor.h"

namespace movies {

// The parts are joined as they stand, so programFolder must already end in a backslash: "P:\" and
// "B1" give "P:\123.tzh\B1".
QStringList bookSoundFiles(const QString& programFolder, const QString& bookCode) {
    return courseFolderFiles(programFolder + QStringLiteral("123.tzh\\") + bookCode,
                             {QStringLiteral("*.wav")});
}

RolePlayObjectDialog::RolePlayObjectDialog(const coursedata::PageObject& object, core::MessageBoxes& messages,
                                           core::CommonDialogs* dialogs, QWidget* parent)
    : QDialog(parent), object_(object), messages_(messages), dialogs_(dialogs) {
    setObjectName(QStringLiteral("FormRolePlay1"));
    setWindowTitle(QStringLiteral("Role Play"));
    // The control pointers are null until this call, so it must come before any field is shown.
    buildControls();
    const RolePlayObjectFields fields = readRolePlayObjectFields(object_);
    textSoundFileName->setText(fields.soundFile);
    textNames->setText(fields.names);
    textPersonajNumber->setText(fields.personajNumber);
    colour_ = fields.colour;
    showColour();
    // The stored icon goes through the click handler, so the pressed button and currentIcon_ are
    // set together and "Ok" keeps the icon when the author picks no other.
    buttonMyIconClick(fields.icon);
    // The combo box has entries for kinds 0 and 1 only. Another stored kind, such as 2 of a movie
    // role play, opens with nothing chosen (-1).
    comboRolePlayType->setCurrentIndex(fields.kind == 0 || fields.kind == 1 ? fields.kind : -1);
    const core::AppState& s = core::appState();
    fileSoundFileName->addItems(bookSoundFiles(s.paths.programFolder, s.edition.bookCode));
    const QList<QListWidgetItem*> current =
        fileSoundFileName->findItems(coursedata::trimmedFieldText(object_.text), Qt::MatchFixedString);
    if (!current.isEmpty())
        fileSoundFileName->setCurrentItem(current.front());
}

// Creates, places and connects the controls; it reads nothing from the object, whose values the
// constructor puts in afterwards.
void RolePlayObjectDialog::buildControls() {
    auto* grid = new QGridLayout(this);
    const auto line = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    textSoundFileName = line("TextSoundFileName");
    textPersonajNumber = line("TextPersonajNumber");
    textNames = line("TextNames");
    comboRolePlayType = new QComboBox(this);
    comboRolePlayType->setObjectName(QStringLiteral("ComboRolePlayType"));
    comboRolePlayType->addItems({QStringLiteral("default"), QStringLiteral("Role Play Test")});
    fileSoundFileName = new QListWidget(this);
    fileSoundFileName->setObjectName(QStringLiteral("FileSoundFileName"));
    labelBackColor = new QLabel(QStringLiteral("Back Color"), this);
    labelBackColor->setObjectName(QStringLiteral("LabelBackColor"));
    labelBackColor->setFixedSize(46, 43);
    // A label does not paint its own background by default; without this the colour that
    // showColour puts into the palette would not be seen.
    labelBackColor->setAutoFillBackground(true);
    labelBackColor->setWordWrap(true);
    // QLabel has no click signal, so eventFilter watches for the mouse release on it.
    labelBackColor->installEventFilter(this);
    cmdOk = createDialogButton(this, QStringLiteral("Ok"), "CmdOK");
    cmdCancel = createDialogButton(this, QStringLiteral("Cancel"), "CmdCancel");
    cmdDelete = createDialogButton(this, QStringLiteral("Delete"), "CmdDelete");

    QWidget* icons = createIconButtonRow(this, rolePlayIcons(), buttonMyIcon);
    // The button's position is captured by value and is the same number that indexes rolePlayIcons
    // when the icon is stored.
    for (std::size_t i = 0; i < buttonMyIcon.size(); ++i)
        connect(buttonMyIcon[i], &skins::Button::click, this,
                [this, i] { buttonMyIconClick(static_cast<int>(i)); });

    grid->addWidget(icons, 0, 0, 1, 3);
    grid->addWidget(labelBackColor, 1, 0, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Wave File Name:"), this), 1, 1);
    grid->addWidget(textSoundFileName, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Personaj Number:"), this), 2, 1);
    grid->addWidget(textPersonajNumber, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Personaj Names:"), this), 3, 1);
    grid->addWidget(textNames, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("Role Play Type:"), this), 4, 1);
    grid->addWidget(comboRolePlayType, 4, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdDelete);
    grid->addLayout(buttons, 5, 1, 1, 2);
    grid->addWidget(fileSoundFileName, 1, 3, 5, 1);

    connect(fileSoundFileName, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { fileSoundFileNameClick(item->text()); });
    connect(cmdOk, &QPushButton::clicked, this, &RolePlayObjectDialog::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &RolePlayObjectDialog::cmdCancelClick);
    connect(cmdDelete, &QPushButton::clicked, this, &RolePlayObjectDialog::cmdDeleteClick);
}

// The release on the colour label opens the colour choice, but the event is not swallowed: the
// base class still decides what becomes of it.
bool RolePlayObjectDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == labelBackColor && event->type() == QEvent::MouseButtonRelease)
        labelBackColorClick();
    return QDialog::eventFilter(watched, event);
}

// Shows colour_ on the label; it must be called after each change of colour_. The cast keeps the
// bits of a negative value, since colorFromOle takes an unsigned number.
void RolePlayObjectDialog::showColour() {
    QPalette palette = labelBackColor->palette();
    palette.setColor(QPalette::Window, skins::colorFromOle(static_cast<quint32>(colour_)));
    labelBackColor->setPalette(palette);
}

// currentIcon_ follows only when pressIconButton reports success, so otherwise the former choice
// stays.
void RolePlayObjectDialog::buttonMyIconClick(int index) {
    if (pressIconButton(buttonMyIcon, index))
        currentIcon_ = index;
}

void RolePlayObjectDialog::fileSoundFileNameClick(const QString& fileName) {
    textSoundFileName->setText(fileName);
}

// Without common dialogs the colour stays as it was read from the object.
void RolePlayObjectDialog::labelBackColorClick() {
    if (dialogs_ == nullptr)
        return;
    // The request carries the present colour in and the chosen one out. A cancelled dialog or a
    // negative result leaves colour_ and the label alone.
    core::ColorDialogRequest request;
    request.color = colour_;
    request.owner = this;
    if (dialogs_->showColorDialog(request) && request.color >= 0) {
        colour_ = request.color;
        showColour();
    }
}

// Stores all the fields in one call. When they are refused, the message is shown and the dialog
// stays open with what the author typed, object_ being unchanged.
void RolePlayObjectDialog::cmdOkClick() {
    RolePlayObjectFields fields;
    fields.soundFile = textSoundFileName->text();
    fields.names = textNames->text();
    fields.personajNumber = textPersonajNumber->text();
    fields.icon = currentIcon_;
    fields.colour = colour_;
    // This is -1 when no kind is chosen; writeRolePlayObjectFields turns that into 0.
    fields.kind = comboRolePlayType->currentIndex();
    if (const std::optional<QString> refused = writeRolePlayObjectFields(fields, object_)) {
        messages_.msgBox(*refused);
        return;
    }
    accept();
}

void RolePlayObjectDialog::cmdCancelClick() {
    reject();
}

// Sets the mark and accepts at once, so whatever was typed or picked before is not written into
// the copy. The caller tells this from "Ok" by the lock member.
void RolePlayObjectDialog::cmdDeleteClick() {
    object_.lock = true;
    accept();
}

}  // namespace movies
