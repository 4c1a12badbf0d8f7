#pragma once
#include <QList>
#include <QString>

#include "core/dialogs/commondialogs.h"

// The rules every implementation of the common dialogs shares: the flags a request stands
// for, the filter pairs, and what a confirmed or cancelled dialog leaves in the request.
namespace core {

// Flags of the Windows open and save dialogs.
namespace ofn {
constexpr quint32 ReadOnly = 0x1;
constexpr quint32 OverwritePrompt = 0x2;
constexpr quint32 HideReadOnly = 0x4;
constexpr quint32 EnableHook = 0x20;
constexpr quint32 EnableTemplate = 0x40;
constexpr quint32 AllowMultiSelect = 0x200;
constexpr quint32 FileMustExist = 0x1000;
}  // namespace ofn

// Flags of the font dialog.
namespace cf {
constexpr quint32 ScreenFonts = 0x1;
constexpr quint32 PrinterFonts = 0x2;
constexpr quint32 EnableHook = 0x8;
constexpr quint32 EnableTemplate = 0x10;
constexpr quint32 InitToLogFontStruct = 0x40;
constexpr quint32 Effects = 0x100;
constexpr quint32 Apply = 0x200;
constexpr quint32 LimitSize = 0x2000;
}  // namespace cf

// Flags of the print dialog.
namespace pd {
constexpr quint32 PageNums = 0x1;
constexpr quint32 Selection = 0x2;
constexpr quint32 NoSelection = 0x4;
constexpr quint32 NoPageNums = 0x8;
constexpr quint32 Collate = 0x10;
constexpr quint32 PrintToFile = 0x20;
constexpr quint32 NoWarning = 0x80;
constexpr quint32 ReturnDc = 0x100;
constexpr quint32 HooksAndTemplates = 0x3F000;  // print and setup hooks, templates, template handles
constexpr quint32 UseDevModeCopiesAndCollate = 0x40000;
constexpr quint32 DisablePrintToFile = 0x80000;
constexpr quint32 HidePrintToFile = 0x100000;
}  // namespace pd

// One description and pattern of a filter text.
struct FilterPair {
    QString description;
    QString pattern;
    bool operator==(const FilterPair&) const = default;
};

// The pairs of a filter text split at "|" (only: a ":" belongs to the text). A last
// description without its pattern is dropped.
QList<FilterPair> splitFilter(const QString& filter);

quint32 openDialogFlags(const FileDialogRequest& request);
quint32 saveDialogFlags(const FileDialogRequest& request);
quint32 fontDialogFlags(const FontDialogRequest& request);
quint32 printDialogFlags(const PrintDialogRequest& request);

// What a confirmed file dialog leaves: the first path in `file` and its name in
// `fileTitle`, all of them in `files`, the chosen pair and its index, the flags (read-only
// in them sets `readOnly`).
void acceptFileChoice(FileDialogRequest& request, const QStringList& paths, int filterIndex, quint32 flags);
// What a cancelled one leaves: everything emptied, flags 0, the filter index -1 after an
// open dialog and 0 after a save dialog.
void cancelFileChoice(FileDialogRequest& request, bool openDialog);

// Windows colour values (0x00BBGGRR) and Qt's colours.
qint32 toWindowsColor(quint8 red, quint8 green, quint8 blue);
void fromWindowsColor(qint32 color, quint8& red, quint8& green, quint8& blue);

}  // namespace core
