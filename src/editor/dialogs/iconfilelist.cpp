/*
 * Provides two pickers for object dialogs: a row of icon buttons of which one is chosen, and a
 * list of the files in a book's folder. IconRow keeps names, buttons and the chosen index in step,
 * so one index serves all three, and writeTo turns the choice into the record's picture names.
 * BookFileList remembers its folder, refills itself for each set of patterns and copies a matching
 * name into a text box. The folder must be shown before a name can be selected.
 */
#include "editor/dialogs/iconfilelist.h"

#include <QDir>
#include <QLineEdit>

#include "editor/dialogs/dialogpaint.h"
#include "platform/files/winpath.h"
#include "platform/text/namematching.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"

namespace editor {
namespace {

constexpr quint32 WhiteMask = 0xFFFFFF;
constexpr int RowHeight = 50;
constexpr int RowLeft = 10;
constexpr int Spacing = 4;
const QSize DrawnIconSize(48, 24);

}  // namespace

// The buttons become children of the parent widget, not of the row, and are placed in the parent's
// coordinates.
IconRow::IconRow(QWidget* parent, const platform::ResourceLibrary* library, const QStringList& names,
                 const Layout& layout)
    : QObject(parent), names_(names) {
    QPoint place = layout.origin;
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        auto* icon = new skins::Button(parent);
        icon->setObjectName(QStringLiteral("ButtonMyIcon%1").arg(i));
        icon->setArrayIndex(i);
        icon->setButtonStyle(skins::Button::OptionStyle);
        icon->setMaskColor(WhiteMask);
        icon->setToolTip(name);
        QImage up = libraryPicture(library, name);
        QImage down = libraryPicture(library, name + QStringLiteral("Down"));
        // Without an up picture both states are drawn from the name, even if the library has a
        // down picture, so that the two match.
        if (up.isNull()) {
            up = skins::plainButtonPicture(name, false, DrawnIconSize);
            down = skins::plainButtonPicture(name, true, DrawnIconSize);
        }
        icon->setPicture(up);
        // A missing down, move or mask picture is skipped, and the button keeps its default for
        // it.
        if (!down.isNull())
            icon->setPictureDown(down);
        if (const QImage move = libraryPicture(library, name + QStringLiteral("Move")); !move.isNull())
            icon->setPictureMove(move);
        if (layout.masks) {
            if (const QImage mask = libraryPicture(library, name + QStringLiteral("Mask")); !mask.isNull())
                icon->setMaskPicture(mask);
        }
        // With perRow 8, icons 8 and 16 start new rows at x = 10, each 50 pixels lower. Testing
        // perRow first also avoids a division by zero when wrapping is off.
        if (i > 0 && layout.perRow > 0 && i % layout.perRow == 0)
            place = QPoint(RowLeft, place.y() + RowHeight);
        icon->move(place);
        // Moves on by the button's real width, so icons of different widths keep the same gap.
        place.rx() += icon->width() + Spacing;
        icon->setVisible(true);
        connect(icon, &skins::Button::click, this, [this, i] { choose(i); });
        connect(icon, &skins::Button::dblClick, this, [this, i] { emit doubleClicked(i); });
        // Added in the order of the names: preselect and choose rely on equal indexes in both
        // lists.
        buttons.push_back(icon);
    }
}

// Ignores case and outer blanks. A name that is not in the row leaves the choice as it was.
void IconRow::preselect(const QString& picID) {
    const QString wanted = picID.trimmed();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (names_[i].compare(wanted, Qt::CaseInsensitive) == 0) {
            buttons[static_cast<std::size_t>(i)]->setValue(1);
            chosen_ = i;
        }
    }
}

void IconRow::choose(int index) {
    // A click on the chosen icon changes nothing, so a choice cannot be taken back, only moved.
    if (index == chosen_ || index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    // The old button is released while chosen_ still points to it, so chosen_ must be a valid
    // index here.
    buttons[static_cast<std::size_t>(chosen_)]->setValue(0);
    chosen_ = index;
    // The option-style button presses itself on a pointer click; a choice made otherwise shows it.
    if (buttons[static_cast<std::size_t>(index)]->value() == 0)
        buttons[static_cast<std::size_t>(index)]->setValue(1);
}

void IconRow::writeTo(coursedata::PageObject& record) const {
    // value() gives an empty name for an index outside the list. "SBTape" is stored with
    // "SBTapeDown" and "SBTapeMove", whether or not the library has those pictures.
    const QString name = names_.value(chosen_);
    record.picID = name;
    record.picDown = name + QStringLiteral("Down");
    record.picMove = name + QStringLiteral("Move");
}

QRect IconRow::extent() const {
    // Starts as a null rectangle, which a union ignores; a row without icons returns it unchanged.
    QRect covered;
    for (const skins::Button* icon : buttons)
        covered |= icon->geometry();
    return covered;
}

BookFileList::BookFileList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("FileSoundFileName"));
}

void BookFileList::showFolder(const QString& folderText, const QStringList& patterns) {
    // Kept so that setPatterns can list the same folder again with other patterns.
    folderText_ = folderText;
    setPatterns(patterns);
}

void BookFileList::setPatterns(const QStringList& patterns) {
    // Cleared before the folder test, so that without a folder the list is empty and shows no old
    // names.
    clear();
    const QString folder = folderText_.isEmpty() ? QString() : platform::resolvePath(folderText_);
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::Files);
    // Sorted by name without regard to case; subfolders are left out by the filter above.
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(dir.entryList());
}

bool BookFileList::selectName(const QString& name) {
    const QString wanted = name.trimmed();
    // A blank name selects nothing and leaves the current row alone.
    if (wanted.isEmpty())
        return false;
    for (int i = 0; i < count(); ++i) {
        // The first match wins and ends the search.
        if (platform::namesMatch(item(i)->text(), wanted)) {
            setCurrentRow(i);
            return true;
        }
    }
    return false;
}

// The box receives the list's spelling of the name, not the caller's, and is left alone when
// nothing matches.
void BookFileList::selectAndTake(const QString& name, QLineEdit& box) {
    if (selectName(name))
        box.setText(currentItem()->text());
}

QString bookFolderText(const DialogSettings& settings) {
    // The result has no separator at its end, and programFolder has to bring its own.
    return settings.programFolder + QStringLiteral("123.tzh\\") + settings.bookCode;
}

}  // namespace editor
