#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "workbench/frenchwordfiles.h"
#include "workbench/moviescriptconversion.h"
#include "workbench/scriptreports.h"
#include "workbench/soundlength.h"

namespace core {
class MessageBoxes;
class PathManager;
class SettingsStores;
}  // namespace core

namespace platform {
class VolumeSource;
}

namespace workbench {

// Opens the French-Persian database (native path) for the word-file builder.
using FrenchDatabaseOpener = std::function<std::unique_ptr<FrenchRecordSource>(const QString& nativePath)>;
// Opens the movie script dictionary's Access file (native path) for its conversion.
using MovieScriptDatabaseOpener =
    std::function<std::unique_ptr<MovieScriptRecordSource>(const QString& nativePath)>;

// What the workbench works with. The window's owner keeps them alive while it is open.
struct WorkbenchServices {
    core::MessageBoxes& boxes;
    core::SettingsStores& settings;  // the edition's "HardPath1" for the export path
    const core::PathManager& paths;
    const platform::VolumeSource& volumes;  // the drive list
    Mp3LengthReader mp3Length;              // sound lengths of MPEG sounds
    FrenchDatabaseOpener openFrenchDatabase;
    PlaySoundSegment playSegment;  // "Get Corvelle Sound Scripts" listens to each line
    MovieScriptDatabaseOpener openMovieScriptDatabase;
};

// The services of this machine: the MPEG header reader, mdbtools for the database, the
// program's clip player for playing.
WorkbenchServices systemWorkbenchServices(core::MessageBoxes& boxes, core::SettingsStores& settings,
                                          const core::PathManager& paths,
                                          const platform::VolumeSource& volumes);

}  // namespace workbench
