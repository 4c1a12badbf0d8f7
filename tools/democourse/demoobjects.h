#pragma once
#include <QRect>
#include <QString>

#include "coursedata/pageobjects/pageobject.h"

// The page object records of the demo pages, filled as the page editor's dialogs fill them.
namespace democourse::objects {

// A sound icon that plays `soundFile` from its start.
coursedata::PageObject sound(QPoint at, const QString& soundFile);

// The colour a spoken line lights up in. The product-line packs add it to the page (white
// stays white), so the line's dark letters turn sky blue while it is spoken.
inline constexpr qint32 SpokenLineColour = 0xC97C3D;  // RGB(61, 124, 201), red in the low byte

// One spoken line of a sound: a box over the line's text; `speaker` counts from 1.
coursedata::PageObject dialogueLine(const QRect& box, const QString& soundFile, int startMs, int endMs,
                                    int lineNumber, int speaker, const QString& english,
                                    const QString& persian);

// A film icon that opens the film `filmFile` of the book's film folder with its subtitle file.
coursedata::PageObject film(QPoint at, const QString& filmFile, const QString& subtitleFile);
// A Role Play icon: `definition` the dialogue's sound, ":" and each speaker with ","; `kind` 0
// a walk through the dialogue, 1 a role-play test; the learner plays the first speaker first.
coursedata::PageObject rolePlay(QPoint at, const QString& definition, int kind);

// A Record icon whose recording, `recordingName` and ".wav", the learner makes in his or her
// own folder; it shows the first of the recorder window's microphone icons.
coursedata::PageObject record(QPoint at, const QString& recordingName);

// A link over `box` to another page of the book.
coursedata::PageObject link(const QRect& box, const QString& pageCode);

// A message icon that opens the picture `pictureFile` of the book's archive.
coursedata::PageObject message(QPoint at, const QString& pictureFile);

// A box to type into, with its right answers; counted towards `exerciseKey`.
coursedata::PageObject textBox(const QRect& box, const QStringList& answers, const QString& exerciseKey);

// A check box of the group `group` (one question), ticked when it is the right option.
coursedata::PageObject checkBox(const QRect& box, const QString& group, bool right, int questionCount,
                                const QString& exerciseKey);

}  // namespace democourse::objects
