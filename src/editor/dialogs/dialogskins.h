#pragma once
#include <QSize>
#include <QString>
#include <Qt>
#include <span>

// The skins, keys and voice words of the small skinned object dialogs, as data.
namespace editor {

enum class SkinnedDialogKind {
    FormText,
    FormTextBox,
    FormMemo,
    FormCheck,
    FormCheckBox,
    FormBoxNew,
    FormShapeTip
};

// One picture button of a dialog: its control array and index, its up, pressed, hover and
// disabled bitmaps (nullptr: none), its place in window pixels and its tool tip (a string
// resource plus `LanguageOffset`, or a fixed text).
struct SkinButtonRow {
    const char* array = "MyButtons";
    int index = 0;
    const char* up = nullptr;
    const char* down = nullptr;
    const char* move = nullptr;
    const char* disable = nullptr;
    int left = 0;
    int top = 0;
    int toolTipNumber = 0;
    const char* toolTipText = nullptr;
};

struct DialogSkin {
    const char* name = "";
    QSize designSize;
    const char* background = nullptr;  // nullptr: the design size and the button-face colour
    int titleNumber = 0;               // the string resource the paint hands the caption routine
    int formNumber = 0;                // the voice-command hub's number of the window; 0 none
    const char* voiceWords = nullptr;  // nullptr: no words registered
    std::span<const SkinButtonRow> buttons;
};

const DialogSkin& dialogSkin(SkinnedDialogKind kind);

// What a key does in a dialog (its window sees every key first).
enum class DialogKeyAction { None, CloseWithoutOk, Ok, Cancel, Delete, SelectAll };

struct DialogKeyPress {
    int key = 0;  // Qt::Key
    Qt::KeyboardModifiers modifiers;
    bool designMode = false;
    bool inFirstEditBox = false;  // the key went to the dialog's first edit box (the memo box)
};

DialogKeyAction dialogKeyAction(SkinnedDialogKind kind, const DialogKeyPress& press);

// The tool tip of a row.
QString skinToolTip(const SkinButtonRow& row);

}  // namespace editor
