#pragma once
#include <QDialog>
#include <QFont>
#include <array>
#include <functional>
#include <optional>

#include "coursedata/pageobjects/pageobject.h"
#include "editor/properties/changeproperties.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace core {
class CommonDialogs;
class MessageBoxes;
}  // namespace core
namespace contracts {
struct PageEditorHost;
}

namespace editor {

struct FormPropertiesServices {
    core::MessageBoxes& messages;
    core::CommonDialogs* commonDialogs = nullptr;  // null: the colour and font buttons do nothing
    // "Delete" in select-area mode, for the select area at `areaIndex`.
    std::function<void(int areaIndex)> deleteSelectBox;
};

// `FormProperties`, the properties editor: one property written into every member of a select
// area at once, or into one object. In select-area mode it holds the area itself (a copy of its
// record) and finds the area's index again before each action, so that objects compacted away
// or inserted before it never turn it onto another object; when the area is gone, the window
// closes. In single-object mode (no area) it edits the page window's current object, which the
// page window writes back when the window closes.
// Finding the area and writing a property into the objects are changeproperties.h's; the window
// shows the options and keeps the area.
class FormProperties : public QDialog {
    Q_OBJECT
public:
    // `areaIndex`: the select area (select-area mode); none: single-object mode.
    FormProperties(const contracts::PageEditorHost& host, FormPropertiesServices services,
                   std::optional<int> areaIndex, QWidget* parent = nullptr);

    // The boxes from the sample (does nothing outside design mode).
    void refreshBoxes();
    // The page window's word that its select area now is the object at `areaIndex` (after a
    // release or a Ctrl-drag of the area): the window follows it and refreshes.
    void followArea(int areaIndex);
    // The select area's index now; none in single-object mode or when the area is gone.
    std::optional<int> areaIndex() const;
    bool selectAreaMode() const { return area_.has_value(); }

    // A click on the change button `index`, 0 to 14.
    void cmdChangePropClick(int index);

    QTabWidget* tabButton1 = nullptr;
    QGroupBox* frameCoord = nullptr;
    QGroupBox* frameColor = nullptr;
    QGroupBox* frameFont = nullptr;
    QGroupBox* frameAdvancedControls = nullptr;
    QGroupBox* frameShiftScript = nullptr;
    QLineEdit* textBoxLeft = nullptr;
    QLineEdit* textBoxTop = nullptr;
    QLineEdit* textBoxWidth = nullptr;
    QLineEdit* textBoxHeight = nullptr;
    QLineEdit* textBoxAlignRight = nullptr;
    QPushButton* pictureForeColor = nullptr;
    QPushButton* pictureBackColor = nullptr;
    QPushButton* cmdForeColor = nullptr;  // "Fore Color ..."
    QPushButton* cmdBackColor = nullptr;  // "Back Color ..."
    QPushButton* cmdChooseFont = nullptr;
    QLabel* labelTest = nullptr;
    QLineEdit* textBoxPicID = nullptr;
    std::array<QPushButton*, 3> optionAlighnment{};
    QCheckBox* checkMultiline = nullptr;
    QCheckBox* checkInvisible = nullptr;
    QLineEdit* textShiftScript = nullptr;
    QLineEdit* textRotateDegree = nullptr;
    QLineEdit* textShiftScriptGoftari = nullptr;
    std::array<QPushButton*, 15> cmdChangeProp{};
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdDeleteControls = nullptr;

    qint32 foreColor() const { return foreColor_; }
    qint32 backColor() const { return backColor_; }

private:
    void build();
    QGroupBox* addFrame(const QString& tabCaption, const QString& frameCaption);
    // The current object takes the area's first member (the sample).
    void getControlProperties();
    // The properties change (option, val1, val2) written into the area, with its repaint.
    void changeProperties(PropertyOption option, qint32 val1, const QString& val2 = {});
    // Finds the area again; closes the window when it is gone. False then.
    bool locateArea();
    bool askYes(const QString& question);
    void chooseColor(bool fore);
    void chooseFont();
    void cmdDeleteClick();
    void cmdDeleteControlsClick();
    void showSwatch(QPushButton* swatch, qint32 color);

    const contracts::PageEditorHost& host_;
    FormPropertiesServices services_;
    std::optional<coursedata::PageObject> area_;  // the select area as last seen
    int areaIndex_ = -1;                          // where it was last seen
    qint32 foreColor_ = 0;
    qint32 backColor_ = 0;
};

}  // namespace editor
