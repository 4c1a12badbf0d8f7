/*
 * Turns clicks on the two palettes into the armed tool that `state_.tool` holds. Each click
 * handler looks its index up in its own table and stores the type found there. Both handlers put
 * the read-only question through `askedAboutReadonly`, but only the panel's handler lets it stop
 * the click.
 */
#include "editor/toolpalettes.h"

#include "contracts/pageeditorhost.h"
#include "core/messages/messageboxes.h"
#include "coursedata/pageobjects/pageobject.h"

namespace editor {
namespace {

using T = coursedata::PageObjectType;

constexpr int code(T type) {
    return static_cast<int>(type);
}

// The panel index of the Select tool, which `cmdObjectClick` lets through without the read-only
// question.
constexpr int SelectButton = 17;

}  // namespace

std::optional<ToolArm> toolBarTool(int index) {
    switch (index) {
        case 0: return ToolArm{code(T::Text)};
        case 1: return ToolArm{code(T::Memo)};
        case 2: return ToolArm{code(T::CheckMark)};
        case 3: return ToolArm{code(T::Shape)};
        case 4: return ToolArm{code(T::Box)};
        case 5: return ToolArm{code(T::Line)};
        case 6: return ToolArm{code(T::Record)};
        default: return std::nullopt;
    }
}

std::optional<ToolArm> panelTool(int index) {
    switch (index) {
        case 0: return ToolArm{code(T::Sound)};
        case 7: return ToolArm{code(T::HyperLink)};
        case 11: return ToolArm{code(T::Movie)};
        case 12: return ToolArm{code(T::Message)};
        // The one entry with an associate of its own; index 15 arms the same type with the default
        // -1.
        case 13: return ToolArm{code(T::SoundHL), 14};
        case 14: return ToolArm{code(T::RolePlay)};
        case 15: return ToolArm{code(T::SoundHL)};
        case 16: return ToolArm{code(T::HLI)};
        case 17: return ToolArm{code(T::Select)};
        case 18: return ToolArm{code(T::TextBox)};
        case 19: return ToolArm{code(T::CheckBox)};
        case 20: return ToolArm{code(T::MessageText)};
        case 21: return ToolArm{code(T::ShapeTip)};
        default: return std::nullopt;
    }
}

QString readonlyQuestion() {
    return QStringLiteral(
        "this page is Readonly, First remove read only check mark. do you want to remove it?");
}

ToolPalettes::ToolPalettes(EditorState& state, core::MessageBoxes& messages)
    : state_(state), messages_(messages) {
}

// Both callers make sure that `host_` is set before they come here. The result tells that the
// question was put, not how it was answered: it is true after Yes as well as after No.
bool ToolPalettes::askedAboutReadonly() {
    if (!host_->controls.designMode() || !host_->controls.pageReadOnly())
        return false;
    if (messages_.msgBox(readonlyQuestion(), core::msgbox::YesNo) == core::msgbox::Yes)
        host_->controls.setPageReadOnly(false, false);
    return true;
}

void ToolPalettes::buttonToolsClick(int index) {
    if (host_ == nullptr)
        return;
    if (!host_->page.press().objectClickTaken)
        host_->page.storeOpenEditBox();
    ToolState& tool = state_.tool;
    // The old button is released only when another one is clicked, and the new index is remembered
    // for the next switch.
    if (index != tool.lastToolButton) {
        host_->controls.releaseToolButton(tool.lastToolButton);
        tool.lastToolButton = index;
    }
    // The answer does not matter here: the tool is armed below even if the page stays read-only.
    askedAboutReadonly();
    if (const std::optional<ToolArm> arm = toolBarTool(index)) {
        tool.toolActive = true;
        tool.activeToolType = arm->type;
    } else {
        tool.toolActive = false;
    }
    // The learner's own objects come back and new ones go to the learner's file.
    if (!host_->controls.designMode())
        host_->view.disableCorrectAnswer();
}

void ToolPalettes::cmdObjectClick(int index) {
    ToolState& tool = state_.tool;
    // Cleared before the early returns, so a click that ends there still resets the associate,
    // while the active flag and the type keep their former values.
    tool.activeToolAssociate = -1;
    // Even after Yes this click arms nothing; the mark is gone then, and a second click takes the
    // tool.
    if (host_ != nullptr && index != SelectButton && askedAboutReadonly())
        return;
    const std::optional<ToolArm> arm = panelTool(index);
    if (!arm)
        return;
    tool.toolActive = true;
    tool.activeToolType = arm->type;
    tool.activeToolAssociate = arm->associate;
}

}  // namespace editor
