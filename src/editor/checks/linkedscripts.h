#pragma once
#include <QColor>
#include <QPoint>
#include <QString>
#include <vector>

#include "coursedata/pageobjects/pageobjectfiles.h"

class QFont;
class QImage;

namespace editor {

// The two checks of the dialogue lines' timings on a page.
enum class LinkedScriptTiming {
    First,        // "Licked Scripts": the line's start and end in its sound (PicDown, PicMove)
    SecondSound,  // "Command5": its start and end in the second sound (SecondStart, SecondEnd)
};

// A label the check puts on a line: a black box with the text at `at` (the line's Left and
// Top), `linesDown` text lines lower. The box is as wide as `boxText` and one text line high.
struct LinkedScriptLabel {
    int objectIndex = -1;
    QString text;
    QString boxText;
    QColor colour;
    QPoint at;
    int linesDown = 0;
    bool operator==(const LinkedScriptLabel&) const = default;
};

// A line whose start moves to just after the end of the earlier line it overlaps.
struct LinkedScriptRepair {
    int objectIndex = -1;
    qint32 start = 0;
    bool operator==(const LinkedScriptRepair&) const = default;
};

struct LinkedScriptCheck {
    std::vector<LinkedScriptLabel> labels;
    std::vector<LinkedScriptRepair> repairs;  // in the order they were made
};

// One run of either check over the page's objects: every pair of dialogue lines (i before j in
// the list) with the same start and end is labelled "OK"; a later line of the same sound that
// starts strictly inside an earlier one is labelled "Conflict" with the earlier one and its
// start repaired to the earlier end + 1, which later pairs compare against. A repair that would
// put a line's start past its own end is not made: the pair keeps its labels for the author.
// A time that holds no number counts as 0.
LinkedScriptCheck checkLinkedScripts(const coursedata::PageObjectList& objects, LinkedScriptTiming timing);

// The repairs written into the lines: PicDown as decimal text, or SecondStart.
void applyLinkedScriptRepairs(coursedata::PageObjectList& objects,
                              const std::vector<LinkedScriptRepair>& repairs, LinkedScriptTiming timing);

// The labels drawn into the back buffer in `font`: black boxes keep the white labels readable.
void drawLinkedScriptLabels(QImage& backBuffer, const std::vector<LinkedScriptLabel>& labels,
                            const QFont& font);

}  // namespace editor
