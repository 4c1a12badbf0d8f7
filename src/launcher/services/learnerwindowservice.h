#pragma once

namespace launcher {

// What the start page needs of the learners subsystem.
class LearnerWindowService {
public:
    virtual ~LearnerWindowService() = default;
    // The learner window FormUser, modally. Choosing a learner sets appState().currentUser
    // and appState().userFormShown.
    virtual void showFormUser() = 0;
    // The settings dialog FormSettings, modally.
    virtual void showFormSettings() = 0;
};

}  // namespace launcher
