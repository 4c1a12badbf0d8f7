// Movie role-play line tags from outside: the newer movie player reads a film's subtitle file,
// offers its speakers as roles (the role-play definition it builds at run time), and for the
// chosen role, or every role, hands the role's lines to role play, lays their tags on the
// position slider and makes each line's expected sentence.
//
// Input: the film's duration in ms (32-bit little-endian), the slider's left, width and thumb
// width (16-bit little-endian each), the chosen entry of the start window's list (one byte),
// then the subtitle file whole.
//
// Properties: the speakers are offered once each, without the title's entry; every line with
// a speaker is a line of an offered role, and every offered role has a tagged line (a speaker
// of blanks alone, offered as the player always did, has none; a speaker holding "," or NUL
// cannot be told apart in the role list, which ends each name with "," and is read as a page
// object's text, without NULs); "ALL" takes every line and
// tags the lines with a speaker; a tag of a line that starts within the film lies on the
// slider's track, and the tag of a line that ends within a film of a second or more is at
// most twice the slider's width (the length is measured against the film's whole seconds).
#include <QtEndian>

#include "coursedata/subtitles/subtitleparser.h"
#include "fuzz/support/fuzzinput.h"
#include "movies/roleplay/movierolelines.h"
#include "movies/roleplay/roleplaydefinition.h"
#include "movies/subtitles/subtitleediting.h"

namespace {

quint32 number(fuzzing::InputParts& parts, int bytes) {
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= quint32(parts.byte()) << (8 * i);
    return value;
}

// A speaker the role list can carry: without "," or NUL.
bool representable(const QString& speaker) {
    return !speaker.contains(u',') && !speaker.contains(QChar(0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::InputParts parts(data, size);
    const quint32 durationMs = number(parts, 4);
    const int sliderLeft = int(number(parts, 2));
    const int sliderWidth = int(number(parts, 2));
    const int thumbWidth = qMin(int(number(parts, 2)), sliderWidth);
    const int chosen = parts.byte();
    const QByteArray file = parts.rest();

    const coursedata::SubtitleContent content = coursedata::parseSubtitleLines(
        coursedata::subtitleFileLines(file, false), coursedata::SubtitleFlavour::NewerPlayer, false);
    const coursedata::SubtitleList& lines = content.lines;

    const QString definition = movies::rolePlaySpeakers(lines);
    const QStringList names = movies::rolePlayNames(definition);
    FUZZ_CHECK(movies::rolePlayListEntries(definition, movies::MovieRolePlayKind) ==
               names + QStringList{movies::AllEntry});
    bool allRepresentable = true;
    for (int i = 1; i <= lines.lastIndex(); ++i)
        allRepresentable = allRepresentable && representable(lines.at(i).speaker);
    QStringList keys;
    for (const QString& name : allRepresentable ? names : QStringList()) {
        const QString key = name.trimmed().toUpper();
        FUZZ_CHECK(!keys.contains(key) && key != QStringLiteral("MOVIETITLE"));
        keys.append(key);
        if (name.trimmed().isEmpty())
            continue;
        bool tagged = false;
        for (int i = 1; i <= lines.lastIndex() && !tagged; ++i)
            tagged = movies::isTaggedLine(lines.at(i), name);
        FUZZ_CHECK(tagged);
    }
    for (int i = 1; i <= lines.lastIndex(); ++i) {
        const coursedata::SubtitleLine& line = lines.at(i);
        FUZZ_CHECK(movies::isRoleLine(line, QString::fromUtf16(movies::kAllRoles)));
        FUZZ_CHECK(movies::isTaggedLine(line, QString::fromUtf16(movies::kAllRoles)) ==
                   !line.speaker.trimmed().isEmpty());
        if (line.speaker.trimmed().isEmpty() ||
            line.speaker.trimmed().toUpper() == QStringLiteral("MOVIETITLE") || !allRepresentable)
            continue;
        FUZZ_CHECK(std::any_of(names.begin(), names.end(),
                               [&line](const QString& name) { return movies::isRoleLine(line, name); }));
    }

    // The start window hands back the chosen name, or "ALL" for its last entry.
    const QString role = chosen < names.size() ? names[chosen] : QString::fromUtf16(movies::kAllRoles);
    const double duration = durationMs / 1000.0;
    for (int i = 1; i <= lines.lastIndex(); ++i) {
        const coursedata::SubtitleLine& line = lines.at(i);
        if (!movies::isRoleLine(line, role))
            continue;
        movies::expectedSentence(line.english, content.titlePairs, nullptr);
        if (!movies::isTaggedLine(line, role))
            continue;
        const movies::TagGeometry tag =
            movies::tagGeometry(sliderLeft, sliderWidth, thumbWidth, line, duration);
        FUZZ_CHECK(tag.width >= 0);
        if (durationMs == 0 || line.start < 0 || quint32(line.start) > durationMs)
            continue;
        FUZZ_CHECK(tag.left >= sliderLeft && tag.left <= sliderLeft + sliderWidth - thumbWidth);
        if (line.end >= line.start && quint32(line.end) <= durationMs && durationMs >= 1000)
            FUZZ_CHECK(tag.width <= sliderWidth * 2);
    }
    return 0;
}
