#pragma once
#include "support/programstatefixture.h"

// A fresh program-wide state for edition 1 and settings stores on files of a temp folder:
// "user.reg" for the current user's keys, "machine.reg" for the installer's keys.
class CoreFixture : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        core::appState().edition.editionId = 1;
        core::appState().edition.resourceDllName = QStringLiteral("CorvelleV2.dll");
        core::appState().currentUser = QStringLiteral("default");
    }

    // Lays out the installer's keys, a section per key path below HKEY_CLASSES_ROOT.
    void writeInstallerKeys(const QByteArray& iniText) {
        workspace.writeFile(QStringLiteral("machine.reg"), iniText);
    }
};
