/*
 * Reads a whole correct-answer file into memory from one of two sources. The mode is looked up on
 * each call and nothing is kept, so a change of mode takes effect with the next read.
 */
#include "learners/progress/correctanswerfile.h"

#include <QFile>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/archives/extractors.h"
#include "platform/files/winpath.h"

namespace learners {

std::optional<QByteArray> readCorrectAnswerFile(const core::PathManager& paths, const QString& fileName) {
    if (!core::appState().modes.designMode) {
        return coursedata::extractEntryBytes(
            coursedata::contentArchiveSource(paths, QLatin1String(coursedata::ContentIndexName),
                                             QLatin1String(coursedata::ContentDataName),
                                             core::appState().edition.invertedArchive),
            fileName);
    }
    // The plain file is read as it is. An empty one gives an empty array, which differs from the
    // missing value returned when it cannot be opened.
    QFile file(platform::resolvePath(paths.filePath(fileName)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

}  // namespace learners
