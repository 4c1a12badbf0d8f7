#pragma once

namespace core {

// What the start-up needs of the edition launcher. The application wires the launcher's
// start page behind it.
class LauncherService {
public:
    virtual ~LauncherService() = default;
    // Shows the edition start page without waiting for it; its load runs during the call.
    virtual void showFormSelectBook() = 0;
    // Shows the splash window FormSplash without waiting for it; as it closes it opens the
    // start page (unless the edition is a product-line pack). A launcher without a splash
    // window opens the start page at once.
    virtual void showFormSplash() { showFormSelectBook(); }
    // Shows the splash window and returns when it has closed (on a click or after 8 seconds).
    // A launcher without a splash window returns at once.
    virtual void showFormSplashModal() {}
};

}  // namespace core
