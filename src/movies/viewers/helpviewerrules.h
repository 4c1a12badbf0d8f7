#pragma once
#include <QString>
#include <functional>

#include "core/editions/editionbehaviour.h"

// The decisions of the help viewers, apart from their windows.
namespace movies {

// The picture help's scroll range: 0 to the help picture's height minus the viewport's. A
// picture no taller than the viewport gives 0, never a negative maximum.
int helpPictureScrollMax(int pictureHeight, int viewportHeight);

// The picture help's wheel: a step whose distance is 1 scrolls up 50 pixels, any other down 50.
int helpPictureWheelStep(int distance);

// What chooses the help movie of `FormHelpMovie`.
struct HelpMovieEdition {
    qint32 editionId = 0;
    QString packText;  // `Module1.GetPackSuffix` of the edition
    core::HelpMovieSource source = core::HelpMovieSource::CourseDataAvi;
    QString programFolder;     // folder text ending in a separator
    QString callerFile;        // `MovieFileName`: no window of the program names one
};

// Where a file name of the course data lies on this machine: `Module1.Pathmanager` with the
// course-data flag and the movie mode (0 the book's folder in "MPG\", 1 "MPG\" itself),
// resolved; empty where the name gives no path.
using CourseDataFile = std::function<QString(const QString& name, qint16 mode)>;

// The help movie's file on this machine, by the edition's source: the caller's file; the
// program folder's "Help\HelpMovie\Help" + id + pack text + ".avi"; for the product line
// "Help" + id + pack text + ".wmv" in the book's "MPG\" folder, and when that file does not
// exist "Help" + id + ".wmv" in "MPG\" itself; otherwise "Help" + id + pack text + ".avi" of
// the course data ("AVI\"). Empty when no name can be made.
QString helpMovieFile(const HelpMovieEdition& edition, const CourseDataFile& courseData);

// The help movie's time label: a blank, the whole minutes, ":" and the remaining whole seconds
// in two digits (7 s gives " 0:07", 750 s " 12:30").
QString helpMovieTimeLabel(double positionSeconds);

}  // namespace movies
