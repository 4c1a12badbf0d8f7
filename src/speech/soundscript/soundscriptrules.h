#pragma once
#include <QString>
#include <optional>
#include <utility>

#include "coursedata/pageobjects/pageobject.h"

namespace speech {

// The sound-script editor's plain rules. Its controls as values: what a dialogue line's fields load into and
// what "Ok" stores from. A fresh editor shows these defaults ("Show Translation" checked, the
// other boxes empty and the other check boxes cleared).
struct SoundScriptFields {
    QString meaning;               // `TextMeaning`
    QString english;               // `TextEnglish`
    QString soundFileName;         // `TextSoundFileName`  -> PicID
    QString startPos;              // `TextStartPos`       -> PicDown (ms)
    QString endPos;                // `TextEndPos`         -> PicMove (ms)
    QString sort;                  // `TextSort`           -> Picmask
    QString character;             // `TextCharacter`      -> Color (speaker number)
    bool useDictionary = false;    // `CheckUseDic`   -> Solid
    bool showTranslation = true;   // `CheckShowTranslation` -> BackColor (0 when checked)
    qint32 backColor = 0;          // `LabelBackColor` -> the first Long after PersonajID
    QString rotateDegree;          // `TextRotateDegree` -> PointX
    bool hidden = false;           // `CheckHidden`   -> FontBold
    QString startPos2;             // `TextStartPos2` -> StartPosition2 (empty when 0)
    QString endPos2;               // `TextEndPos2`   -> EndPosition2 (empty when 0)
    QString soundFileName2;        // `TextSoundFileName2` -> FontName
    bool invisible = false;        // `CheckinVisible`
    bool invisibleErshad = false;  // `CheckInvisibleErhsad`

    bool operator==(const SoundScriptFields&) const = default;
};

// The meaning and the English line of a stored `Text`: before and after the first "//", each
// trimmed; the whole text, trimmed, as the meaning when it has no "//".
std::pair<QString, QString> splitScriptText(const QString& text);
// The `Text` "Ok" stores: meaning + "//" + the English without line breaks, brackets and
// double quotes, when either box holds more than blanks; else the meaning box's text.
QString joinScriptText(const QString& meaning, const QString& english);

// The load: `Text` and `PicID` always; the other fields only when the first character of
// `PicDown` is not NUL (the line's fields were written at least once).
SoundScriptFields loadSoundScriptFields(const coursedata::PageObject& object);

// "Ok": every control into the object. A text longer than its field (counted in the
// Windows-1256 bytes it is stored in) is refused: nothing is stored and the message names the
// field. Empty on success.
QString storeSoundScriptFields(const SoundScriptFields& fields, coursedata::PageObject& object);

// The proposal for "Sound File 2:" where lines have second recordings: the sound's name less its
// last five characters, followed by "B.wav" (U01L03A.wav gives U01L03B.wav). Nothing for a blank name or one shorter
// than five characters.
std::optional<QString> proposeSecondSound(const QString& soundFileName);

// Edition 7's "R": every "?" of the meaning turned into the Arabic yeh.
QString replaceQuestionMarksWithYeh(const QString& meaning);

// "Set": the waveform selection in seconds as the start and end boxes' texts (ms), when both
// its beginning and its end are above 0 (0 s means "from the start" to the players, so a
// selection from there cannot be taken); nothing otherwise.
std::optional<std::pair<QString, QString>> timesFromSelection(double startSeconds, double endSeconds);
constexpr const char* SelectWaveGraphMessage = "Please select wave graph and try again....";
constexpr const char* FillStartAndEndMessage = " Start Pos and End Pos must be filled";

// "Help": the four lines, in the system box.
QString soundScriptHelpText();

// The caption while the second player plays: the position, "From " and the length, each
// number with its one leading blank for the sign.
QString playerPositionCaption(qint64 positionMs, qint64 lengthMs);

// "Trim": the first stretch tightened to its loud part, read from the wave file in its own
// rate, width and channel count: the start moves to the first sample whose magnitude exceeds
// 10000 (-32768 counted as 32767), the end back to the last one, each to a whole millisecond.
// Nothing when the file cannot be read or the stretch holds no such sample.
std::optional<std::pair<qint64, qint64>> trimStretch(const QString& wavePath, qint64 startMs, qint64 endMs);

}  // namespace speech
