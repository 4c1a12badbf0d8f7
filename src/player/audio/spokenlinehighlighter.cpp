/*
 * Works out which dialogue lines are spoken at a sound position and what must change on the page
 * surface to show them. Each call to follow() compares the lines current now with the remembered
 * list, and that list decides whether old marks come off. Nothing is painted here: the caller
 * carries out the returned step, erasing before marking.
 */
#include "player/audio/spokenlinehighlighter.h"

#include <algorithm>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "player/audio/dialoguelines.h"

namespace player {

std::vector<int> SpokenLineHighlighter::currentLines(const coursedata::PageObjectList& objects,
                                                     const QString& sound, qint64 positionMs,
                                                     bool secondSounds) {
    std::vector<int> lines;
    const QString wanted = coursedata::trimmedFieldText(sound);
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const coursedata::PageObject& line = objects[i];
        if (!isDialogueLine(line))
            continue;
        // A line whose own sound matches is tested against its first range only, even if its
        // second sound is the same file.
        const bool ownSound = coursedata::trimmedFieldText(line.picID).compare(wanted, Qt::CaseInsensitive) == 0;
        if (ownSound) {
            // With a start of 1000 and an end of 2000, positions 1001 to 1999 light the line,
            // while 1000 and 2000 do not.
            if (coursedata::scriptLineStartMs(line) < positionMs &&
                positionMs < coursedata::scriptLineEndMs(line))
                lines.push_back(i);
        } else if (secondSounds &&
                   coursedata::scriptLineSecondSound(line).compare(wanted, Qt::CaseInsensitive) == 0) {
            if (coursedata::scriptLineSecondStartMs(line) < positionMs &&
                positionMs < coursedata::scriptLineSecondEndMs(line))
                lines.push_back(i);
        }
    }
    return lines;
}

bool SpokenLineHighlighter::checkHighLighted(const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

HighlightStep SpokenLineHighlighter::follow(const coursedata::PageObjectList& objects, const QString& sound,
                                            qint64 positionMs, bool secondSounds, HighlightErase erase) {
    HighlightStep step;
    step.lit = currentLines(objects, sound, positionMs, secondSounds);
    const bool anyLit = std::any_of(step.lit.begin(), step.lit.end(),
                                    [this](int index) { return checkHighLighted(highlighted_, index); });
    if (anyLit)
        return step;
    if (!highlighted_.empty() && erase != HighlightErase::None) {
        if (erase == HighlightErase::Whole)
            step.repaintSurface = true;
        else
            step.erase = highlighted_;
        // Erased marks leave the list, so a pause between lines erases once.
        highlighted_.clear();
    }
    // With HighlightErase::None a pause leaves the list as it was, so highlightedLines() still
    // names the last lines lit.
    if (!step.lit.empty())
        highlighted_ = step.lit;
    return step;
}

}  // namespace player
