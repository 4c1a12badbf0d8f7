/*
 * Resets the shared application state to one fixed edition, learner and folder layout, then builds
 * the path resolver over it. This runs once, on the first instance() call, and nothing here resets
 * it between inputs.
 */
#include "fuzz/support/fuzzprogramstate.h"

#include <QDir>

#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "fuzz/support/fuzzinput.h"
#include "platform/registry/registry.h"

namespace fuzzing {

ProgramState& ProgramState::instance() {
    static ProgramState state;
    return state;
}

ProgramState::ProgramState() {
    const QString root = privateFolder() + u'/';
    auto& s = core::appState();
    // Wipes every field, so a harness must set its own file names after the first instance() call.
    s = core::AppState();
    s.edition.editionId = 1;
    s.currentUser = QStringLiteral("default");
    s.paths.programFolder = root + QStringLiteral("program/");
    s.paths.dataRoot = root + QStringLiteral("disc/");
    s.paths.tempFolder = root + QStringLiteral("temp/");
    s.paths.archiveIndexName = QStringLiteral("Index.idx");
    s.paths.archiveDataName = QStringLiteral("joined.dlx");
    QDir().mkpath(learnerFolder());
    QDir().mkpath(root + QStringLiteral("disc"));
    QDir().mkpath(root + QStringLiteral("temp"));
    // Each object is built on the one before; the members are declared in this order, so
    // destruction runs backwards.
    registry_ = std::make_unique<platform::Registry>(root + QStringLiteral("user.reg"),
                                                     root + QStringLiteral("machine.reg"));
    access_ = std::make_unique<core::RegistryAccess>(*registry_);
    settings_ = std::make_unique<core::SettingsStores>(*access_);
    paths_ = std::make_unique<core::PathManager>(*settings_);
}

// "default" is spelled out here and must match currentUser.
QString ProgramState::learnerFolder() const {
    return privateFolder() + QStringLiteral("/program/Res/default");
}

}  // namespace fuzzing
