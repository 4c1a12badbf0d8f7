#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "platform/registry/registry.h"
#include "support/tempworkspace.h"

// A fresh program-wide state for edition 1 and settings stores on files of a temp folder:
// "user.reg" for the current user's keys, "machine.reg" for the installer's keys.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::appState() = core::AppState();
        core::appState().edition.editionId = 1;
        core::appState().edition.resourceDllName = QStringLiteral("CorvelleV2.dll");
        core::appState().currentUser = QStringLiteral("default");
        registry = std::make_unique<platform::Registry>(workspace.filePath(QStringLiteral("user.reg")),
                                                        workspace.filePath(QStringLiteral("machine.reg")));
        access = std::make_unique<core::RegistryAccess>(*registry);
        settings = std::make_unique<core::SettingsStores>(*access);
        paths = std::make_unique<core::PathManager>(*settings);
    }
    void TearDown() override { core::appState() = core::AppState(); }

    // Lays out the installer's keys, a section per key path below HKEY_CLASSES_ROOT.
    void writeInstallerKeys(const QByteArray& iniText) {
        workspace.writeFile(QStringLiteral("machine.reg"), iniText);
    }

    testsupport::TempWorkspace workspace;
    std::unique_ptr<platform::Registry> registry;
    std::unique_ptr<core::RegistryAccess> access;
    std::unique_ptr<core::SettingsStores> settings;
    std::unique_ptr<core::PathManager> paths;
};
