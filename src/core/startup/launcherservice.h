#pragma once

namespace core {

// What the start-up needs of the edition launcher. The application wires the launcher's
// start page behind it.
class LauncherService {
public:
    virtual ~LauncherService() = default;
    // Shows the edition start page without waiting for it; its load runs during the call.
    virtual void showFormSelectBook() = 0;
};

}  // namespace core
