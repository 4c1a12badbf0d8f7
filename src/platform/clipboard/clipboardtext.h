#pragma once
#include <QString>

namespace platform {

// Puts a text on the system clipboard (the Windows clipboard's text); logged and skipped when
// the program runs without a graphical application.
void setClipboardText(const QString& text);

}  // namespace platform
