#pragma once
#include <QList>
#include <QPoint>
#include <QString>

#include "coursedata/pageobjects/pageobject.h"

// What the general fields of a page object mean for its type: which field holds a file name, a
// time in milliseconds, a colour or a flag. The object dialogs fill the fields so and the page
// window reads them so; this is the one place that says it. Fields a type does not name are
// stored as read.
namespace coursedata {

// The record's fields that carry a per-type meaning.
enum class ObjectField : quint8 {
    Text,
    PicID,
    PicMove,
    PicDown,
    Picmask,
    Font,
    FontName,
    FontSize,
    FontBold,
    Color,
    BackColor,
    PointX,
    PointY,
    Solid,
    Associate,
    PersonajID,
    EndPosition,
    StartPosition2,
    EndPosition2,
    Invisible,
    InvisibleErshad,
};

// How a field's value is read for the type.
enum class FieldUse : quint8 {
    Text,              // free text
    FileName,          // a course file: a sound, a film, a subtitle file
    PageCode,          // the page code of a target page
    PictureName,       // a picture of the edition resource library
    Milliseconds,      // a time in milliseconds
    MillisecondsText,  // a time in milliseconds written as decimal text
    NumberText,        // a whole number written as decimal text
    Colour,            // an RGB colour, red in the low byte
    Number,            // a whole number
    Flag,              // a switch: 0 off, anything else on
    Font,              // the font sub-record
};

struct FieldMeaning {
    ObjectField field;
    FieldUse use;
    const char* meaning;  // what the field holds for the type, in the object dialog's words
    bool operator==(const FieldMeaning&) const = default;
};

// The fields the object's type gives a meaning, in record order. A script line (Sound HL with
// Associate 14) has its own; the icon types also take their normal picture in PicID, PicID +
// "Move" in PicMove and PicID + "Down" in PicDown.
QList<FieldMeaning> fieldMeanings(const PageObject& object);

// The value of a decimal text field (as the old Val read it: the leading number, 0 for none),
// to the nearest whole number (halves to even).
qint32 fieldNumber(const QString& field);

// --- Readers of the per-type fields

// Sound (0), Sound HL (12) and Movie (1): the file in Text.
inline QString objectFileName(const PageObject& o) {
    return trimmedFieldText(o.text);
}
// Sound (0): the part to play, BackColor to EndPosition (ms).
inline qint32 soundStartMs(const PageObject& o) {
    return o.backColor;
}
inline qint32 soundEndMs(const PageObject& o) {
    return o.endPosition;
}
// Movie (1): the subtitle file in Picmask (ending ".TIT").
inline QString subtitleFileName(const PageObject& o) {
    return trimmedFieldText(o.picmask);
}
// HyperLink (9) and H L I (13): the target page in Text, its scroll values in PointX, PointY.
inline QPoint linkTargetScroll(const PageObject& o) {
    return {o.pointX, o.pointY};
}
// Role Play (15): the role-play type in EndPosition.
inline qint32 rolePlayType(const PageObject& o) {
    return o.endPosition;
}
// Message (11): shown when the pointer moves over it (Associate).
inline bool messageActiveByMouseMove(const PageObject& o) {
    return o.associate != 0;
}
// The icon types: Sound, Movie, Memo, Record, Message, H L I, Role Play and MessageText stand on
// the page as a picture, and a new one takes its type's built-in pictures.
bool isIconType(quint8 type);
// Icon objects: the hover picture in PicMove, the pressed picture in PicDown.
inline QString hoverPictureName(const PageObject& o) {
    return trimmedFieldText(o.picMove);
}
// Picture (8): the optional mask picture in Picmask.
inline QString maskPictureName(const PageObject& o) {
    return trimmedFieldText(o.picmask);
}
// TextBox (18) and CheckBox (19): the alignment (TextBox) or the indent (CheckBox) in
// PersonajID.
inline qint16 answerAlignmentOrIndent(const PageObject& o) {
    return o.personajID;
}
// CheckBox (19): the check box type in Associate.
inline qint16 checkBoxType(const PageObject& o) {
    return o.associate;
}

// Script lines (Sound HL with Associate 14): the sound in PicID, the line's start and end in
// PicDown and PicMove and its number in Picmask (decimal texts), the speaker in Color, the
// line's back colour in EndPosition, its turn in degrees in PointX, "Hidden" in FontBold, a
// second part of the sound in StartPosition2 to EndPosition2 (ms, 0 none).
inline QString scriptLineSound(const PageObject& o) {
    return trimmedFieldText(o.picID);
}
inline qint32 scriptLineStartMs(const PageObject& o) {
    return fieldNumber(o.picDown);
}
inline qint32 scriptLineEndMs(const PageObject& o) {
    return fieldNumber(o.picMove);
}
inline qint32 scriptLineNumber(const PageObject& o) {
    return fieldNumber(o.picmask);
}
inline qint32 scriptLineSpeaker(const PageObject& o) {
    return o.color;
}
inline qint32 scriptLineBackColour(const PageObject& o) {
    return o.endPosition;
}
inline qint32 scriptLineTurnDegrees(const PageObject& o) {
    return o.pointX;
}
inline QString scriptLineSecondSound(const PageObject& o) {
    return trimmedFieldText(o.font.fontName);
}
inline qint32 scriptLineSecondStartMs(const PageObject& o) {
    return o.startPosition2;
}
inline qint32 scriptLineSecondEndMs(const PageObject& o) {
    return o.endPosition2;
}

}  // namespace coursedata
