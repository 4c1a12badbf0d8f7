#pragma once
#include <QDialog>
#include <optional>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace platform {
class VolumeSource;
}

namespace launcher {

// `FormChooseDir`, the small folder chooser: a drive list (the file system's root and the
// mounted volumes) over a tree of the drive's folders. It starts at the folder it is loaded
// with and keeps the folder chosen with OK; closing it with Cancel, the window's close box or
// Esc chooses nothing. It has no rules beyond that; the drives and folders it lists are the
// file system's.
class FormChooseDir : public QDialog {
    Q_OBJECT
public:
    explicit FormChooseDir(const platform::VolumeSource& volumes, QWidget* parent = nullptr);

    // `Form_Load`: the drive and the folder `startFolder` (a path text), when it names one that
    // exists; otherwise the program's current folder.
    void formLoad(const QString& startFolder);
    // `Drive1_Change`: the folder list shows the drive.
    void drive1Change();
    void cmdOkClick();
    void cmdCancelClick();

    // The folder open in the list: the selected one, else the drive; no trailing separator
    // except for the root.
    QString path() const;
    // The folder chosen with OK, without a trailing separator except for the root; nothing before
    // OK and after Cancel.
    const std::optional<QString>& chosenFolder() const { return chosenFolder_; }
    // Opens the folder in the list (selected, its parents expanded); false when it does not exist.
    bool setPath(const QString& folder);

    QComboBox& drive1() const { return *drive1_; }
    QTreeView& dir1() const { return *dir1_; }
    QPushButton& cmdOk() const { return *cmdOk_; }
    QPushButton& cmdCancel() const { return *cmdCancel_; }

    void reject() override;

private:
    void showDrive(const QString& drive);
    // The drive of the list that holds the folder (the longest that is a part of its path).
    int driveIndexOf(const QString& folder) const;

    const platform::VolumeSource& volumes_;
    QComboBox* drive1_;
    QTreeView* dir1_;
    QFileSystemModel* model_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    std::optional<QString> chosenFolder_;
};

}  // namespace launcher
