/*
 * Works out the picture help's scroll figures, the help movie's file and its time label in free
 * functions that keep no state. helpMovieFile() reaches the course data only through the function
 * it is given.
 */
#include "movies/viewers/helpviewerrules.h"

#include <QFileInfo>
#include <cmath>

#include "platform/files/winpath.h"

namespace movies {

int helpPictureScrollMax(int pictureHeight, int viewportHeight) {
    // A 1200-pixel picture in a 500-pixel viewport gives 700.
    return std::max(0, pictureHeight - viewportHeight);
}

int helpPictureWheelStep(int distance) {
    return distance == 1 ? -50 : 50;
}

QString helpMovieFile(const HelpMovieEdition& edition, const CourseDataFile& courseData) {
    const QString id = QString::number(edition.editionId);
    const QString stem = QStringLiteral("Help") + id;
    switch (edition.source) {
        case core::HelpMovieSource::CallersFile: return edition.callerFile;
        case core::HelpMovieSource::ProgramFolderAvi:
            return platform::resolvePath(edition.programFolder + QStringLiteral("Help\\HelpMovie\\") + stem +
                                         edition.packText + QStringLiteral(".avi"));
        case core::HelpMovieSource::ProductLineWmv: {
            const QString packMovie = courseData(stem + edition.packText + QStringLiteral(".wmv"), 0);
            // Only this first choice is checked on disk here; the general file below is returned
            // unchecked.
            if (!packMovie.isEmpty() && QFileInfo::exists(packMovie))
                return packMovie;
            return courseData(stem + QStringLiteral(".wmv"), 1);
        }
        case core::HelpMovieSource::CourseDataAvi: break;
    }
    return courseData(stem + edition.packText + QStringLiteral(".avi"), 0);
}

QString helpMovieTimeLabel(double positionSeconds) {
    // Rounding down before the split keeps 59.9 s at " 0:59"; a negative position counts as 0.
    const qint64 whole = std::max<qint64>(0, static_cast<qint64>(std::floor(positionSeconds)));
    return QStringLiteral(" %1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace movies
