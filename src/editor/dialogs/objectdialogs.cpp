/*
 * Turns an object kind into the dialog that edits it, runs that dialog and reports whether OK
 * closed it. The type code of a new object is first mapped to a kind and then takes the same path
 * with the Tag "New". Both entries of EditorObjectDialogs meet in show(), where they differ in the
 * page pointer alone. Each dialog is a local object, gone when the call returns.
 */
#include "editor/dialogs/objectdialogs.h"

#include "core/messages/messageboxes.h"
#include "editor/dialogs/formboxnew.h"
#include "editor/dialogs/formcheck.h"
#include "editor/dialogs/formcheckbox.h"
#include "editor/dialogs/formlinks.h"
#include "editor/dialogs/formmemo.h"
#include "editor/dialogs/formmsg.h"
#include "editor/dialogs/formsound.h"
#include "editor/dialogs/formtext.h"
#include "editor/dialogs/formtextbox.h"

namespace editor {
namespace {

// Loaded (built), then the Tag, then shown modally: the order the dialogs rely on.
bool showDialog(ObjectDialog& dialog, const QString& tag, const DialogRunner& run) {
    // A dialog that loads its controls when first shown reads the Tag at that moment, so it is set
    // before the run. The result comes from the dialog's own flag; whatever the runner returns is
    // ignored.
    dialog.setTag(tag);
    run(dialog);
    return dialog.closedWithOk();
}

// Built with `args`, then shown as showDialog does.
template <typename Dialog, typename... Args>
bool openDialog(const QString& tag, const DialogRunner& run, Args&&... args) {
    // The dialog is destroyed on return, so `run` has to block until the window is closed; a
    // runner that came back early would take the window away and yield false.
    Dialog dialog(std::forward<Args>(args)...);
    return showDialog(dialog, tag, run);
}

}  // namespace

ObjectDialogKind newObjectDialogKind(quint8 typeCode) {
    using T = coursedata::PageObjectType;
    // The code is cast without a range check, so a value that is no known type also reaches the
    // default and opens the text dialog.
    switch (static_cast<T>(typeCode)) {
        case T::Memo: return ObjectDialogKind::Memo;
        case T::CheckBox: return ObjectDialogKind::CheckBox;
        default: return ObjectDialogKind::Text;  // the text dialog serves Text and TextBox
    }
}

bool ObjectDialogs::showNewObjectDialog(coursedata::PageObject& currentObject, const DialogRunner& run) {
    // The kind follows from the record's type, so the caller fills that in before the call.
    return showObjectDialog(newObjectDialogKind(currentObject.type), currentObject, QStringLiteral("New"),
                            run);
}

bool EditorObjectDialogs::showObjectDialog(ObjectDialogKind kind, coursedata::PageObject& currentObject,
                                           const QString& tag, const DialogRunner& run) {
    return show(kind, currentObject, tag, run, nullptr);
}

bool EditorObjectDialogs::showPageObjectDialog(ObjectDialogKind kind, coursedata::PageObject& currentObject,
                                               const QString& tag, const DialogRunner& run,
                                               DialogPage& page) {
    return show(kind, currentObject, tag, run, &page);
}

bool EditorObjectDialogs::show(ObjectDialogKind kind, coursedata::PageObject& currentObject,
                               const QString& tag, const DialogRunner& run, DialogPage* page) {
    using K = ObjectDialogKind;
    // Asked anew at each opening; the dialog keeps its own copy, so a setting changed meanwhile
    // shows in the next dialog.
    const DialogSettings settings = services_.settings();
    core::MessageBoxes& messages = services_.messages;
    core::CommonDialogs* common = services_.commonDialogs;
    contracts::VoiceCommandHub* voice = services_.voice;
    switch (kind) {
        case K::Sound: return openDialog<FormSound>(tag, run, currentObject, settings, page, messages);
        case K::Text: return openDialog<FormText>(tag, run, currentObject, settings, common, voice);
        case K::Memo: return openDialog<FormMemo>(tag, run, currentObject, settings, voice);
        case K::CheckMark: return openDialog<FormCheck>(tag, run, currentObject, settings, common, voice);
        case K::BoxNew: return openDialog<FormBoxNew>(tag, run, currentObject, settings, common);
        case K::HyperLink:
            return openDialog<FormHyperLink>(tag, run, currentObject, settings, page, messages);
        case K::Message: return openDialog<FormMsg>(tag, run, currentObject, settings, page, messages);
        case K::SoundHyperLink:
            return openDialog<FormSoundHyperLink>(tag, run, currentObject, settings, page, messages,
                                                  services_.soundLink);
        case K::HyperlinkIcon:
            return openDialog<FormHyperlinkIcon>(tag, run, currentObject, settings, page, messages);
        case K::TextBox:
            return openDialog<FormTextBox>(tag, run, currentObject, settings, messages, common, voice);
        case K::CheckBox: return openDialog<FormCheckBox>(tag, run, currentObject, settings, common);
        case K::MessageText:
            return openDialog<FormMsgText>(tag, run, currentObject, settings, page, messages);
        case K::ShapeTip: return openDialog<FormShapeTip>(tag, run, currentObject, settings, common);
    }
    // Reached when `kind` holds a value outside the enumerators: nothing was shown, which counts
    // as not closed by OK.
    return false;
}

}  // namespace editor
