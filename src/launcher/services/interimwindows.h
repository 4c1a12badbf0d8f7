#pragma once
#include "launcher/services/launcherwindowservice.h"
#include "launcher/services/learnerwindowservice.h"
#include "launcher/services/mediaviewerservice.h"

namespace core {
class MessageBoxes;
}

namespace launcher {

// Stands in for the windows the start page opens until each is built: the program's
// message box says the window is not available yet. The announcement window, which opens
// by itself, only logs. (The page window is built: app/ wires it.)
class InterimWindows : public LearnerWindowService, public MediaViewerService, public LauncherWindowService {
public:
    explicit InterimWindows(core::MessageBoxes& messages) : messages_(messages) {}

    void showFormUser() override;
    void showFormSettings() override;
    void showFormHelp(const QString& helpPictureName) override;
    void showFormHelpMovie() override;
    void navigateToUrl(const QString& url) override;
    void showFormAbout() override;
    void showFormProducts() override;
    void showFormCDPath() override;
    void loadFormInternet() override;

private:
    void notAvailable(const QString& what);

    core::MessageBoxes& messages_;
};

}  // namespace launcher
