#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "editor/properties/formproperties.h"

namespace core {
class CommonDialogs;
class MessageBoxes;
class PathManager;
}  // namespace core
namespace contracts {
struct PageEditorHost;
}

namespace editor {

class FormControlProps;

struct AuthorToolsServices {
    const core::PathManager& paths;
    core::MessageBoxes& messages;
    core::CommonDialogs* commonDialogs = nullptr;
    // The properties editor's Delete of the select area at `areaIndex`.
    std::function<void(int areaIndex)> deleteSelectBox;
    // The object's dialog, as a right click on it in design mode opens it (the editor's edit
    // entry: index, x, y, modifiers).
    std::function<int(int index, int x, int y, Qt::KeyboardModifiers modifiers)> editObject;
};

// The author's tools of the page window in design mode: the properties editor, the object grid
// ("Props"), the write protection ("ReadOnly" and "Save"), "Del Extra Controls",
// "Text2TextBox", the reading-order numbers ("Info") and the numbering of a role play's lines.
class AuthorTools : public QObject {
    Q_OBJECT
public:
    explicit AuthorTools(AuthorToolsServices services);
    ~AuthorTools() override;

    // The page window the tools work in; nullptr when it goes, which closes the tools' windows.
    void attach(const contracts::PageEditorHost* host);

    // The properties editor for the select area at `areaIndex`: modeless beside the page, on
    // top, shown without taking the focus; an editor already open follows that area.
    void showSelectAreaProperties(int areaIndex);
    // The properties editor for the page window's current object alone, modal.
    void showObjectProperties();
    // The properties editor's boxes refreshed after a release on the select area at `areaIndex`.
    void refreshProperties(int areaIndex);
    FormProperties* propertiesWindow() const { return properties_; }

    // "Props".
    void cmdControlPropsClick();
    FormControlProps* controlProps() const { return controlProps_.get(); }

    // The "ReadOnly" box's click: every change of its state.
    void checkReadonlyClick();
    // "Save" (and Ctrl+S): the page written, then protected again.
    void cmdSaveClick();
    void cmdDelExtraControlsClick();
    void cmdConvertTextToTextboxClick();
    // The dialogue lines renumbered after the role play at `rolePlayIndex` was edited.
    void sortDialogs(int rolePlayIndex);

private:
    void closeWindows();
    bool askYes(const QString& question);

    AuthorToolsServices services_;
    const contracts::PageEditorHost* host_ = nullptr;
    QPointer<FormProperties> properties_;
    std::unique_ptr<FormControlProps> controlProps_;
};

}  // namespace editor
