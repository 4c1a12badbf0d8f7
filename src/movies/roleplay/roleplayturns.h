#pragma once
#include <QString>
#include <vector>

#include "coursedata/pageobjects/pageobjectfiles.h"

// The turns of a role-play test: the dialogue's lines in their numbered order, the lines one
// speaker says one after the other joined into one turn.
namespace movies {

struct RolePlayTurn {
    QString text;        // the English parts of the turn's lines, joined with one space
    qint32 startMs = 0;  // the first line's start (PicDown)
    qint32 endMs = 0;    // the last line's end (PicMove)
    QString sound;       // the first line's sound (PicID)
    qint32 speaker = 0;  // the first line's speaker number (Color)
};

// The lines sorted by line number (Picmask; unreadable numbers and times count as 0); a line
// with the same start and speaker as the line before is dropped; the English part of a line is
// what follows "//" (the whole text without one), trimmed.
std::vector<RolePlayTurn> buildRolePlayTurns(const coursedata::PageObjectList& roleObjects);

}  // namespace movies
