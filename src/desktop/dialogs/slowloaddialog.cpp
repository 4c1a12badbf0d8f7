#include "desktop/dialogs/slowloaddialog.h"

#include <QLabel>
#include <QProgressDialog>

#include "desktop/windows/programcaption.h"
#include "desktop/windows/windowowners.h"
#include "platform/media/slowloadprompt.h"

namespace desktop {

namespace {

class SlowLoadDialog : public platform::SlowLoadPrompt {
public:
    explicit SlowLoadDialog(const QString& text) {
        dialog_.setObjectName(QLatin1String(SlowLoadDialogName));
        // The text as it is written: a sound's file name that looks like markup would be read as
        // markup.
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        dialog_.setLabel(label);  // the dialog takes it
        dialog_.setRange(0, 0);  // no end known: the bar shows that it is busy
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.setMinimumDuration(0);
        dialog_.setWindowModality(Qt::ApplicationModal);
        desktop::setProgramCaption(dialog_);  // titled as every box of the program
        // Taken down when the wait ends, whatever was opened above it meanwhile.
        markPassing(dialog_);
        standAbove(dialog_, ownerWindow());
        dialog_.show();
        dialog_.raise();
        dialog_.activateWindow();
    }

    // Esc and the close button hide the dialog, not all of them by way of its own cancel.
    bool cancelled() const override { return dialog_.wasCanceled() || dialog_.isHidden(); }

private:
    QProgressDialog dialog_;
};

}  // namespace

std::unique_ptr<platform::SlowLoadPrompt> showSlowLoadDialog(const QString& text) {
    return std::make_unique<SlowLoadDialog>(text);
}

}  // namespace desktop
