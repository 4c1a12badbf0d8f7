/*
 * Runs ffmpeg as a separate process to encode a generated sine tone, and blocks until it ends.
 * Failures come back as text rather than a flag, so a test can show the reason directly.
 */
#include "support/ffmpegsounds.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

QString ffmpegProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString encodeTone(const QString& path, const QStringList& options, double seconds, int frequency) {
    const QString ffmpeg = ffmpegProgram();
    if (ffmpeg.isEmpty())
        return QStringLiteral("no ffmpeg on the PATH (Debian package \"ffmpeg\", see scripts/setup)");
    // With -y an existing file at the path is overwritten, so ffmpeg does not stop to ask.
    QStringList args{QStringLiteral("-hide_banner"),
                     QStringLiteral("-loglevel"),
                     QStringLiteral("error"),
                     QStringLiteral("-y"),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i")};
    args << QStringLiteral("sine=frequency=%1:duration=%2:sample_rate=44100").arg(frequency).arg(seconds);
    args << options << path;
    QProcess process;
    process.start(ffmpeg, args);
    // Also false when ffmpeg could not be started, not just after the 60 seconds.
    if (!process.waitForFinished(60000))
        return QStringLiteral("ffmpeg did not finish");
    const QString complaint = QString::fromUtf8(process.readAllStandardError());
    if (process.exitCode() != 0 || !QFileInfo::exists(path))
        return complaint.isEmpty() ? QStringLiteral("ffmpeg made no file") : complaint;
    return complaint;
}

}  // namespace testsupport
