#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "coursedata/subtitles/subtitleline.h"

namespace coursedata {

// The three windows that read subtitle files, each by its own rules for the title, the title
// pairs, the speakers and the learner's entry names.
enum class SubtitleFlavour {
    NewerPlayer,  // title between ":" and "/", title pairs, speakers carried over
    OlderPlayer,  // title after ":" without "/", speakers only from a line's own prefix
    MovieGame,    // title as the older player, no speakers
};

// A find and replace text of the title line, applied to the sentences of movie role play.
struct TitlePair {
    QString find;
    QString replace;
    bool operator==(const TitlePair&) const = default;
};

// What one subtitle file gives its reader.
struct SubtitleContent {
    SubtitleList lines;
    std::optional<QString> title;       // set by a title line that has a ":"
    std::vector<TitlePair> titlePairs;  // the newer player's only
};

// Reads the lines of a subtitle file, unscrambled. In the learner's form (`authorMode` false)
// a line that starts before 1 ms is dropped (the title line, lines at 0); the author keeps it,
// so that a save writes it back.
SubtitleContent parseSubtitleLines(const QStringList& lines, SubtitleFlavour flavour, bool authorMode);

// The lines of a file's bytes: ended by CR LF, CR or LF; a break at the very end ends the last
// line and opens none. `scrambled`: the course text archive's form, whose lines are ended by
// CR LF alone (a scrambled line may hold an LF byte of its own) and unscrambled each.
// Windows-1256 text.
QStringList subtitleFileLines(const QByteArray& bytes, bool scrambled);

// The author's file of the list: each entry from 1 on as start, "/", end, "/", English, "/",
// Persian, ended by CR LF, in Windows-1256. None, with the message naming the line, when a
// text holds a "/" (it would split the line's fields at the next reading) or a character
// Windows-1256 cannot hold.
struct SubtitleFileBytes {
    std::optional<QByteArray> bytes;
    QString refusal;
};
SubtitleFileBytes subtitleFileBytes(const SubtitleList& lines);

// The message of a line whose text holds a "/".
QString slashInSubtitleMessage(int lineNumber);

}  // namespace coursedata
