#pragma once
#include <QString>

#include "core/messages/messageboxes.h"

namespace desktop {

// The plain system message box, drawn with the toolkit's standard dialog (QMessageBox): the
// box of msgBox, the box the program's own skinned box (skins::ProgramMessageBoxes) falls back
// on, and the box of the workbench. Its showMessageForm is a plain stand-in for the skinned
// box, for the programs that do without it.
class SystemMessageBoxes : public core::MessageBoxes {
public:
    // `defaultTitle`: the title of a box given none (empty: the application's display name).
    explicit SystemMessageBoxes(QString defaultTitle = QString()) : defaultTitle_(std::move(defaultTitle)) {}

    int msgBox(const QString& text, int buttons, const QString& title) override;
    int showMessageForm(const core::MessageFormRequest& request) override;

private:
    QString defaultTitle() const;

    QString defaultTitle_;
};

}  // namespace desktop
