/*
 * Holds the look of the small object dialogs as constant tables and decides what their keys and
 * tool tips mean. A dialog kind selects one entry of `Skins`, which points to its button rows and
 * voice words; the key rules are chosen by the same kind in a switch. Nothing here changes at run
 * time, and the functions only return an action or a text for the dialog to act on.
 */
#include "editor/dialogs/dialogskins.h"

#include "core/messages/stringresources.h"

namespace editor {
namespace {

// `LanguageOffset`: 0 in every edition.
constexpr int LanguageOffset = 0;

// `FormText` and `FormTextBox`; `FormCheckBox` puts OK, Cancel and Delete at Top 205.
constexpr SkinButtonRow TextRows[] = {
    {"MyButtons", 0, "MainForm_Tools_Text_ForeColoe_Up", "MainForm_Tools_Text_ForeColoe_Down",
     "MainForm_Tools_Text_ForeColoe_Move", nullptr, 21, 24, 119},
    {"MyButtons", 1, "MainForm_Tools_Text_BackColor_Up", "MainForm_Tools_Text_BackColor_Down",
     "MainForm_Tools_Text_backColoe_Move", nullptr, 106, 24, 120},
    {"MyButtons", 2, "MainForm_Tools_Text_Font_Up", "MainForm_Tools_Text_Font_Down",
     "MainForm_Tools_Text_Font_Move", nullptr, 192, 24, 118},
    {"MyButtons", 3, "MainForm_Tools_Text_Ok_Up", "MainForm_Tools_Text_Ok_Down",
     "MainForm_Tools_Text_OK_Move", nullptr, 63, 165, 101},
    {"MyButtons", 4, "MainForm_Tools_Text_Cancel_Up", "MainForm_Tools_Text_Cancel_Down",
     "MainForm_Tools_Text_Cancel_Move", nullptr, 129, 165, 102},
    {"MyButtons", 5, "MainForm_Tools_Text_Delete_Up", "MainForm_Tools_Text_Delete_Down",
     "MainForm_Tools_Text_Delete_Move", nullptr, 200, 165, 103},
    {"MyButtons", 6, "MainForm_Tools_Text_Exit_Up", "MainForm_Tools_Text_Exit_Down",
     "MainForm_Tools_Text_Exit_Move", nullptr, 282, 0, 107},
};

// Copies rows of `TextRows` by position, so reordering that table or changing a bitmap there
// changes this dialog too. Only the three bottom buttons are written out, because their top
// differs.
constexpr SkinButtonRow CheckBoxRows[] = {
    TextRows[0],
    TextRows[1],
    TextRows[2],
    {"MyButtons", 3, TextRows[3].up, TextRows[3].down, TextRows[3].move, nullptr, 63, 205, 101},
    {"MyButtons", 4, TextRows[4].up, TextRows[4].down, TextRows[4].move, nullptr, 129, 205, 102},
    {"MyButtons", 5, TextRows[5].up, TextRows[5].down, TextRows[5].move, nullptr, 200, 205, 103},
    TextRows[6],
};

// The pictures are borrowed from `TextRows` but the indexes count afresh: OK is 3 there and 0
// here. Code handling a click must therefore know which dialog it serves.
constexpr SkinButtonRow MemoRows[] = {
    {"MyButtons", 0, TextRows[3].up, TextRows[3].down, TextRows[3].move, nullptr, 63, 165, 101},
    {"MyButtons", 1, TextRows[4].up, TextRows[4].down, TextRows[4].move, nullptr, 129, 165, 102},
    {"MyButtons", 2, TextRows[5].up, TextRows[5].down, TextRows[5].move, nullptr, 200, 165, 103},
    {"MyButtons", 3, TextRows[6].up, TextRows[6].down, TextRows[6].move, nullptr, 282, 0, 107},
};

// Three control arrays share this table and each counts from 0, so a button is identified by array
// name and index together, not by its row. The colour button with index 1 is the one row in these
// tables with a disabled bitmap. The size buttons carry a fixed tip and the number 0, and the
// check button has no hover bitmap.
constexpr SkinButtonRow CheckRows[] = {
    {"MyButtons", 0, "MainForm_Tools_Check_ForceColor_UP", "MainForm_Tools_Check_ForceColor_Down",
     "MainForm_Tools_Check_ForceColor_Move", nullptr, 40, 28, 121},
    {"MyButtons", 1, "MainForm_Tools_Check_BackColor_Up", "MainForm_Tools_Check_BackColor_Down",
     "MainForm_Tools_Check_BackColor_Move", "MainForm_Tools_Check_BackColor_Disable", 215, 28, 122},
    {"MyButtons", 2, "MainForm_Tools_Check_OK_Up", "MainForm_Tools_Check_OK_Down",
     "MainForm_Tools_Check_OK_Move", nullptr, 83, 299, 101},
    {"MyButtons", 3, "MainForm_Tools_Check_Cancel_Up", "MainForm_Tools_Check_Cancel_Down",
     "MainForm_Tools_Check_Cancel_move", nullptr, 198, 299, 102},
    {"MyButtons", 4, "MainForm_Tools_Check_Delete_Up", "MainForm_Tools_Check_Delete_Down",
     "MainForm_Tools_Check_Delete_Move", nullptr, 303, 301, 103},
    {"MyButtons", 5, "MainForm_Tools_Check_Exit_Up", "MainForm_Tools_Check_Exit_Down",
     "MainForm_Tools_Check_Exit_Move", nullptr, 384, 0, 107},
    {"MyOptionButtons", 0, "MainForm_Tools_Check_Small_UP", "MainForm_Tools_Check_Small_Down",
     "MainForm_Tools_Check_Small_Move", nullptr, 289, 156, 0, "Select Size"},
    {"MyOptionButtons", 1, "MainForm_Tools_Check_Medium_UP", "MainForm_Tools_Check_Medium_Down",
     "MainForm_Tools_Check_Medium_Move", nullptr, 289, 187, 0, "Select Size"},
    {"MyOptionButtons", 2, "MainForm_Tools_Check_Large_Up", "MainForm_Tools_Check_Large_Down",
     "MainForm_Tools_Check_Large_Move", nullptr, 289, 218, 0, "Select Size"},
    {"MyCheckButton", 0, "MainForm_Tools_Check_Transparent_UP", "MainForm_Tools_Check_Transparent_Down",
     nullptr, nullptr, 33, 110, 140},
};

// `FormBoxNew` and `FormShapeTip`: border colour, fill colour, OK, Cancel, Delete, Exit.
constexpr SkinButtonRow BoxRows[] = {
    {"MyButtons", 0, TextRows[0].up, TextRows[0].down, TextRows[0].move, nullptr, 21, 24, 124},
    {"MyButtons", 1, TextRows[1].up, TextRows[1].down, TextRows[1].move, nullptr, 156, 24, 125},
    {"MyButtons", 2, TextRows[3].up, TextRows[3].down, TextRows[3].move, nullptr, 63, 165, 101},
    {"MyButtons", 3, TextRows[4].up, TextRows[4].down, TextRows[4].move, nullptr, 129, 165, 102},
    {"MyButtons", 4, TextRows[5].up, TextRows[5].down, TextRows[5].move, nullptr, 200, 165, 103},
    {"MyButtons", 5, TextRows[6].up, TextRows[6].down, TextRows[6].move, nullptr, 282, 0, 107},
};

// Each phrase ends with a slash, the last one too. The first seven follow the order of `TextRows`;
// the remaining three are further wordings for closing.
constexpr const char* TextWords =
    "Fore Color/back Color/Font/Ok/Cancel/Delete/Exit Window/Close window/Close/Exit/";
constexpr const char* MemoWords =
    "Ok/Cancel/Delete/Blue/Red/Yellow/Green/Exit Window/Close window/Close/Exit/";
// The two literals are joined by the compiler, so the slash ending the first is what separates the
// two transparency phrases.
constexpr const char* CheckWords =
    "Fore Color/back Color/Ok/Cancel/Delete/Small/Medium/Large/Background Transparent Active/"
    "Background Transparent DeActive/Exit Window/Close window/Close/Exit/";

// The entries must stand in the order of `SkinnedDialogKind`, because the kind's value is the
// index. A kind inserted in the enum needs its row at the same place, or every later dialog would
// get another one's skin.
const DialogSkin Skins[] = {
    {"FormText", {299, 193}, "MainForm_Tools_Text_Background", 127, 13, TextWords, TextRows},
    {"FormTextBox", {359, 276}, "MainForm_Tools_Text_Background", 127, 0, nullptr, TextRows},
    {"FormMemo", {300, 200}, "MainForm_Tools_Text_Background1", 128, 12, MemoWords, MemoRows},
    {"FormCheck", {400, 348}, "MainForm_Tools_Check_background", 129, 11, CheckWords, CheckRows},
    {"FormCheckBox", {313, 275}, nullptr, 127, 0, nullptr, CheckBoxRows},
    // The caption routine draws nothing for these two: no title.
    {"FormBoxNew", {299, 200}, "MainForm_Tools_Text_Background1", 0, 0, nullptr, BoxRows},
    {"FormShapeTip", {450, 200}, "MainForm_Tools_Text_Background1", 0, 0, nullptr, BoxRows},
};

// Qt reports the main Return key and the keypad's Enter as different keys; both count.
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The order decides: F4 closes with any modifier, then the design mode keys work wherever the
// focus is, and the rest needs the first edit box. Ctrl+Enter there means OK in both modes, while
// plain Enter means OK only outside design mode; in design mode it yields `None`.
DialogKeyAction textDialogKey(const DialogKeyPress& p) {
    // Other modifier bits are dropped because the comparisons below are exact. Keypad Enter brings
    // Qt's keypad modifier along and would otherwise never equal Shift, Ctrl or no modifier.
    const Qt::KeyboardModifiers m = p.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (p.key == Qt::Key_F4)
        return DialogKeyAction::CloseWithoutOk;
    if (p.designMode) {
        if (m == Qt::ShiftModifier && isEnter(p.key))
            return DialogKeyAction::Ok;
        if (p.key == Qt::Key_Escape)
            return DialogKeyAction::Cancel;
        if (m == Qt::ShiftModifier && p.key == Qt::Key_Delete)
            return DialogKeyAction::Delete;
    }
    if (!p.inFirstEditBox)
        return DialogKeyAction::None;
    if (m == Qt::ControlModifier && p.key == Qt::Key_A)
        return DialogKeyAction::SelectAll;
    if (m == Qt::ControlModifier && isEnter(p.key))
        return DialogKeyAction::Ok;
    if (!p.designMode && m == Qt::NoModifier && isEnter(p.key))
        return DialogKeyAction::Ok;
    return DialogKeyAction::None;
}

}  // namespace

// The kind is not range checked. The returned reference points into a static table, so callers may
// keep it.
const DialogSkin& dialogSkin(SkinnedDialogKind kind) {
    return Skins[static_cast<int>(kind)];
}

DialogKeyAction dialogKeyAction(SkinnedDialogKind kind, const DialogKeyPress& press) {
    switch (kind) {
        case SkinnedDialogKind::FormText:
        case SkinnedDialogKind::FormTextBox: return textDialogKey(press);
        case SkinnedDialogKind::FormMemo:
            if (press.key == Qt::Key_F4)
                return DialogKeyAction::CloseWithoutOk;
            // Esc is the learner's Cancel: a new memo is not placed, an old one keeps its text.
            if (press.key == Qt::Key_Escape)
                return DialogKeyAction::Cancel;
            // The match is exact: Ctrl+A selects all, Ctrl+Shift+A does not. Enter has no action
            // in this dialog, with or without modifiers.
            if (press.inFirstEditBox && press.key == Qt::Key_A &&
                (press.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                    Qt::ControlModifier)
                return DialogKeyAction::SelectAll;
            return DialogKeyAction::None;
        case SkinnedDialogKind::FormCheck:
        case SkinnedDialogKind::FormBoxNew:
        case SkinnedDialogKind::FormShapeTip:
            return press.key == Qt::Key_F4 ? DialogKeyAction::CloseWithoutOk : DialogKeyAction::None;
        case SkinnedDialogKind::FormCheckBox: return DialogKeyAction::None;
    }
    // Reached only by a value outside the enum, since each case returns. There is no `default`,
    // which lets a compiler warn when a new kind is left out.
    return DialogKeyAction::None;
}

// A fixed text takes precedence over a number, and 0 means no string resource. The size buttons
// thus show "Select Size", a row with 101 loads string 101 plus the offset, and a row with neither
// gives an empty tip.
QString skinToolTip(const SkinButtonRow& row) {
    if (row.toolTipText != nullptr)
        return QString::fromLatin1(row.toolTipText);
    return row.toolTipNumber != 0 ? core::loadResString(row.toolTipNumber + LanguageOffset) : QString();
}

}  // namespace editor
