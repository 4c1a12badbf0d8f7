/*
 * Moves the author's edits from text boxes into a shared subtitle list, writes that list to its
 * file, and gathers the speakers' names from it. The list belongs to the caller and is changed in
 * place, while a private copy holds its contents as of the last save attempt. Storing a line
 * therefore writes no file: a later save compares the list with the copy and writes when they
 * differ or when it is forced.
 */
#include "movies/subtitles/subtitleediting.h"

#include <QFile>
#include <QStringList>

#include "coursedata/subtitles/subtitlenumbers.h"
#include "coursedata/subtitles/subtitleparser.h"
#include "platform/files/winpath.h"

namespace movies {

SubtitleEditing::SubtitleEditing(coursedata::SubtitleList& lines, QString authorPath, bool authorMode)
    : lines_(lines), lastWritten_(lines), authorPath_(std::move(authorPath)), authorMode_(authorMode) {
}

// An empty result means either that the line was stored or that the list has no such line; a text
// comes back for a slash alone.
std::optional<QString> SubtitleEditing::storeBoxes(int line, const SubtitleBoxes& boxes, TimeBoxRule rule) {
    coursedata::SubtitleLine* entry = lines_.edit(line);
    if (entry == nullptr)
        return std::nullopt;
    // Both texts are checked before the first assignment, so a refused line keeps its old texts
    // and times.
    if (boxes.english.contains(u'/') || boxes.persian.contains(u'/'))
        return coursedata::slashInSubtitleMessage(line);
    entry->english = boxes.english;
    entry->persian = boxes.persian;
    // With "12x" in the start box, WholeText keeps the old start, while LeadingNumber stores 12.
    if (rule == TimeBoxRule::WholeText) {
        entry->start = coursedata::wholeTextNumber(boxes.start).value_or(entry->start);
        entry->end = coursedata::wholeTextNumber(boxes.end).value_or(entry->end);
    } else {
        entry->start = coursedata::leadingWholeNumber(boxes.start);
        entry->end = coursedata::leadingWholeNumber(boxes.end);
    }
    return std::nullopt;
}

std::optional<coursedata::SubtitleSave> SubtitleEditing::save(bool force) {
    // Forcing skips the comparison only; outside author mode even a forced save writes nothing.
    if (!authorMode_ || (!force && lines_ == lastWritten_))
        return std::nullopt;
    coursedata::SubtitleSave result = coursedata::writeSubtitleFile(authorPath_, lines_);
    // A refused or failed list is not tried again until it changes or the author saves.
    lastWritten_ = lines_;
    return result;
}

bool SubtitleEditing::setFileReadOnly(bool readOnly) const {
    const QString native = platform::resolvePath(authorPath_);
    if (native.isEmpty() || !QFile::exists(native))
        return false;
    // Locking clears all four write bits, but unlocking sets just the owner's and user's, so write
    // access that the group or others had before does not come back.
    constexpr QFileDevice::Permissions kWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileDevice::Permissions now = QFile::permissions(native);
    return QFile::setPermissions(
        native, readOnly ? now & ~kWrite : now | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

// Speakers "Ann", "", " ann" and "Bob" give ":Ann,Bob,": the trimmed upper-case key serves for
// comparing, and the name is added as it is spelled at its first appearance. Entry 0 is read too,
// unlike in the search for a line by position.
QString rolePlaySpeakers(const coursedata::SubtitleList& lines) {
    QString definition = QStringLiteral(":");
    QStringList taken;
    for (int i = 0; i <= lines.lastIndex(); ++i) {
        const QString& speaker = lines.at(i).speaker;
        const QString key = speaker.trimmed().toUpper();
        if (speaker.isEmpty() || key == QStringLiteral("MOVIETITLE") || taken.contains(key))
            continue;
        taken.append(key);
        definition = definition.trimmed() + speaker + u',';
    }
    return definition;
}

}  // namespace movies
