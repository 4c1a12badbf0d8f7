#pragma once
#include <QWidget>

#include "workbench/workbenchcontroller.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QRadioButton;

namespace workbench {

// The developer workbench `w` ("N2"): the drive, folder and file lists, the selection buttons,
// the output choice, the error list and one button per packer and tool. Every control hands
// its event to the controller (WorkbenchController) and shows the controller's state; controls
// carry the names the workbench gave them (objectName), so tests find them.
class WorkbenchWindow : public QWidget {
    Q_OBJECT
public:
    explicit WorkbenchWindow(WorkbenchServices services, QWidget* parent = nullptr);

    WorkbenchController& controller() { return controller_; }

private:
    QWidget* buildLists();
    QWidget* buildSelection();
    QWidget* buildOutput();
    QWidget* buildBook();
    QWidget* buildOperations();
    QLineEdit* addLine(QWidget* parent, const QString& name, const QString& text);
    void openFolderItem(QListWidgetItem* item);
    void refresh();

    WorkbenchController controller_;
    QComboBox* drive1_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QListWidget* dir1_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLabel* patternLabel_ = nullptr;
    QRadioButton* local_ = nullptr;
    QRadioButton* global_ = nullptr;
    QLineEdit* exportPath_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QListWidget* listError_ = nullptr;
    QPlainTextEdit* printArea_ = nullptr;
    QButtonGroup* dresk_ = nullptr;
    QButtonGroup* farsi_ = nullptr;
};

}  // namespace workbench
