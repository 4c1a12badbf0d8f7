#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>

#include "core/editions/editionbehaviour.h"
#include "coursedata/pageobjects/pageobjectfiles.h"

// `FormMain.FillAudioRect`: the mark of a spoken (or role-play) dialogue line on the page
// surface, mixed into the page: merged with blue where the edition merges its marks (the text
// stays readable on a light page), the page filtered through green elsewhere.
namespace player {

// Windows colour values (0x00BBGGRR).
inline constexpr qint32 AudioRectMergeDefault = 0xFF0000;
inline constexpr qint32 AudioRectMaskDefault = 0x00FF00;
inline constexpr qint32 SystemWindowColour = static_cast<qint32>(0x80000005u);
inline constexpr qint32 LearnerLineColour = 255;  // red: the learner's line in a role play
inline constexpr qint32 OtherLineColour = 65280;  // green: another character's line

// What the marking reads besides the line: the program-wide switches of the moment.
struct AudioRectContext {
    qint16 courseVersion = 0;
    bool filterContent = false;
    core::EditionBehaviour edition;  // its columns dialogueMarksMerge and objectsTurnByPointX
    QPoint scroll;                   // the page scroll values (`HScroll1`, `VScroll1`)
};

// The colour a line is marked with: `backColor` when not 0, else the line's own highlight
// colour (`ExtraValue`) unless that is 0 or the system window colour, else the edition's default.
qint32 audioRectColour(const coursedata::PageObject& line, qint32 backColor, const AudioRectContext& context);

// Marks the line on `surface` (RGB32). Nothing for course data older than version 2, an object
// that is no dialogue line, or a line hidden from the learner. A line turned by `PointX` degrees
// in an edition that turns its objects is marked turned. True when something was drawn.
bool fillAudioRect(QImage& surface, const coursedata::PageObject& line, qint32 backColor,
                   const AudioRectContext& context);

// Where the outline `Shape1` goes round a marked line on the surface: the line's box (left, top,
// width, height) less the scroll values; a turned line's box unturned.
QRect audioRectOutline(const coursedata::PageObject& line, QPoint scroll);

}  // namespace player
