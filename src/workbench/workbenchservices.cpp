/*
 * Builds the workbench's services from the platform's own parts: four objects are passed on by
 * reference, and four functions wrap the MP3 length reader, the two database readers and the clip
 * player. No database is opened and nothing plays until one of these functions is called. The
 * referenced objects must outlive the returned struct.
 */
#include "workbench/workbenchservices.h"

#include "platform/media/clipplayer.h"
#include "platform/media/mp3duration.h"
#include "platform/media/waveaudiodevice.h"
#include "workbench/mdbfrenchrecords.h"
#include "workbench/moviescriptconversion.h"

namespace workbench {

WorkbenchServices systemWorkbenchServices(core::MessageBoxes& boxes, core::SettingsStores& settings,
                                          const core::PathManager& paths,
                                          const platform::VolumeSource& volumes) {
    // The values follow the member order of WorkbenchServices, so a member moved there must move
    // here too.
    return WorkbenchServices{
        boxes,
        settings,
        paths,
        volumes,
        [](const QString& path) -> std::optional<qint64> {
            // Zero or less counts as no length; otherwise the fraction is cut, so 1234.9 gives
            // 1234.
            const float length = platform::getMP3Duration(path);
            if (length <= 0)
                return std::nullopt;
            return static_cast<qint64>(length);
        },
        [](const QString& path) -> std::unique_ptr<FrenchRecordSource> {
            return std::make_unique<MdbFrenchRecords>(path);
        },
        // Each line plays on a clip player of its own and is heard to its end.
        [](const QString& path, qint64 fromMs, qint64 toMs) {
            platform::ClipPlayer clips(std::make_unique<platform::WaveAudioDevice>());
            return clips.playPart(path, fromMs, toMs);
        },
        [](const QString& path) -> std::unique_ptr<MovieScriptRecordSource> {
            return std::make_unique<MdbMovieScriptRecords>(path);
        },
    };
}

}  // namespace workbench
