#pragma once
#include <memory>

#include "core/learners/learnerfolders.h"
#include "core/messages/interimmessageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/startup/coursedisc.h"
#include "core/startup/programexit.h"
#include "core/startup/startup.h"
#include "launcher/startpage/placeholderstartpage.h"
#include "platform/fonts/programfonts.h"
#include "platform/registry/registry.h"
#include "platform/runtime/privatetempfolder.h"
#include "platform/runtime/singleinstance.h"

namespace app {

// Builds the program's services on this machine's folders and wires them together:
// the settings stores under the user's config folder, learner data under the user's data
// folder, a private temp folder for the run, the single-instance lock of the edition.
class ProgramSetup {
public:
    // `programFolder`: the folder the program runs from (its "Res" folder lies there).
    ProgramSetup(int editionId, QString programFolder);
    ~ProgramSetup();

    // Runs the start-up; false when the temp folder cannot be made.
    bool start();

private:
    [[noreturn]] void terminate();

    int editionId_;
    QString programFolder_;
    platform::PrivateTempFolder temp_;
    std::unique_ptr<platform::SingleInstance> instance_;
    platform::Registry registry_;
    core::RegistryAccess registryAccess_;
    core::SettingsStores settings_;
    core::PathManager paths_;
    core::InterimMessageBoxes messages_;
    platform::ProgramFonts fonts_;
    core::ProgramExit exit_;
    core::LearnerFolders learnerFolders_;
    core::NoCourseDiscSearch disc_;
    std::unique_ptr<launcher::PlaceholderStartPage> startPage_;
};

}  // namespace app
