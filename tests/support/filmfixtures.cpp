/*
 * Builds one ffmpeg command line that generates a film's picture and tone and encodes both into
 * one file, then runs it and reduces the outcome to a bool. The order matters to ffmpeg: the two
 * inputs come first, then the filter and codec options, then the output path.
 */
#include "support/filmfixtures.h"

#include <QProcess>

namespace testsupport {

bool makeFilm(const QString& nativePath, FilmFormat format, QSize size, int ms, int quietMs) {
    const QString seconds = QString::number(ms / 1000.0, 'f', 3);
    QStringList arguments{QStringLiteral("-v"),
                          QStringLiteral("error"),
                          QStringLiteral("-f"),
                          QStringLiteral("lavfi"),
                          QStringLiteral("-i"),
                          QStringLiteral("testsrc=size=%1x%2:rate=25:duration=%3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(seconds),
                          QStringLiteral("-f"),
                          QStringLiteral("lavfi"),
                          QStringLiteral("-i"),
                          QStringLiteral("sine=frequency=440:duration=%1").arg(seconds)};
    // The tone is muted while its time t is below the limit, not cut, so the sound stays as long
    // as the picture: quietMs 1500 gives lt(t,1.500).
    if (quietMs > 0)
        arguments
            << QStringLiteral("-af")
            << QStringLiteral("volume=0:enable='lt(t,%1)'").arg(QString::number(quietMs / 1000.0, 'f', 3));
    if (format == FilmFormat::Wmv)
        arguments << QStringLiteral("-c:v") << QStringLiteral("wmv2") << QStringLiteral("-c:a")
                  << QStringLiteral("wmav2") << QStringLiteral("-f") << QStringLiteral("asf");
    else
        arguments << QStringLiteral("-c:v") << QStringLiteral("mpeg1video") << QStringLiteral("-c:a")
                  << QStringLiteral("mp2") << QStringLiteral("-f") << QStringLiteral("mpeg");
    arguments << QStringLiteral("-y") << nativePath;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0;
}

}  // namespace testsupport
