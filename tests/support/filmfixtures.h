#pragma once
#include <QSize>
#include <QString>

namespace testsupport {

// Films made with ffmpeg at test time: a test pattern and a 440 Hz tone, silent for its first
// `quietMs` when given.
enum class FilmFormat {
    Wmv,    // ASF with wmv2 and wmav2, as the courses' films are
    Mpeg1,  // MPEG-1 system stream with mp2 sound
};

// Writes the film to `nativePath`; false when ffmpeg is missing or fails.
bool makeFilm(const QString& nativePath, FilmFormat format, QSize size, int ms, int quietMs = 0);

}  // namespace testsupport
