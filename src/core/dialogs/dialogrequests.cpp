/*
 * Turns dialog requests into Windows flag words and writes a file dialog's outcome back into its
 * request. The flag builders start from the caller's own flags, strip the hook and template bits,
 * then add the bits that the request's fields ask for. The accept and cancel functions overwrite
 * the request in place, so the filter text a caller passed in is gone afterwards. The colour
 * helpers pack and unpack three bytes.
 */
#include "core/dialogs/dialogrequests.h"

#include "core/text/pathtext.h"

namespace core {

QList<FilterPair> splitFilter(const QString& filter) {
    QList<FilterPair> pairs;
    if (filter.isEmpty())
        return pairs;
    const QStringList parts = filter.split(u'|');
    // Stepping by two with i + 1 in range drops a description that has no pattern: "A|*.a|B"
    // splits into three parts and gives one pair. Empty parts are kept by the split, so they still
    // hold their place in the pairing.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        pairs.append({parts[i], parts[i + 1]});
    return pairs;
}

quint32 openDialogFlags(const FileDialogRequest& r) {
    quint32 flags = r.flags & ~(ofn::EnableHook | ofn::EnableTemplate);
    if (r.fileMustExist)
        flags |= ofn::FileMustExist;
    if (r.multipleSelection)
        flags |= ofn::AllowMultiSelect;
    if (r.readOnly)
        flags |= ofn::ReadOnly;
    if (r.hideReadOnly)
        flags |= ofn::HideReadOnly;
    return flags;
}

quint32 saveDialogFlags(const FileDialogRequest& r) {
    quint32 flags = (r.flags & ~(ofn::EnableHook | ofn::EnableTemplate)) | ofn::HideReadOnly;
    if (r.overwritePrompt)
        flags |= ofn::OverwritePrompt;
    return flags;
}

quint32 fontDialogFlags(const FontDialogRequest& r) {
    quint32 flags = r.flags;
    if (r.printerFonts)
        flags |= cf::PrinterFonts;
    // Tested on the merged flags, so printer fonts asked for through either the field or the
    // caller's flags keep the screen fonts bit from being added. A request with nothing set ends
    // as 0x41.
    if (!(flags & cf::PrinterFonts))
        flags |= cf::ScreenFonts;
    if (r.color != 0)
        flags |= cf::Effects;
    if (r.smallestSize != 0 || r.largestSize != 0)
        flags |= cf::LimitSize;
    return (flags & ~(cf::EnableHook | cf::EnableTemplate | cf::Apply)) | cf::InitToLogFontStruct;
}

quint32 printDialogFlags(const PrintDialogRequest& r) {
    // The Windows wrapper cut these to their low 12 bits, so a caller could neither hide nor
    // disable printing to a file; only the hook and template bits are taken away here.
    quint32 flags = (r.flags & ~pd::HooksAndTemplates) | pd::UseDevModeCopiesAndCollate | pd::ReturnDc;
    if (r.noPageNumbers)
        flags |= pd::NoPageNums;
    if (r.disablePrintToFile)
        flags |= pd::DisablePrintToFile;
    if (r.noSelection)
        flags |= pd::NoSelection;
    if (r.printToFile)
        flags |= pd::PrintToFile;
    if (!r.showPrintToFile)
        flags |= pd::HidePrintToFile;
    if (r.noWarning)
        flags |= pd::NoWarning;
    if (r.collate)
        flags |= pd::Collate;
    // Any range other than 1 or 2 adds neither bit, and whatever the caller's flags held stays.
    if (r.printRange == 1)
        flags |= pd::Selection;
    else if (r.printRange == 2)
        flags |= pd::PageNums;
    return flags;
}

void acceptFileChoice(FileDialogRequest& request, const QStringList& paths, int filterIndex, quint32 flags) {
    request.files = paths;
    request.file = paths.value(0);
    request.fileTitle = getFileName(request.file);
    const QList<FilterPair> pairs = splitFilter(request.filter);
    // The index counts from 1, and the pairs must be split before this line replaces the filter.
    // With "Text|*.txt|All|*.*" and index 2 the filter becomes "All", a null character and "*.*";
    // an index outside the pairs leaves it empty.
    request.filter = filterIndex >= 1 && filterIndex <= pairs.size()
                         ? pairs[filterIndex - 1].description + QChar(0) + pairs[filterIndex - 1].pattern
                         : QString();
    request.filterIndex = filterIndex;
    request.flags = flags;
    if (flags & ofn::ReadOnly)
        request.readOnly = true;
}

void cancelFileChoice(FileDialogRequest& request, bool openDialog) {
    request.file.clear();
    request.fileTitle.clear();
    request.filter.clear();
    request.files.clear();
    request.flags = 0;
    request.filterIndex = openDialog ? -1 : 0;
}

// Red sits in the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412. The top byte
// stays 0, so the result is never negative.
qint32 toWindowsColor(quint8 red, quint8 green, quint8 blue) {
    return static_cast<qint32>(red | (green << 8) | (blue << 16));
}

void fromWindowsColor(qint32 color, quint8& red, quint8& green, quint8& blue) {
    red = static_cast<quint8>(color & 0xFF);
    green = static_cast<quint8>((color >> 8) & 0xFF);
    blue = static_cast<quint8>((color >> 16) & 0xFF);
}

}  // namespace core
