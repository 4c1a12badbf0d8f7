#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "platform/files/winpath.h"
#include "platform/registry/registry.h"
#include "support/tempworkspace.h"

// A fresh program-wide state for edition 1 with the course data root, program folder and temp
// folder inside a temp workspace, and settings stores on files there.
class CoursedataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::appState() = core::AppState();
        auto& s = core::appState();
        s.edition.editionId = 1;
        s.edition.bookCode = QStringLiteral("D0");
        s.currentUser = QStringLiteral("default");
        s.paths.dataRoot = workspace.folderText() + QStringLiteral("disc/");
        s.paths.programFolder = workspace.folderText() + QStringLiteral("program/");
        s.paths.tempFolder = workspace.folderText() + QStringLiteral("temp/");
        s.paths.archiveIndexName = QStringLiteral("Index.idx");
        s.paths.archiveDataName = QStringLiteral("joined.dlx");
        s.book.bookCodeLength = 2;
        s.book.unitPrefixLength = 1;
        s.book.unitDigits = 2;
        s.book.lessonLetterLength = 1;
        s.book.pageDigits = 2;
        s.book.unitCode = QStringLiteral("U01");
        workspace.makeFolder(QStringLiteral("temp"));
        registry = std::make_unique<platform::Registry>(workspace.filePath(QStringLiteral("user.reg")),
                                                        workspace.filePath(QStringLiteral("machine.reg")));
        access = std::make_unique<core::RegistryAccess>(*registry);
        settings = std::make_unique<core::SettingsStores>(*access);
        paths = std::make_unique<core::PathManager>(*settings);
    }
    void TearDown() override { core::appState() = core::AppState(); }

    static QByteArray readAll(const QString& nativePath) {
        QFile file(nativePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool exists(const QString& nativePath) { return QFileInfo::exists(nativePath); }

    // Bytes that differ from position to position, so a wrong split or offset shows.
    static QByteArray pattern(int size, int seed = 0) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 31 + seed * 7 + i / 251) & 0xFF);
        return bytes;
    }

    testsupport::TempWorkspace workspace;
    std::unique_ptr<platform::Registry> registry;
    std::unique_ptr<core::RegistryAccess> access;
    std::unique_ptr<core::SettingsStores> settings;
    std::unique_ptr<core::PathManager> paths;
};
