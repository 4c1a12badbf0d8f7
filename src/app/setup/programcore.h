#pragma once
#include <QString>

#include "core/checks/componentchecks.h"
#include "core/checks/componentprobe.h"
#include "core/checks/displaymodes.h"
#include "core/disc/coursedisc.h"
#include "core/learners/learnerfolders.h"
#include "core/messages/messagetexts.h"
#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/startup/programexit.h"
#include "desktop/dialogs/qtcommondialogs.h"
#include "desktop/messages/systemmessageboxes.h"
#include "platform/drives/mountedvolumes.h"
#include "platform/fonts/programfonts.h"
#include "platform/registry/registry.h"
#include "skins/messageform/programmessageboxes.h"

namespace app {

// What every subsystem of the program works with: the settings stores over the user's registry
// file, the path resolver, the message boxes, the fonts, the program's exit, the learners'
// folders, the course disc, the common dialogs, the checks of the machine's components and
// display, and the numbered texts.
struct ProgramCore {
    // `title`: the plain message box's title where a box names none; `terminate`: how the
    // program ends once its exit has freed what it holds.
    ProgramCore(const QString& title, core::ProgramExit::Terminate terminate);

    platform::Registry registry;
    core::RegistryAccess registryAccess;
    core::SettingsStores settings;
    core::PathManager paths;
    desktop::SystemMessageBoxes plainBoxes;  // the plain system box
    skins::ProgramMessageBoxes messages;     // the program's own box over it
    platform::ProgramFonts fonts;
    core::ProgramExit exit;
    core::LearnerFolders learnerFolders;
    platform::MountedVolumes volumes;
    core::CourseDisc disc;
    desktop::QtCommonDialogs dialogs;
    core::SystemComponentProbe componentProbe;
    core::ComponentChecks componentChecks;
    core::ScreenDisplaySettings displaySettings;
    core::DisplayModes displayModes;
    core::MessageTexts messageTexts;  // the numbered texts of "msg.bin" and the string resources
};

}  // namespace app
