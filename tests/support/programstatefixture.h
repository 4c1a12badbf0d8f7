#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "platform/registry/registry.h"
#include "support/tempworkspace.h"

namespace testsupport {

// A test that starts and ends with the program-wide state as a new process has it, with the
// settings stores on files of its own temp workspace ("user.reg" for the current user's keys,
// "machine.reg" for the installer's keys) and the path resolver over them. A fixture that
// derives from it puts its own edition, book and folders into the state after SetUp().
class ProgramStateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::appState() = core::AppState();
        registry = std::make_unique<platform::Registry>(workspace.filePath(QStringLiteral("user.reg")),
                                                        workspace.filePath(QStringLiteral("machine.reg")));
        access = std::make_unique<core::RegistryAccess>(*registry);
        settings = std::make_unique<core::SettingsStores>(*access);
        paths = std::make_unique<core::PathManager>(*settings);
    }
    void TearDown() override { core::appState() = core::AppState(); }

    TempWorkspace workspace;
    std::unique_ptr<platform::Registry> registry;
    std::unique_ptr<core::RegistryAccess> access;
    std::unique_ptr<core::SettingsStores> settings;
    std::unique_ptr<core::PathManager> paths;
};

}  // namespace testsupport
