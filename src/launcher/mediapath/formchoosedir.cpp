/*
 * Lets the user pick a folder from a drive list and a tree of that drive's folders. formLoad fills
 * the list and selects the start folder; after that a change of drive gives the tree a new root
 * through showDrive. path reads the choice back from the tree, and OK keeps it in chosenFolder_,
 * which every way of cancelling clears.
 */
#include "launcher/mediapath/formchoosedir.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

#include "platform/drives/drivelist.h"
#include "platform/files/winpath.h"
#include "skins/windows/formroutines.h"

namespace launcher {

FormChooseDir::FormChooseDir(const platform::VolumeSource& volumes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      volumes_(volumes),
      drive1_(new QComboBox(this)),
      dir1_(new QTreeView(this)),
      model_(new QFileSystemModel(this)),
      cmdOk_(new QPushButton(QStringLiteral("Ok"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("FormChooseDir"));
    setWindowTitle(QStringLiteral("Open"));
    setFixedSize(214, 170);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    drive1_->setGeometry(8, 12, 199, 21);
    // Only folders are listed, without the "." and ".." entries, as a file cannot be chosen here.
    model_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setGeometry(8, 40, 199, 96);
    dir1_->setModel(model_);
    dir1_->setHeaderHidden(true);
    // Column 0 holds the name; the model's other columns are hidden so that the narrow tree shows
    // names alone.
    for (int column = 1; column < model_->columnCount(); ++column)
        dir1_->hideColumn(column);
    cmdOk_->setObjectName(QStringLiteral("CmdOk"));
    cmdOk_->setGeometry(18, 146, 49, 19);
    cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    cmdCancel_->setGeometry(140, 146, 49, 19);
    connect(cmdOk_, &QPushButton::clicked, this, &FormChooseDir::cmdOkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &FormChooseDir::cmdCancelClick);
    connect(drive1_, &QComboBox::currentIndexChanged, this, &FormChooseDir::drive1Change);
}

void FormChooseDir::formLoad(const QString& startFolder) {
    {
        // Clearing and refilling the list changes its current index, which would otherwise run
        // drive1Change and move the tree along.
        const QSignalBlocker blocker(drive1_);
        drive1_->clear();
        drive1_->addItems(platform::driveList(volumes_));
    }
    // A text of up to two characters, such as "D:", is not resolved and counts as no start folder.
    // That case and a folder that does not exist both fall back to the current folder.
    const QString start = startFolder.size() > 2 ? platform::resolvePath(startFolder) : QString();
    const bool startExists = !start.isEmpty() && QFileInfo(start).isDir();
    const QString folder = startExists ? QDir::cleanPath(start) : QDir::currentPath();
    const QSignalBlocker blocker(drive1_);
    // A folder no drive holds gives -1, which becomes 0, the first drive. Signals are blocked, so
    // showDrive is called directly, which also covers an index that did not change.
    drive1_->setCurrentIndex(std::max(0, driveIndexOf(folder)));
    showDrive(drive1_->currentText());
    setPath(folder);
    skins::centerForm(*this);
}

// Picks the longest drive that holds the folder: of "/" and "/media/disc", the folder
// "/media/disc/a" belongs to the second, 11 characters against 1. The added slash keeps
// "/media/disc2" from matching "/media/disc"; "/" needs its own test, as the added slash would
// make it "//". Without a match the result is -1.
int FormChooseDir::driveIndexOf(const QString& folder) const {
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drive1_->count(); ++i) {
        const QString drive = drive1_->itemText(i);
        const bool holds = drive == u'/' || folder == drive || folder.startsWith(drive + u'/');
        if (holds && drive.size() > bestLength) {
            best = i;
            bestLength = drive.size();
        }
    }
    return best;
}

void FormChooseDir::showDrive(const QString& drive) {
    dir1_->setRootIndex(model_->setRootPath(drive));
    // Drops the selection made under the former drive, so that path gives the new root until a
    // folder is picked.
    dir1_->setCurrentIndex(QModelIndex());
}

void FormChooseDir::drive1Change() {
    showDrive(drive1_->currentText());
}

bool FormChooseDir::setPath(const QString& folder) {
    const QModelIndex index = model_->index(folder);
    if (!index.isValid() || !model_->isDir(index))
        return false;
    // The root itself has no row in the tree, so it is expressed as no selection, which path reads
    // as the root.
    if (index == dir1_->rootIndex()) {
        dir1_->setCurrentIndex(QModelIndex());
        return true;
    }
    // Opens the folders above the target so that its row can be seen; the walk ends at the shown
    // root, or at the top of the model if the folder lies outside it.
    for (QModelIndex parent = index.parent(); parent.isValid() && parent != dir1_->rootIndex();
         parent = parent.parent())
        dir1_->expand(parent);
    dir1_->setCurrentIndex(index);
    dir1_->scrollTo(index);
    return true;
}

QString FormChooseDir::path() const {
    const QModelIndex current = dir1_->currentIndex();
    const QString folder = current.isValid() ? model_->filePath(current) : model_->rootPath();
    return QDir::cleanPath(folder);
}

void FormChooseDir::cmdOkClick() {
    chosenFolder_ = path();
    accept();
}

void FormChooseDir::cmdCancelClick() {
    chosenFolder_.reset();
    // Calls the base class by name: this class's own reject leads back here, and the two would
    // call each other without end.
    QDialog::reject();
}

// The close box and Esc: as Cancel, so that the caller never takes the start folder for a choice.
void FormChooseDir::reject() {
    cmdCancelClick();
}

}  // namespace launcher
