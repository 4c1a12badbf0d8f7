#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "coursedata/subtitles/subtitleparser.h"

namespace core {
class PathManager;
}

namespace movies {

// The role the role-play start window hands back for every speaker at once.
inline constexpr char16_t kAllRoles[] = u"ALL";

// The line belongs to the role (`role`: a speaker's name, or "ALL"): its speaker, trimmed,
// equals the role without regard to letter case, or the role is "ALL", which takes every line,
// also one without a speaker.
bool isRoleLine(const coursedata::SubtitleLine& line, const QString& role);
// The line gets a tag on the position slider: it has a speaker and belongs to the role.
bool isTaggedLine(const coursedata::SubtitleLine& line, const QString& role);

// `ReplaceWordsFromScriptDictionary`: the phrase with the words the movie script dictionary
// knows replaced. The trimmed phrase is cut at every single space (two spaces give an empty
// word); ".", "," and ";" are removed from each word, which `lookUp` answers ("" for none);
// the pairs found are applied to the whole phrase in order, letter case significant. No
// `lookUp` (outside author mode) replaces nothing.
QString replaceWordsFromScriptDictionary(const QString& phrase,
                                         const std::function<QString(const QString& word)>& lookUp);

// The sentence the learner is to say for a line: its English text after the first ":" (all of
// it without one), the title pairs applied in order (letter case significant), spaces
// normalised, then the words of the movie script dictionary (`lookUp`, author mode only).
QString expectedSentence(const QString& english, const std::vector<coursedata::TitlePair>& titlePairs,
                         const std::function<QString(const QString& word)>& lookUp);

// A line's tag on the position slider, in pixels.
struct TagGeometry {
    int left = 0;
    int width = 0;
};
// left = slider left + (slider width - thumb width) x (line start / duration), width = slider
// width x line length / duration cut to whole seconds. A film shorter than a second is measured
// by its own length, a duration not known yet (0) puts the tag at the slider's left with no
// width: no place or width ever divides by zero. A line starting before the film or after its
// end gets its tag at the slider's left or right end, and no tag is wider than the slider.
TagGeometry tagGeometry(int sliderLeft, int sliderWidth, int thumbWidth, const coursedata::SubtitleLine& line,
                        double durationSeconds);

// The film's file name after its last "\" (`CurrentSoundFile`), by which the learner's line
// recordings are named.
QString movieSoundFile(const QString& moviePath);

}  // namespace movies
