/*
 * Turns each request into a Qt dialog, runs it modally and writes the user's choice back into the
 * same request; true means the user confirmed. The file, colour and font dialogs are built here,
 * while the print dialog is built by the printing module, which gets run() as a callback. So every
 * dialog passes through run(), the one place where the answer hook joins in. The Windows-style
 * flags are worked out from the request before the dialog opens and used again when its answer is
 * taken.
 */
#include "desktop/dialogs/qtcommondialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPalette>

#include "core/dialogs/dialogrequests.h"
#include "desktop/printing/printing.h"
#include "desktop/windows/execmodal.h"

namespace desktop {
namespace {

// A Qt name filter for one pair: Qt reads the patterns from the last bracketed part, so a
// description that already ends in its own patterns is kept as it is.
QString nameFilter(const core::FilterPair& pair) {
    // A pair "Text" with "*.txt;*.log" becomes "Text (*.txt *.log)": Qt separates patterns by
    // spaces, not semicolons.
    const QString patterns = pair.pattern.trimmed().replace(u';', u' ');
    const QString description = pair.description.trimmed();
    if (description.endsWith(u'(' + patterns + u')'))
        return description;
    return description + QStringLiteral(" (") + patterns + u')';
}

// Custom colours live as long as the program; the first dialog starts them with the colours
// of the system's palette, as the Windows dialog started them with its system colours.
void fillCustomColorsOnce() {
    // Filling again at a later dialog would overwrite the custom colours the user has defined
    // since.
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    const QPalette palette = QApplication::palette();
    const QPalette::ColorRole roles[] = {
        QPalette::Window,          QPalette::WindowText,  QPalette::Base,
        QPalette::AlternateBase,   QPalette::ToolTipBase, QPalette::ToolTipText,
        QPalette::PlaceholderText, QPalette::Text,        QPalette::Button,
        QPalette::ButtonText,      QPalette::BrightText,  QPalette::Light,
        QPalette::Midlight,        QPalette::Dark,        QPalette::Mid,
        QPalette::Shadow};
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, palette.color(roles[i]));
}

}  // namespace

// The cast back to QDialog holds because execModal hands the hook the very dialog it was given.
// With no hook, `shown` stays empty and execModal skips the hand-over.
int QtCommonDialogs::run(QDialog& dialog) {
    ShownHook shown;
    if (hook_)
        shown = [hook = hook_](QWidget& window) { hook(static_cast<QDialog&>(window)); };
    return execModal(dialog, shown);
}

bool QtCommonDialogs::showOpenDialog(core::FileDialogRequest& request) {
    return showFileDialog(request, true);
}

bool QtCommonDialogs::showSaveDialog(core::FileDialogRequest& request) {
    return showFileDialog(request, false);
}

bool QtCommonDialogs::showFileDialog(core::FileDialogRequest& request, bool openDialog) {
    const quint32 flags = openDialog ? core::openDialogFlags(request) : core::saveDialogFlags(request);
    QFileDialog dialog(request.owner, request.title, request.initialFolder);
    // A native dialog has no Qt widgets for the hook to fill in. The option comes first, since Qt
    // wants it set before the dialog's other properties.
    if (hook_)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (openDialog) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Multiple selection is tested first, and its mode accepts existing files only, whether or
        // not FileMustExist is set.
        if (flags & core::ofn::AllowMultiSelect)
            dialog.setFileMode(QFileDialog::ExistingFiles);
        else if (flags & core::ofn::FileMustExist)
            dialog.setFileMode(QFileDialog::ExistingFile);
        else
            dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt asks before overwriting by default, so the option is the flag's opposite.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(flags & core::ofn::OverwritePrompt));
    }
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension);

    const QList<core::FilterPair> pairs = core::splitFilter(request.filter);
    QStringList filters;
    for (const core::FilterPair& pair : pairs)
        filters.append(nameFilter(pair));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1. With three filters, 0 is clamped to 1 and selects the first,
        // and 7 is clamped to 3 and selects the last. The list must not be empty here, or the
        // clamp's upper bound would lie below its lower one.
        dialog.selectNameFilter(filters.value(std::clamp(request.filterIndex, 1, int(filters.size())) - 1));
    }
    const QString initialName = request.file.isEmpty() ? request.fileTitle : request.file;
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);

    // An accepted dialog that names no file counts as cancelled.
    if (run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        core::cancelFileChoice(request, openDialog);
        return false;
    }
    // Back to counting from 1: a filter not found gives -1 + 1 = 0, and the request's own index is
    // then kept. Of two identical filters the first is reported.
    const int chosenFilter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    core::acceptFileChoice(request, dialog.selectedFiles(),
                           chosenFilter > 0 ? chosenFilter : request.filterIndex, flags);
    return true;
}

