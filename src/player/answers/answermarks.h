#pragma once
#include <QImage>
#include <QString>

#include "player/painter/paintcontext.h"

// The tick and the cross that the answer check draws beside each exercise object.
namespace player {

inline constexpr const char* TickPictureName = "AnswerTrue3";
inline constexpr const char* CrossPictureName = "AnswerFalse3";

// How far left of its object a mark goes: the width of the picture "AnswerTrue3Mask", 20
// pixels when the library lacks it.
int answerMarkWidth(const PictureLoader& loadPicture);

// `FormMain.PrintTrueOrFalse`: the picture `picName` at (x, y) of the back buffer, through its
// mask (picName + "Mask" ANDed, then the picture ORed) so the page shows around it. Without the
// mask picture: a bold Wingdings tick in green at 20 points for a name holding "TRUE" (any
// case), else a cross in red at 17 points.
void printTrueOrFalse(QImage& backBuffer, const QString& picName, int x, int y,
                      const PictureLoader& loadPicture);

}  // namespace player
