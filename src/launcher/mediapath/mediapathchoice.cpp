/*
 * Decides whether an edition runs from folders on disk or from its discs, and stores that
 * decision. Folders picked in the chooser and folders in the OK request pass the same marker
 * check. OK then works in a fixed order of check, store and change of the running state, each step
 * reached only when the one before succeeded, so a refused folder leaves both the settings and the
 * run as they were.
 */
#include "launcher/mediapath/mediapathchoice.h"

#include <QStringList>
#include <utility>
#include <vector>

#include "core/files/files.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "core/text/pathtext.h"
#include "launcher/logging.h"

namespace launcher {
namespace {

const QString kRunFromHard = QStringLiteral("RunFromHard");
const QString kHardPath1 = QStringLiteral("HardPath1");
const QString kHardPath2 = QStringLiteral("HardPath2");

using Setting = std::pair<QString, QString>;  // key, text

// Writes the settings in order; when one cannot be written, those written before it get their
// old texts back, so the choice that stood stays in force.
bool storeAll(core::SettingsStores& settings, qint32 editionId, const std::vector<Setting>& values) {
    // Holds the keys already overwritten, with their former texts. If HardPath2 cannot be written
    // after RunFromHard and HardPath1 were, those two are put back and the result is false.
    std::vector<Setting> written;
    for (const auto& [key, text] : values) {
        const QString old = settings.getEditionSetting(editionId, key);
        if (!settings.setEditionSetting(editionId, key, text)) {
            for (const auto& [writtenKey, oldText] : written)
                settings.setEditionSetting(editionId, writtenKey, oldText);
            return false;
        }
        written.emplace_back(key, old);
    }
    return true;
}

// A folder box's text with its trailing separator; an empty box stays empty.
QString boxText(const QString& text) {
    return text.trimmed().isEmpty() ? text : core::addBackslash(text);
}

// The folder for the setting: trimmed, with a trailing separator unless it is empty.
QString storedFolder(const QString& text) {
    QString folder = text.trimmed();
    if (!folder.isEmpty())
        folder = core::addBackslash(folder);
    return folder;
}

}  // namespace

bool holdsDiscCopy(const QString& folder) {
    const QString base = core::addBackslash(folder);
    // One marker is enough: a folder with only the wav file still counts. The names are appended
    // directly, so the base needs its trailing separator.
    for (const char* marker : {"autorun.exe", "123.tzh\\setup.exe", "123.tzh\\wav\\STU0L0R000.wav"}) {
        if (core::fileExists(base + QLatin1String(marker)))
            return true;
    }
    return false;
}

std::optional<QString> acceptChosenFolder(const QString& chosenFolder) {
    if (!holdsDiscCopy(chosenFolder))
        return std::nullopt;
    return core::addBackslash(chosenFolder);
}

MediaPathSettings readMediaPathSettings(core::SettingsStores& settings, qint32 editionId) {
    return {settings.getEditionFlag(editionId, kRunFromHard),
            settings.getEditionSetting(editionId, kHardPath1),
            settings.getEditionSetting(editionId, kHardPath2)};
}

MediaPathOutcome applyMediaPath(core::SettingsStores& settings, qint32 editionId,
                                const MediaPathRequest& request) {
    // The second text starts as it was given and is replaced only when its turn comes, so a
    // refusal of CD1 returns the second box unchanged.
    MediaPathOutcome outcome{false, {}, boxText(request.textPath1), request.textPath2};
    std::vector<Setting> values;
    if (request.runFromHard) {
        if (request.textPath1.trimmed().isEmpty() || !holdsDiscCopy(outcome.textPath1)) {
            outcome.message = QStringLiteral("Invalid Path of CD1");
            return outcome;
        }
        if (request.twoDiscs) {
            outcome.textPath2 = boxText(request.textPath2);
            if (request.textPath2.trimmed().isEmpty() || !holdsDiscCopy(outcome.textPath2)) {
                outcome.message = QStringLiteral("Invalid Path of CD2");
                return outcome;
            }
        }
        // With one disc HardPath2 is not among the values, so a folder stored for it earlier
        // stays.
        values = {{kRunFromHard, QStringLiteral("True")}, {kHardPath1, storedFolder(outcome.textPath1)}};
        if (request.twoDiscs)
            values.emplace_back(kHardPath2, storedFolder(outcome.textPath2));
    } else {
        // The folders keep their stored values.
        values = {{kRunFromHard, QStringLiteral("False")}};
    }
    if (!storeAll(settings, editionId, values)) {
        qCWarning(lcLauncher) << "the media path could not be stored for edition" << editionId;
        outcome.message =
            QStringLiteral("The media path could not be stored: the settings cannot be written.");
        return outcome;
    }
    // Set only after the store has succeeded, and as the inverse of the ticked box: runFromHard
    // true gives runFromCd false.
    core::appState().modes.runFromCd = !request.runFromHard;
    outcome.stored = true;
    return outcome;
}

}  // namespace launcher
