#pragma once
#include <QSize>
#include <QString>
#include <QtPlugin>
#include <functional>

#include "core/dialogs/commondialogs.h"

class QDialog;
class QPaintDevice;
class QPrinter;
class QTextDocument;

// Printing (Qt Print Support): the print dialog and what is drawn on a printer. Linked into
// the program, its library would load with every start though most runs never print. It lives
// in a module of its own (cp_printing in the program folder), loaded with the first print
// dialog; this header is what the rest of the program sees of it.
namespace desktop {

class Printing {
public:
    virtual ~Printing() = default;

    // The print dialog on the request's printer (a new one when it has none), set up from the
    // request's pd:: `flags`; `run` shows the dialog modally and answers its result. True when
    // the user confirmed; the choice is then in the request.
    virtual bool showPrintDialog(core::PrintDialogRequest& request, quint32 flags,
                                 const std::function<int(QDialog&)>& run) = 0;
    // The printer as the device a painter draws on, and the size of its printable page in
    // device pixels.
    virtual QPaintDevice& paintDevice(QPrinter& printer) = 0;
    virtual QSize printablePage(QPrinter& printer) = 0;
    // Ends the page drawn and starts the next; false when the printer cannot.
    virtual bool newPage(QPrinter& printer) = 0;
    virtual void printDocument(QTextDocument& document, QPrinter& printer) = 0;
};

// The program's module, loaded on the first call and kept for the process; null when it does
// not load, which the log then says, with the reason, once, and `error`, when asked for, at
// every call.
Printing* programPrinting(QString* error = nullptr);

// The module of that name as printing, loaded as programPrinting loads it; null with the reason
// in `error`.
Printing* loadPrinting(const QString& name, QString& error);

inline constexpr const char* PrintingModuleName = "cp_printing";
// What the log and the windows say before the reason where the module does not load.
inline constexpr const char* PrintingUnavailable =
    "Nothing can be printed: the printing module is not available:";

}  // namespace desktop

#define COURSEPLAYER_PRINTING_IID "courseplayer.desktop.Printing/1"
Q_DECLARE_INTERFACE(desktop::Printing, COURSEPLAYER_PRINTING_IID)
