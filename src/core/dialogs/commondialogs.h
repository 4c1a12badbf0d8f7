#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QWidget;

namespace core {

// What the open and save dialogs read and hand back. Fields marked in/out are read before
// the dialog and overwritten after it.
struct FileDialogRequest {
    QString file;                    // in/out: the initial file name; the chosen full path
    QString fileTitle;               // in/out: the initial file title; the chosen name without its folder
    bool fileMustExist = false;      // open only
    bool multipleSelection = false;  // open only; every chosen path goes to `files`
    bool readOnly = false;           // open only, in/out: the read-only choice (never set back to False)
    bool hideReadOnly = false;       // open only
    bool overwritePrompt = false;    // save only: ask before a file is overwritten
    // in/out: pairs of a description and a pattern, each part followed by "|" except the
    // last ("All (*.apc)| *.apc"); afterwards the chosen pair, description, NUL, pattern.
    QString filter;
    int filterIndex = 1;       // in/out: the 1-based pair to start with; the pair chosen
    QString initialFolder;     // empty: the system's default
    QString title;             // empty: the system's default
    QString defaultExtension;  // added to a name typed without one
    QWidget* owner = nullptr;
    quint32 flags = 0;  // in/out: further dialog flags (ofn::); the flags of the dialog
    QStringList files;  // out: the chosen paths
};

// A Windows colour value, 0x00BBGGRR.
struct ColorDialogRequest {
    qint32 color = 0;  // in/out: the colour chosen; -1 after a cancel
    bool anyColor = false;
    bool fullOpen = false;
    bool preventFullOpen = false;
    QWidget* owner = nullptr;
    quint32 flags = 0;  // not read
};

// The font object the font dialog fills.
struct DialogFont {
    QString name;
    double size = 0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int weight = 400;  // 100 to 900
    bool operator==(const DialogFont&) const = default;
};

struct FontDialogRequest {
    DialogFont font;            // in/out
    bool printerFonts = false;  // a printer's device was given: list its fonts
    QWidget* owner = nullptr;
    qint32 color = 0;      // in/out: a Windows colour; not 0 asks for the effects
    int smallestSize = 0;  // 0: no limit
    int largestSize = 0;   // 0: no limit
    quint32 flags = 0;     // in/out (cf::)
};

struct PrintDialogRequest {
    // in/out: the printer to set up, or null for a new one; afterwards the printer chosen,
    // the device to print on.
    std::shared_ptr<QPrinter> printer;
    int printRange = 0;  // in/out: 0 all, 1 selection, 2 pages
    bool noPageNumbers = false;
    int fromPage = 1;  // in/out
    int toPage = 1;    // in/out
    bool noSelection = false;
    int copies = 1;  // out
    bool showPrintToFile = true;
    bool disablePrintToFile = false;
    bool printToFile = false;  // in/out
    bool collate = false;      // in/out
    bool noWarning = false;
    QWidget* owner = nullptr;
    quint32 flags = 0;  // in/out (pd::)
    // out: why no dialog could be shown (printing is not available here), for the window to
    // say; empty when the user confirmed or cancelled.
    QString failure;
};

// The common dialogs: choosing a file to open or a name to save under, a colour, a font and
// the printer. Each answers true when the user confirmed and false when the user cancelled
// or the dialog failed, and hands the choice back through the request (a print dialog that
// could not be shown also says why). Windows take them through this interface so that tests
// can answer them.
class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    virtual bool showOpenDialog(FileDialogRequest& request) = 0;
    virtual bool showSaveDialog(FileDialogRequest& request) = 0;
    virtual bool showColorDialog(ColorDialogRequest& request) = 0;
    virtual bool showFontDialog(FontDialogRequest& request) = 0;
    virtual bool showPrintDialog(PrintDialogRequest& request) = 0;
};

}  // namespace core
