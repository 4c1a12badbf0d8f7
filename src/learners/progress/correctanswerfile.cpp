#include "learners/progress/correctanswerfile.h"

#include <QFile>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/archives/extractors.h"
#include "platform/files/winpath.h"

namespace learners {

std::optional<QByteArray> readCorrectAnswerFile(const core::PathManager& paths, const QString& fileName) {
    const core::AppState& state = core::appState();
    const bool design = state.modes.designMode;
    const QString path =
        design ? paths.filePath(fileName)
               : coursedata::extractContentFile(
                     paths, fileName,
                     state.paths.tempFolder + QLatin1String(coursedata::ObjectFileTempStem) + "can",
                     QLatin1String(coursedata::ContentIndexName), QLatin1String(coursedata::ContentDataName));
    if (path.isEmpty())
        return std::nullopt;
    QFile file(platform::resolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    file.close();
    if (!design)
        file.remove();
    return bytes;
}

}  // namespace learners
