#include "editor/toolpalettes.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "player/actions/pageeditorlink.h"
#include "player/actions/pressstate.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/windows/picturewidget.h"

namespace editor {
namespace {

using T = coursedata::PageObjectType;

constexpr int code(T type) {
    return static_cast<int>(type);
}

constexpr int SelectButton = 17;

bool designMode() {
    return core::appState().modes.designMode;
}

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

std::optional<QPoint> ToolPanelDrag::move(QPoint point) const {
    if (dragFrom_.x() < 1)
        return std::nullopt;
    return point - dragFrom_;
}

ToolPalettes::ToolPalettes(EditorState& state, core::MessageBoxes& messages)
    : state_(state), messages_(messages) {
}

void ToolPalettes::attach(player::PageEditorSite* site) {
    if (site_ != nullptr) {
        player::PageWindowControls& c = site_->controls();
        c.picture1->removeEventFilter(this);
        for (int i = 0; i < c.cmdObject.count(); ++i)
            if (QPushButton* button = c.cmdObject.at(i))
                disconnect(button, nullptr, this, nullptr);
    }
    site_ = site;
    panelDrag_.release();
    if (site_ == nullptr)
        return;
    player::PageWindowControls& c = site_->controls();
    c.picture1->installEventFilter(this);
    for (int i = 0; i < c.cmdObject.count(); ++i)
        if (QPushButton* button = c.cmdObject.at(i))
            connect(button, &QPushButton::clicked, this, [this, i] { cmdObjectClick(i); });
}

bool ToolPalettes::askedAboutReadonly() {
    QCheckBox* readonly = site_->controls().checkReadonly;
    if (!designMode() || !readonly->isChecked())
        return false;
    if (messages_.msgBox(readonlyQuestion(), core::msgbox::YesNo) == core::msgbox::Yes)
        readonly->setChecked(false);
    return true;
}

void ToolPalettes::buttonToolsClick(int index) {
    if (site_ == nullptr)
        return;
    if (site_->editBoxOpen() && !site_->press().objectClickTaken)
        site_->setTextBoxToObject();
    ToolState& tool = state_.tool;
    if (index != tool.lastToolButton) {
        if (skins::Button* last = site_->controls().buttonTools.at(tool.lastToolButton))
            last->setValue(0);
        tool.lastToolButton = index;
    }
    askedAboutReadonly();
    if (const std::optional<ToolArm> arm = toolBarTool(index)) {
        tool.toolActive = true;
        tool.activeToolType = arm->type;
    } else {
        tool.toolActive = false;
    }
    // The learner's own objects come back and new ones go to the learner's file.
    if (!designMode())
        site_->disableCorrectAnswer();
}

void ToolPalettes::cmdObjectClick(int index) {
    ToolState& tool = state_.tool;
    tool.activeToolAssociate = -1;
    if (site_ != nullptr && index != SelectButton && askedAboutReadonly())
        return;
    const std::optional<ToolArm> arm = panelTool(index);
    if (!arm)
        return;
    tool.toolActive = true;
    tool.activeToolType = arm->type;
    tool.activeToolAssociate = arm->associate;
}

bool ToolPalettes::eventFilter(QObject* watched, QEvent* event) {
    if (site_ == nullptr || watched != site_->controls().picture1)
        return QObject::eventFilter(watched, event);
    QWidget* panel = site_->controls().picture1;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            panelDrag_.press(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseMove:
            if (const auto step = panelDrag_.move(static_cast<QMouseEvent*>(event)->position().toPoint()))
                panel->move(panel->pos() + *step);
            return true;
        case QEvent::MouseButtonRelease: panelDrag_.release(); return true;
        default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace editor
