#pragma once
#include <QString>
#include <optional>

#include "coursedata/subtitles/subtitlefile.h"

namespace movies {

// The author's boxes of the current line.
struct SubtitleBoxes {
    QString english;  // `TextEnglish`
    QString persian;  // `TextFarsi`
    QString start;    // `TextStart`, ms
    QString end;      // `TextEnd`, ms
};

// How a step reads the time boxes: "Prev" converts the whole text (a text that is not a number
// leaves the old value), "Next" takes the number at its start (none gives 0).
enum class TimeBoxRule { WholeText, LeadingNumber };

// The author's editing of a movie's subtitle lines (design mode): storing the boxes into a line,
// saving the list to the file the reader read, and the speakers for a role play. Saves write
// only when the list differs from what was last written, so the file is not written again for
// every line the loop shows.
class SubtitleEditing {
public:
    SubtitleEditing(coursedata::SubtitleList& lines, QString authorPath, bool authorMode);

    // Stores the boxes into the line; none, or the message naming the line when a text holds a
    // "/" (nothing is stored then).
    std::optional<QString> storeBoxes(int line, const SubtitleBoxes& boxes, TimeBoxRule rule);

    // `CmdSave_Click`: nothing outside author mode or when nothing changed since the last save
    // (or since the file was read); `force` writes again after a failure.
    std::optional<coursedata::SubtitleSave> save(bool force = false);

    const QString& authorPath() const { return authorPath_; }

    // The read-only switch on the file the saves write: its write permission taken away, or
    // given back to its owner. False when the file's permissions could not be changed.
    bool setFileReadOnly(bool readOnly) const;

private:
    coursedata::SubtitleList& lines_;
    coursedata::SubtitleList lastWritten_;
    QString authorPath_;
    bool authorMode_;
};

// The role-play definition of the movie's speakers: ":" and each speaker followed by ",", in
// the order of first appearance, a speaker equal to an earlier one (trimmed, without regard
// to case) left out, and never the title line's "MovieTitle".
QString rolePlaySpeakers(const coursedata::SubtitleList& lines);

}  // namespace movies
