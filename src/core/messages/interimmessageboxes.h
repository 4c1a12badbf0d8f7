#pragma once
#include "core/messages/messageboxes.h"

namespace core {

// Message boxes drawn with the toolkit's standard dialog: the program's plain box. Its
// showMessageForm is a plain stand-in; the program shows the skinned FormMessage
// (skins/messageform) instead.
class InterimMessageBoxes : public MessageBoxes {
public:
    int msgBox(const QString& text, int buttons, const QString& title) override;
    int showMessageForm(const MessageFormRequest& request) override;
};

}  // namespace core
