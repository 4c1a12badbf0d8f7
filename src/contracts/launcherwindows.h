#pragma once

namespace contracts {

// The edition launcher's own windows that the start page opens.
class LauncherWindows {
public:
    virtual ~LauncherWindows() = default;
    virtual void showFormAbout() = 0;     // the about window, modally
    virtual void showFormProducts() = 0;  // the product list, modally
    virtual void showFormCDPath() = 0;    // the media path dialog, modally
    // Loads the online announcement window `FormInternet` without showing it: its load makes
    // the request and shows the page only when the reply allows it.
    virtual void loadFormInternet() = 0;
};

}  // namespace contracts
