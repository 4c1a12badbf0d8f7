#pragma once
#include "core/messages/messageboxes.h"

namespace core {

// Message boxes drawn with the toolkit's standard dialog. The plain box is final; the
// program's own skinned box (FormMessage) replaces showMessageForm when it is built.
class InterimMessageBoxes : public MessageBoxes {
public:
    int msgBox(const QString& text, int buttons, const QString& title) override;
    int showMessageForm(const MessageFormRequest& request) override;
};

}  // namespace core
