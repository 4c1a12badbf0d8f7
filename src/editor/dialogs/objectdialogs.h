#pragma once
#include <QString>

#include "editor/dialogs/dialogsettings.h"
#include "editor/newobjectdialogs.h"

namespace contracts {
class VoiceCommandHub;
}
namespace core {
class CommonDialogs;
class MessageBoxes;
struct SoundLinkSize;
}  // namespace core

namespace editor {

struct DialogPage;

// The page editor's own object dialogs, by the type they edit.
enum class ObjectDialogKind {
    Sound,           // `FormSound`
    Text,            // `FormText`
    Memo,            // `FormMemo`
    CheckMark,       // `FormCheck`
    BoxNew,          // `FormBoxNew`: Shape, Line and Box
    HyperLink,       // `FormHyperLink`
    Message,         // `FormMsg`
    SoundHyperLink,  // `FormSoundHyperLink`
    HyperlinkIcon,   // `FormHyperlinkIcon`
    TextBox,         // `FormTextBox`
    CheckBox,        // `FormCheckBox`
    MessageText,     // `FormMsgText`
    ShapeTip,        // `FormShapeTip`
};

// The dialog of a new object's type: Text, TextBox, Memo or CheckBox.
ObjectDialogKind newObjectDialogKind(quint8 typeCode);

// The editor's object dialogs under the dialog contract (editor/dialogs/objectdialog.h).
class ObjectDialogs : public NewObjectDialogs {
public:
    // Loads the dialog, sets its Tag ("New" or "OLD"), shows it modally through `run`; it edits
    // `currentObject`. True when OK closed it.
    virtual bool showObjectDialog(ObjectDialogKind kind, coursedata::PageObject& currentObject,
                                  const QString& tag, const DialogRunner& run) = 0;
    // As showObjectDialog, for an object on a page: the sound, link and message dialogs reach
    // the page window through `page`. By default the page is not used.
    virtual bool showPageObjectDialog(ObjectDialogKind kind, coursedata::PageObject& currentObject,
                                      const QString& tag, const DialogRunner& run, DialogPage& /*page*/) {
        return showObjectDialog(kind, currentObject, tag, run);
    }
    bool showNewObjectDialog(coursedata::PageObject& currentObject, const DialogRunner& run) override;
};

// What the editor's own dialogs are built on.
struct EditorDialogServices {
    core::MessageBoxes& messages;
    // What the dialogs take from the program, asked when one opens.
    DialogSettingsSource settings;
    // `SoundLinkWidth` and `SoundLinkHeight`: the size of new sound links, kept for the run.
    core::SoundLinkSize& soundLink;
    // The hub the dialogs give their words to; may be null.
    contracts::VoiceCommandHub* voice = nullptr;
    // The colour and font dialogs; null: the dialogs' colour and font buttons do nothing.
    core::CommonDialogs* commonDialogs = nullptr;
};

// The editor's own dialogs.
class EditorObjectDialogs : public ObjectDialogs {
public:
    explicit EditorObjectDialogs(EditorDialogServices services) : services_(std::move(services)) {}
    bool showObjectDialog(ObjectDialogKind kind, coursedata::PageObject& currentObject, const QString& tag,
                          const DialogRunner& run) override;
    bool showPageObjectDialog(ObjectDialogKind kind, coursedata::PageObject& currentObject,
                              const QString& tag, const DialogRunner& run, DialogPage& page) override;

private:
    bool show(ObjectDialogKind kind, coursedata::PageObject& currentObject, const QString& tag,
              const DialogRunner& run, DialogPage* page);

    EditorDialogServices services_;
};

}  // namespace editor
