#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "launcher/developer/developerprograms.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace launcher {

// `FormSelectProgram`, the developer's window: starts any of the editions from one build. A
// button starts its edition (whose start page opens over this window); the boxes beside it
// keep whether that edition runs in design mode and from the course disc; the pack groups keep
// the packs of the editions that come in packs. Closing it ends the program.
// What it does apart from its controls is DeveloperPrograms'.
class FormSelectProgram : public QWidget {
    Q_OBJECT
public:
    // `endProgram`: the program's exit, run as the window closes.
    FormSelectProgram(DeveloperPrograms::Services services, std::function<void()> endProgram,
                      QWidget* parent = nullptr);

    // `Form_Load`: the boxes and groups from the settings, without storing anything.
    void formLoad();

    QPushButton& cmdSelectProgram(int index) const { return *buttons_[static_cast<size_t>(index)]; }
    QCheckBox& checkDesign(int index) const { return *design_[static_cast<size_t>(index)]; }
    QCheckBox& checkCompile(int index) const { return *compile_[static_cast<size_t>(index)]; }
    QButtonGroup& packGroup(PackGroup group) const { return *packs_[static_cast<size_t>(group)]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    DeveloperPrograms programs_;
    std::function<void()> endProgram_;
    std::array<QPushButton*, ProgramCount> buttons_{};
    std::array<QCheckBox*, ProgramCount> design_{};
    std::array<QCheckBox*, ProgramCount> compile_{};
    std::array<QButtonGroup*, PackGroupCount> packs_{};
};

}  // namespace launcher
