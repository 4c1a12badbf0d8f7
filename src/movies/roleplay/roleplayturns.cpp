/*
 * Builds the turns of a dialogue in one pass over a sorted copy of its lines, where each line is
 * dropped, joined to the last turn or opens a new one, depending on the start and speaker of the
 * line before it.
 */
#include "movies/roleplay/roleplayturns.h"

#include <algorithm>

#include "coursedata/pageobjects/pageobjectfields.h"

namespace movies {

std::vector<RolePlayTurn> buildRolePlayTurns(const coursedata::PageObjectList& roleObjects) {
    coursedata::PageObjectList lines = roleObjects;
    // The sort is stable, so lines with equal numbers keep their list order and their texts join
    // in that order.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return coursedata::scriptLineNumber(a) < coursedata::scriptLineNumber(b);
    });
    std::vector<RolePlayTurn> turns;
    qint32 previousSpeaker = -1;
    qint32 previousStart = 0;
    for (const coursedata::PageObject& line : lines) {
        const qint32 start = coursedata::scriptLineStartMs(line);
        const qint32 speaker = coursedata::scriptLineSpeaker(line);
        if (start == previousStart && speaker == previousSpeaker)
            continue;
        const QString text = coursedata::fieldText(line.text);
        const qsizetype slashes = text.indexOf(QStringLiteral("//"));
        const QString english = (slashes < 0 ? text : text.mid(slashes + 2)).trimmed();
        // A first line with speaker -1 equals the starting previousSpeaker; the empty check keeps
        // back() off an empty vector.
        if (speaker == previousSpeaker && !turns.empty()) {
            turns.back().text += u' ' + english;
            turns.back().endMs = coursedata::scriptLineEndMs(line);
        } else {
            turns.push_back({english, start, coursedata::scriptLineEndMs(line),
                             coursedata::trimmedFieldText(line.picID), speaker});
        }
        previousSpeaker = speaker;
        previousStart = start;
    }
    return turns;
}

}  // namespace movies
