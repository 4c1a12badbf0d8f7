#pragma once
#include <QObject>
#include <functional>
#include <memory>

#include "coursedata/pageobjects/pageobjectfiles.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progressrecorder.h"
#include "player/toolbar/hoverhelp.h"
#include "player/toolbar/wordsearch.h"

class QPrinter;

namespace core {
class CommonDialogs;
class MessageBoxes;
class PathManager;
class SettingsStores;
}  // namespace core

namespace player {

class FormMain;

// What the tool bar takes from the program and the page window.
struct ToolBarServices {
    core::SettingsStores& settings;
    core::MessageBoxes& messages;
    const core::PathManager& paths;
    core::CommonDialogs* dialogs = nullptr;  // the print dialog; none: nothing prints
    // Stores the page's open answer edit box into its object (`FormMain.SetTextBoxToObject`).
    std::function<void()> storeOpenEditBox;
};

// The page window's tool bar: the window buttons `ButtonControl` (start page, minimise,
// dictionary, clear the learner's work, learner details, progress report), the word search
// box, the hover-help switch and pictures, printing, the partner link, and the hiding of the
// page preview and the meaning label under the pointer. It listens to the window's controls;
// the logic sits in the parts it holds.
class ToolBar : public QObject {
    Q_OBJECT
public:
    ToolBar(FormMain& form, ToolBarServices services);
    ~ToolBar() override;

    // Listens to every element of the tool bar's control arrays that is not yet heard (the
    // skins load elements at each window load).
    void connectControls();

    // The printer the print dialog starts from (a new one when empty; tests print to a file).
    using PrinterFactory = std::function<std::shared_ptr<QPrinter>()>;
    void setPrinterFactory(PrinterFactory factory) { printerFactory_ = std::move(factory); }

    // `FormMain.ButtonControl_Click`(index).
    void buttonControlClick(int index);
    // Index 3: asks first; true when the work was cleared.
    bool clearLearnerWork();
    // `FormMain.ButtonPrint_Click`.
    void buttonPrintClick();
    // `ButtonLinkKelvaro`: the partner publisher's web site.
    void buttonLinkKelvaroClick();
    // The "Flip" button: the flip album on the pressed lesson part.
    void cmdFlipClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool firstTime(QObject* control);
    void stopPageAudio();
    QString currentPageCode() const;
    // Index 5: the progress report, told the pressed lesson part and the book's pages.
    void showProgressReport();

    FormMain& form_;
    ToolBarServices services_;
    coursedata::ProgressFile progressFile_;
    coursedata::ProgressRecorder progress_;
    HoverHelp hoverHelp_;
    WordSearch wordSearch_;
    PrinterFactory printerFactory_;
};

}  // namespace player
