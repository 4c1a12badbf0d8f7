#pragma once
#include <functional>

#include "core/dialogs/commondialogs.h"

class QDialog;

namespace desktop {

// The common dialogs drawn by Qt. With an answer hook set, every dialog is Qt's own widget
// dialog and the hook gets it as soon as it runs, to fill it in and close it (tests and
// scripted runs); without one the platform's dialogs are used where there are any.
class QtCommonDialogs : public core::CommonDialogs {
public:
    using AnswerHook = std::function<void(QDialog&)>;

    void setAnswerHook(AnswerHook hook) { hook_ = std::move(hook); }

    bool showOpenDialog(core::FileDialogRequest& request) override;
    bool showSaveDialog(core::FileDialogRequest& request) override;
    bool showColorDialog(core::ColorDialogRequest& request) override;
    bool showFontDialog(core::FontDialogRequest& request) override;
    bool showPrintDialog(core::PrintDialogRequest& request) override;

private:
    bool showFileDialog(core::FileDialogRequest& request, bool openDialog);
    int run(QDialog& dialog);

    AnswerHook hook_;
};

}  // namespace desktop
