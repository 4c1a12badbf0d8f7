#pragma once
#include <array>

#include "editor/dialogs/skinneddialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace core {
class CommonDialogs;
}

namespace editor {

// The thickness codes of the four line samples, thinnest first (the record's FontSize).
inline constexpr std::array<qint16, 4> LineThicknessCodes{8, 16, 29, 60};
// The sample a FontSize marks: 0 to 3, or -1 for any other size.
int lineSampleOf(qint16 fontSize);

// `FormBoxNew`: a Shape, Line or Box object's border colour, fill colour (the Shape only), line
// thickness (one of four samples) and, in design mode, its Solid flag. A double click on a
// sample marks it and acts as OK. No voice words, no rule for a new record.
// It has no rules beyond copying the record's fields to its controls and back; SkinnedDialog gives
// it its frame and buttons.
class FormBoxNew : public SkinnedDialog {
    Q_OBJECT
public:
    // The strip each line sample stands on, and the fill-colour button of an object without fill.
    static constexpr const char* LineStripPicture = "MainForm_Tools_Text_Line_BackGround";
    static constexpr const char* FillDisabledPicture = "MainForm_Tools_Text_BackColor_Disable";

    FormBoxNew(coursedata::PageObject& currentObject, const DialogSettings& settings,
               core::CommonDialogs* dialogs, QWidget* parent = nullptr);

    // A click on picture button `index`: 0 border colour, 1 fill colour, 2 OK, 3 Cancel,
    // 4 Delete, 5 Exit.
    void myButtonsClickAt(int index);
    // A click on sample or strip `index`: the sample is marked.
    void markLine(int index);
    // The mouse over sample or strip `index`: it turns red unless it is the marked one.
    void hoverLine(int index);
    // The red mark goes.
    void deselectMouseMove();
    // The colour a sample is painted in now (green marked, red hovered, else black).
    QColor lineColor(int index) const;

    QLabel* pictureBorderColour = nullptr;  // the border colour swatch
    QLabel* pictureFillColour = nullptr;    // the fill colour swatch
    QCheckBox* checkSolid = nullptr;        // Solid
    std::array<QLabel*, 4> signs{};
    std::array<QLabel*, 4> pictureLine{};

protected:
    // `kind` and the type whose fill colour and Solid box the dialog offers.
    FormBoxNew(SkinnedDialogKind kind, quint8 fillType, coursedata::PageObject& currentObject,
               const DialogSettings& settings, core::CommonDialogs* dialogs, QWidget* parent);

    void formActivate() override;
    // OK's own steps after the common ones, before the dialog closes.
    virtual void okExtra() {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void chooseColor(bool fill);
    void okSteps();
    void paintLine(int index, const QColor& color);
    int lineIndexOf(const QObject* watched) const;

    quint8 fillType_;
    core::CommonDialogs* dialogs_;
    qint32 color_ = 0;
    qint32 backColor_ = 0;
    int selectedLine_ = -1;
    int hoveredLine_ = 0;
};

// `FormShapeTip`: a ShapeTip object, as `FormBoxNew` with the fill for type 21 and the tip
// text box (the text the page shows under the pointer).
// It adds nothing to FormBoxNew's logic but the tip text.
class FormShapeTip : public FormBoxNew {
    Q_OBJECT
public:
    FormShapeTip(coursedata::PageObject& currentObject, const DialogSettings& settings,
                 core::CommonDialogs* dialogs, QWidget* parent = nullptr);

    QLineEdit* textTip = nullptr;

protected:
    void formActivate() override;
    void okExtra() override;
};

}  // namespace editor
