/*
 * Wires the program's shared services together by handing each one the services it works through.
 */
#include "app/setup/programcore.h"

#include "app/userfolders.h"

namespace app {

// Members are built in the header's declaration order, not this list's, so a new member belongs
// after those it uses.
ProgramCore::ProgramCore(const QString& title, core::ProgramExit::Terminate terminate)
    : registry(registryFile(), machineKeysFile()),
      registryAccess(registry),
      settings(registryAccess),
      paths(settings),
      plainBoxes(title),
      messages(plainBoxes, settings),
      exit(messages, paths, fonts, std::move(terminate)),
      learnerFolders(settings, messages, exit),
      disc(volumes, messages, settings, exit),
      componentChecks(messages, exit, componentProbe),
      displayModes(displaySettings),
      messageTexts(disc, paths) {
}

}  // namespace app