bool QtCommonDialogs::showColorDialog(core::ColorDialogRequest& request) {
    fillCustomColorsOnce();
    quint8 red = 0, green = 0, blue = 0;
    core::fromWindowsColor(request.color, red, green, blue);
    QColorDialog dialog(QColor(red, green, blue), request.owner);
    if (hook_)
        dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (run(dialog) != QDialog::Accepted) {
        // A cancelled dialog replaces the colour passed in, so a caller that still needs it must
        // keep a copy.
        request.color = -1;
        return false;
    }
    const QColor chosen = dialog.selectedColor();
    request.color =
        core::toWindowsColor(static_cast<quint8>(chosen.red()), static_cast<quint8>(chosen.green()),
                             static_cast<quint8>(chosen.blue()));
    return true;
}

bool QtCommonDialogs::showFontDialog(core::FontDialogRequest& request) {
    const quint32 flags = core::fontDialogFlags(request);
    QFont initial(request.font.name);
    // Qt takes only point sizes above zero; otherwise the font keeps its default size.
    if (request.font.size > 0)
        initial.setPointSizeF(request.font.size);
    // The weight goes in before bold, because setBold sets the weight too: 400 with bold set opens
    // as 700. In the other order the number would undo the bold. A weight of 0 is raised to 100.
    initial.setWeight(static_cast<QFont::Weight>(std::clamp(request.font.weight, 100, 900)));
    if (request.font.bold)
        initial.setBold(true);
    initial.setItalic(request.font.italic);
    initial.setUnderline(request.font.underline);
    initial.setStrikeOut(request.font.strikethrough);

    QFontDialog dialog(initial, request.owner);
    if (hook_)
        dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (run(dialog) != QDialog::Accepted)
        return false;

    const QFont chosen = dialog.selectedFont();
    double size = chosen.pointSizeF();
    // The limits are applied to the answer, not shown in the dialog: with limits 8 and 24, a
    // chosen 36 comes back as 24. A limit of zero or less is no limit, and the largest size wins
    // if the two cross.
    if (flags & core::cf::LimitSize) {
        if (request.smallestSize > 0)
            size = std::max<double>(size, request.smallestSize);
        if (request.largestSize > 0)
            size = std::min<double>(size, request.largestSize);
    }
    request.flags = flags;
    request.font.name = chosen.family();
    // Kept to one decimal: 10.46 becomes 10.5.
    request.font.size = std::round(size * 10) / 10;
    request.font.bold = chosen.bold();
    request.font.italic = chosen.italic();
    request.font.underline = chosen.underline();
    request.font.strikethrough = chosen.strikeOut();
    request.font.weight = chosen.weight();
    return true;
}

// False comes back both for a cancelled dialog and for a module that did not load; only in the
// second case is `failure` filled in here.
bool QtCommonDialogs::showPrintDialog(core::PrintDialogRequest& request) {
    QString error;
    Printing* printing = programPrinting(&error);
    if (printing == nullptr) {
        request.failure = QString::fromLatin1(PrintingUnavailable) + u' ' + error;
        return false;
    }
    return printing->showPrintDialog(request, core::printDialogFlags(request),
                                     [this](QDialog& dialog) { return run(dialog); });
}

}  // namespace desktop
