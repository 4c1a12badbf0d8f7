#pragma once
#include <QPoint>
#include <QSize>
#include <QString>

#include "core/editions/editionbehaviour.h"
#include "coursedata/pageobjects/pageobject.h"
#include "player/audio/dialoguelines.h"  // meaningPartOf, englishPartOf

// The texts and the place of the meaning label that the hover shows over page objects.
namespace player {

// Where the label goes for an object: above it, or under it when it would stand above the
// page surface's top; pulled back to end at the surface's right edge when it would leave it.
// Surface pixels (the page position less the scroll values).
QPoint labelPlace(const coursedata::PageObject& object, QSize label, int hScroll, int vScroll,
                  int surfaceWidth);

// The meaning part as the label shows it: without CR LF pairs and trimmed unless the edition
// keeps line breaks, and without "'" where the edition drops apostrophes. The Persian kaf
// (keheh, Windows-1256 code 152) stays as it is: the Windows program turned it into code 223
// because its legacy label font drew the Persian kaf there and had no glyph at 152, while
// the label here draws Unicode letters, where 223 is the Arabic kaf, a different letter.
QString cleanMeaning(const QString& meaningPart, const core::EditionBehaviour& edition);

// The word a dialogue line's sound file stands for (the editions whose texts show their meaning
// only for known words): the trimmed name less its
// four-character extension, in capitals, with characters taken off its end until it ends in a
// letter A to Z (nothing is taken off when it has no such letter).
QString edition14LookupWord(const QString& picID);

// The design information of an object (Shift held in design mode): "ID = ", then its Left,
// Top, width and height, one item a line, each line ended by CR LF.
QString designInformation(int index, const coursedata::PageObject& object);

}  // namespace player
