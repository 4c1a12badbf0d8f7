#pragma once
#include "player/pagewindowservices.h"
#include "player/toolbar/weblinkopener.h"

namespace core {
class MessageBoxes;
}

namespace app {

// Stands in for the windows the page window's tool bar opens until each is built: the program's
// message box says the window is not available yet.
class InterimPageWindowLinks : public player::DictionaryLink,
                               public player::LearnerLink,
                               public player::WebLinkOpener {
public:
    explicit InterimPageWindowLinks(core::MessageBoxes& messages) : messages_(messages) {}

    void showDictionary(const QString& searchWord) override;
    void showWordDictionary() override;
    void showProgressReport(bool productLine) override;
    void showSendInfo() override;
    void navigateToUrl(const QString& url) override;

private:
    void notAvailable(const QString& what);

    core::MessageBoxes& messages_;
};

}  // namespace app
