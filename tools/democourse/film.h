#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "democourse/coursesource.h"
#include "democourse/speech.h"

// The demo course's films: a drawn picture with the film's spoken lines as its sound track, in
// the courses' film format (ASF with wmv2 and wmav2) made by ffmpeg, and its subtitle file.
namespace democourse {

// Makes the film at `filmPath` from the joined wave at `wavePath`; empty when it was made, else
// what went wrong. `scratchFolder` takes the picture.
QString makeFilm(const Element& film, const QString& wavePath, const QString& scratchFolder,
                 const QString& filmPath);

// The subtitle file (Windows-1256, CR LF): the title line, then one line per spoken line:
// start, "/", end, "/", the speaker's prefix and English text, "/", the Persian meaning. None
// when a text holds characters Windows-1256 lacks.
std::optional<QByteArray> subtitleFile(const Element& film, const std::vector<LineTime>& times);

}  // namespace democourse
