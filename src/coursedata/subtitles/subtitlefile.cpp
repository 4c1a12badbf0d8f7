/*
 * Finds, reads and saves the subtitle file of one movie. Reading splits on the request's
 * authorMode: an author's file is sought among candidate paths and read in place, while a
 * learner's entry name is chosen from the edition's settings and its content extracted to a temp
 * file first. Either way the bytes end in the same splitter and parser, which are told the mode
 * because only the learner's bytes are scrambled. Saving builds the complete bytes in memory and
 * goes to the disc only when they and the target pass the checks.
 */
#include "coursedata/subtitles/subtitlefile.h"

#include <QFile>
#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/logging.h"
#include "coursedata/subtitles/subtitlefilename.h"
#include "platform/files/atomicsave.h"
#include "platform/files/filechanges.h"
#include "platform/files/winpath.h"

namespace coursedata {
namespace {

const QString kNotFound = QStringLiteral(" Tilte text not Found");

QString withFirstLetterD(QString name) {
    // The letter replaces the first character, it is not put in front: book code "B1" and movie
    // "A1film.avi" give "B1film.tit", which becomes "D1film.tit". An empty name stays empty, so
    // "no name" survives this step.
    if (!name.isEmpty())
        name[0] = u'D';
    return name;
}

bool fileExists(const QString& pathText) {
    const QString native = platform::resolvePath(pathText);
    return !native.isEmpty() && QFileInfo(native).isFile();
}

// Reads the author's file, or the learner's copy taken out of the course text archive.
std::optional<QByteArray> readFileBytes(const QString& native) {
    QFile file(native);
    // Only a failed open gives no value. An empty file gives an empty array, so the reader counts
    // it as found, with no lines.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCoursedata) << "Cannot read the subtitle file" << native << ":" << file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

std::optional<QByteArray> extractLearnerCopy(const core::PathManager& paths, const SubtitleRequest& request,
                                             const QString& entryName) {
    const QString out = extractContentFile(paths, entryName, request.tempFolder + QStringLiteral("Temp134~2.Txt"),
                                           QStringLiteral("index.COX"), QStringLiteral("Joined.COD"),
                                           request.invertedArchive);
    if (out.isEmpty())
        return std::nullopt;
    const QString native = platform::resolvePath(out);
    std::optional<QByteArray> bytes = readFileBytes(native);
    // Runs after a failed read too, so that the unpacked copy does not stay in the temp folder.
    platform::removeFile(native);
    return bytes;
}

}  // namespace

SubtitleEntry learnerSubtitleEntry(const SubtitleRequest& request) {
    using core::LearnerSubtitles;
    SubtitleEntry entry;
    const core::EditionBehaviour& edition = request.edition;
    const bool movieGame = request.flavour == SubtitleFlavour::MovieGame;
    // The movie game takes the newer player's flag here, but it matters to it only under
    // FilmObjectName; the last condition below shuts it out otherwise.
    const bool productLineMovie = request.flavour == SubtitleFlavour::OlderPlayer
                                      ? edition.olderMoviePlayerProductLine
                                      : edition.newerMoviePlayerProductLine;
    // The first matching rule wins, so the product line flag picks the film object's name only for
    // an edition that has neither of the two movie name rules.
    if (edition.learnerSubtitles == LearnerSubtitles::MovieNameWithD) {
        entry.name = withFirstLetterD(getSubtitleFileName(request.bookCode, request.moviePath));
    } else if (edition.learnerSubtitles == LearnerSubtitles::MovieNameNoEnglish) {
        entry.name = getSubtitleFileName(request.bookCode, request.moviePath);
        entry.hideEnglishButton = !movieGame;
    } else if (edition.learnerSubtitles == LearnerSubtitles::FilmObjectName ||
               (!movieGame && productLineMovie)) {
        // Four characters are no more than an extension such as ".tit", so a shorter or equal name
        // counts as none. The button flag below is set all the same.
        if (request.subtitleFileName.size() > 4)
            entry.name = request.subtitleFileName;
        entry.hideProductLineButton = productLineMovie;
    }
    return entry;
}

QStringList authorSubtitlePaths(const core::PathManager& paths, const SubtitleRequest& request) {
    // Stays empty when neither name passes the check, so callers cannot count on a first element.
    QStringList candidates;
    QString own = getSubtitleFileName(request.bookCode, request.moviePath);
    if (request.edition.authorSubtitlesWithD)
        own = withFirstLetterD(own);
    // A name that would lead out of the folder is none.
    for (const QString& name : {own, request.subtitleFileName}) {
        if (platform::isPlainFileName(name.trimmed()))
            candidates.append(paths.filePath(name));
    }
    return candidates;
}

SubtitleFile readSubtitleFile(const core::PathManager& paths, const SubtitleRequest& request) {
    SubtitleFile result;
    std::optional<QByteArray> bytes;
    if (request.authorMode) {
        const QStringList candidates = authorSubtitlePaths(paths, request);
        // value(0) gives "" for an empty list, where first() would not be allowed.
        result.authorPath = candidates.value(0);
        for (const QString& candidate : candidates) {
            if (fileExists(candidate)) {
                result.authorPath = candidate;
                bytes = readFileBytes(platform::resolvePath(candidate));
                // The first file that exists decides, even if it could not be opened; the next
                // candidate is not tried.
                break;
            }
        }
    } else {
        const SubtitleEntry entry = learnerSubtitleEntry(request);
        // Copied before the extraction, so the buttons are hidden even when no subtitles are
        // found.
        result.hideEnglishButton = entry.hideEnglishButton;
        result.hideProductLineButton = entry.hideProductLineButton;
        if (!entry.name.isEmpty())
            bytes = extractLearnerCopy(paths, request, entry.name);
    }
    if (!bytes) {
        if (request.authorMode)
            result.messages.append(kNotFound);
        return result;
    }
    result.found = true;
    result.content = parseSubtitleLines(subtitleFileLines(*bytes, !request.authorMode), request.flavour,
                                        request.authorMode);
    return result;
}

SubtitleSave writeSubtitleFile(const QString& pathText, const SubtitleList& lines) {
    const SubtitleFileBytes file = subtitleFileBytes(lines);
    // A list with only the blank entry 0 is not a refusal: its bytes are present but empty, and an
    // empty file is saved.
    if (!file.bytes)
        return {SubtitleSaveStatus::Refused, file.refusal};
    const QString native = platform::resolvePath(pathText);
    if (native.isEmpty())
        return {SubtitleSaveStatus::Failed,
                QStringLiteral("No folder for the subtitle file %1").arg(pathText)};
    const QFileInfo info(native);
    // The read-only attribute of the Windows file is the owner's missing write permission here
    // (which even the superuser's saves respect).
    if (info.exists() && (!info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner)))
        return {SubtitleSaveStatus::ReadOnly, QString()};
    QString error;
    if (!platform::saveFileAtomically(native, *file.bytes, platform::FileAccess::Shared, &error)) {
        qCWarning(lcCoursedata) << "Cannot save the subtitle file" << native << ":" << error;
        return {SubtitleSaveStatus::Failed, error};
    }
    return {};
}

}  // namespace coursedata
