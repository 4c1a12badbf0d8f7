/*
 * Turns a film's spoken lines into a video and the subtitle text that goes with it. makeFilm draws
 * one still picture, saves it in the scratch folder and lets ffmpeg hold it on screen for as long
 * as the wave lasts. subtitleFile needs nothing from makeFilm: it pairs the spoken lines with
 * their times by position. The two report failure in opposite ways, since an empty string means
 * success from makeFilm and an empty optional means failure from subtitleFile.
 */
#include "democourse/film.h"

#include <QImage>
#include <QPainter>
#include <QProcess>

#include "democourse/codepagetext.h"
#include "democourse/style.h"
#include "platform/text/codepages.h"

namespace democourse {
namespace {

// No scaling is asked of ffmpeg, so this is the size of the video as well as of the picture.
constexpr QSize kFilmSize(320, 240);
constexpr int kFilmFfmpegTimeoutMs = 120000;

// The film's one picture: its title over the names of its speakers.
QImage filmPicture(const Element& film) {
    QImage image(kFilmSize, QImage::Format_RGB32);
    image.fill(palette::Navy);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The band fills the lowest 70 rows (170 + 70 = 240, the film's height); the speakers' names
    // are centred in the same rectangle below.
    p.fillRect(QRect(0, 170, kFilmSize.width(), 70), palette::NavyDark);
    p.setPen(palette::Amber);
    p.setFont(latinFont(24, true));
    p.drawText(QRect(10, 40, kFilmSize.width() - 20, 80), Qt::AlignCenter | Qt::TextWordWrap, film.english);
    QStringList speakers;
    // Each speaker is named once, in the order of first speaking: lines by A, B, A give A and B.
    for (const SpokenLine& line : film.lines)
        if (!speakers.contains(line.speaker))
            speakers << line.speaker;
    p.setPen(palette::Paper);
    p.setFont(latinFont(16));
    p.drawText(QRect(10, 170, kFilmSize.width() - 20, 70), Qt::AlignCenter,
               speakers.join(QStringLiteral("  ·  ")));
    return image;
}

}  // namespace

QString makeFilm(const Element& film, const QString& wavePath, const QString& scratchFolder,
                 const QString& filmPath) {
    const QString picturePath = scratchFolder + u'/' + film.name + QStringLiteral(".png");
    if (!filmPicture(film).save(picturePath, "PNG"))
        return QStringLiteral("cannot write the film picture %1").arg(picturePath);
    QProcess ffmpeg;
    // The looped picture has no end of its own, so "-shortest" is what stops the film with the
    // wave. "-y" replaces an existing film, as nobody is there to answer ffmpeg's question. The
    // arguments go as a list without a shell, so paths with spaces need no quoting.
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"),
                                            QStringLiteral("error"),
                                            QStringLiteral("-loop"),
                                            QStringLiteral("1"),
                                            QStringLiteral("-framerate"),
                                            QStringLiteral("25"),
                                            QStringLiteral("-i"),
                                            picturePath,
                                            QStringLiteral("-i"),
                                            wavePath,
                                            QStringLiteral("-shortest"),
                                            QStringLiteral("-c:v"),
                                            QStringLiteral("wmv2"),
                                            QStringLiteral("-b:v"),
                                            QStringLiteral("300k"),
                                            QStringLiteral("-c:a"),
                                            QStringLiteral("wmav2"),
                                            QStringLiteral("-b:a"),
                                            QStringLiteral("64k"),
                                            QStringLiteral("-map_metadata"),
                                            QStringLiteral("-1"),
                                            QStringLiteral("-fflags"),
                                            QStringLiteral("+bitexact"),
                                            QStringLiteral("-f"),
                                            QStringLiteral("asf"),
                                            QStringLiteral("-y"),
                                            filmPath});
    if (!ffmpeg.waitForStarted())
        return QStringLiteral("ffmpeg does not start (install it with scripts/setup)");
    // The exit status and code count only once the process has finished, so the wait comes first;
    // running past the time limit is a failure too.
    if (!ffmpeg.waitForFinished(kFilmFfmpegTimeoutMs) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg could not make the film %1: %2")
            .arg(filmPath, QString::fromLocal8Bit(ffmpeg.readAllStandardError()));
    return {};
}

std::optional<QByteArray> subtitleFile(const Element& film, const std::vector<LineTime>& times) {
    QString text = QStringLiteral("MovieTitle:") + film.english + QStringLiteral("/\r\n");
    for (std::size_t i = 0; i < film.lines.size() && i < times.size(); ++i) {
        const SpokenLine& line = film.lines[i];
        // One meaning that cannot be converted gives up the whole file, not just its line.
        const std::optional<QString> persian = forPersianCodePage(line.persian);
        if (!persian)
            return std::nullopt;
        // The three texts go in with a single arg call, so a "%1" inside a spoken text is not
        // taken for a place marker. A line from 1200 to 2500 ms spoken by Ann begins
        // "1200/2500/Ann: ".
        text += QStringLiteral("%1/%2/%3: %4/%5\r\n")
                    .arg(times[i].startMs)
                    .arg(times[i].endMs)
                    .arg(line.speaker, line.english, *persian);
    }
    return platform::encodeTextExactly(text, platform::CodePage::Windows1256);
}

}  // namespace democourse
