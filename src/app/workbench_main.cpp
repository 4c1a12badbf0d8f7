// The developer workbench on its own: packs course files into archives and runs the content
// tools, with the user's settings of an edition (its "HardPath1" export folder).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

#include "app/userfolders.h"
#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "desktop/messages/systemmessageboxes.h"
#include "platform/drives/mountedvolumes.h"
#include "platform/files/winpath.h"
#include "platform/registry/registry.h"
#include "workbench/workbenchwindow.h"

int main(int argc, char** argv) {
    // A backend already chosen in the environment is kept. The default is set ahead of the
    // application object so that it is in place before Qt Multimedia can load a backend.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("courseworkbench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The developer workbench of the course player."));
    parser.addHelpOption();
    const QCommandLineOption editionOption(QStringLiteral("edition"),
                                           QStringLiteral("The edition whose settings are used (default 1)."),
                                           QStringLiteral("id"), QStringLiteral("1"));
    const QCommandLineOption folderOption(QStringLiteral("folder"), QStringLiteral("The folder to open."),
                                          QStringLiteral("folder"));
    parser.addOptions({editionOption, folderOption});
    // Ends the program here for the help option or an unknown option.
    parser.process(application);
    bool ok = false;
    const int edition = parser.value(editionOption).toInt(&ok);
    // Text that is no number clears ok, so "abc", "0" and "31" all end with exit code 2 before any
    // settings are opened.
    if (!ok || edition < 1 || edition > 30) {
        std::fprintf(stderr, "courseworkbench: the edition must be a number from 1 to 30\n");
        return 2;
    }

    // Each of these is built on the one before it. As locals declared ahead of the window they are
    // also destroyed after it, so keep the window last.
    platform::Registry registry(app::registryFile(), app::machineKeysFile());
    core::RegistryAccess access(registry);
    core::SettingsStores settings(access);
    core::PathManager paths(settings);
    desktop::SystemMessageBoxes boxes;
    platform::MountedVolumes volumes;

    // The shared state is filled in before the window is built, so whatever reads it from then on
    // finds the edition and folders set.
    core::AppState& state = core::appState();
    state.edition.editionId = edition;
    state.paths.programFolder = platform::folderText(QApplication::applicationDirPath());
    state.paths.dataRoot = state.paths.programFolder;
    state.paths.appDataFolder = platform::folderText(app::dataFolder());
    state.currentUser = QStringLiteral("default");

    workbench::WorkbenchWindow window(workbench::systemWorkbenchServices(boxes, settings, paths, volumes));
    // A relative folder is resolved against the working directory: "packs" started in /work
    // becomes /work/packs. Whether it exists is not checked here.
    if (parser.isSet(folderOption))
        window.controller().setFolder(QDir(parser.value(folderOption)).absolutePath());
    window.show();
    return application.exec();
}
