#pragma once
#include "player/scriptwindowlinks.h"

namespace core {
class MessageBoxes;
}

namespace player {

// Stands in for the speech windows the script-line menu and role play open until they are
// built: the program's message box says the window is not available yet. The folder chooser
// is the system's folder dialog meanwhile.
class InterimScriptWindows : public SentenceWindowLink, public PronunciationLink, public FolderChooserLink {
public:
    explicit InterimScriptWindows(core::MessageBoxes& messages) : messages_(messages) {}

    bool showSentenceWindow(const SentenceRequest& request) override;
    void showSentencePronounce(const PronounceRequest& request) override;
    QString chooseDir(const QString& caption) override;

private:
    void notAvailable(const QString& what);

    core::MessageBoxes& messages_;
};

}  // namespace player
