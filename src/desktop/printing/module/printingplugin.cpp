// The module that prints on Qt Print Support (printing.h).
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "core/dialogs/dialogrequests.h"
#include "desktop/printing/printing.h"

namespace desktop {

// Carries the settings from the request to the printer, lets the dialog change the printer, then
// reads them back from it. The printer is thus the working copy, and the drawing methods act on
// whichever printer they are handed.
class PrintingPlugin : public QObject, public Printing {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COURSEPLAYER_PRINTING_IID)
    Q_INTERFACES(desktop::Printing)
public:
    bool showPrintDialog(core::PrintDialogRequest& request, quint32 flags,
                         const std::function<int(QDialog&)>& run) override {
        // The request shares ownership, so the printer outlives this call and the next dialog
        // starts from it. One made here stays in the request even after a cancel.
        if (!request.printer)
            request.printer = std::make_shared<QPrinter>();
        QPrinter& printer = *request.printer;
        printer.setCollateCopies(flags & core::pd::Collate);
        printer.setFromTo(request.fromPage, request.toPage);
        // Selection wins when both flags are set; with neither, all pages are printed.
        printer.setPrintRange(flags & core::pd::Selection  ? QPrinter::Selection
                              : flags & core::pd::PageNums ? QPrinter::PageRange
                                                           : QPrinter::AllPages);

        QPrintDialog dialog(&printer, request.owner);
        QAbstractPrintDialog::PrintDialogOptions options =
            QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
        if (!(flags & core::pd::NoSelection))
            options |= QAbstractPrintDialog::PrintSelection;
        if (!(flags & core::pd::NoPageNums))
            options |= QAbstractPrintDialog::PrintPageRange;
        // Hiding and disabling have the same effect here: the option is not offered.
        if (!(flags & (core::pd::HidePrintToFile | core::pd::DisablePrintToFile)))
            options |= QAbstractPrintDialog::PrintToFile;
        dialog.setOptions(options);
        dialog.setMinMax(1, 65535);
        if (run(dialog) != QDialog::Accepted)
            return false;

        request.flags = flags;
        // The request's numbering is 1 for the selection, 2 for a page range and 0 for anything
        // else.
        request.printRange = printer.printRange() == QPrinter::Selection   ? 1
                             : printer.printRange() == QPrinter::PageRange ? 2
                                                                           : 0;
        request.fromPage = printer.fromPage();
        request.toPage = printer.toPage();
        // The printer has an output file name only when it prints to a file.
        request.printToFile = !printer.outputFileName().isEmpty();
        request.copies = printer.copyCount();
        request.collate = printer.collateCopies();
        return true;
    }
    QPaintDevice& paintDevice(QPrinter& printer) override { return printer; }
    QSize printablePage(QPrinter& printer) override {
        return printer.pageRect(QPrinter::DevicePixel).size().toSize();
    }
    bool newPage(QPrinter& printer) override { return printer.newPage(); }
    void printDocument(QTextDocument& document, QPrinter& printer) override { document.print(&printer); }
};

}  // namespace desktop

#include "printingplugin.moc"
