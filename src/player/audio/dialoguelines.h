#pragma once
#include <QString>
#include <optional>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "coursedata/pageobjects/pageobjectfiles.h"

// Reading the dialogue lines of a page: a dialogue line is a Sound HL object (type 12) whose
// Associate is 14, one spoken line of a page sound. Its PicID names the sound, PicDown and
// PicMove hold its start and end in milliseconds as decimal text, Picmask its line number,
// Color its speaker and Text its meaning, "//" and the English line.
namespace player {

bool isDialogueLine(const coursedata::PageObject& object);
// A dialogue line whose Solid is set: its PicID holds words, not a sound.
bool isWordLine(const coursedata::PageObject& object);

// A dialogue line's text as it stands: the meaning before the first "//" (all of it without
// one), the English line after it ("" without one).
QString meaningPartOf(const QString& text);
QString englishPartOf(const QString& text);

// The English part of a text: after its first "//", trimmed; nothing when it has no "//".
std::optional<QString> englishPart(const QString& text);
// The meaning part: before the first "//", trimmed (the whole text when it has none).
QString meaningPart(const QString& text);

// A sound file name less its last four characters (the extension), as the archive keys and
// recording names take it.
QString withoutExtension(const QString& soundFile);

// The dialogue lines of one sound (trimmed PicID equal to the trimmed name, letters as they
// are), in page order.
std::vector<int> dialogueLinesOf(const coursedata::PageObjectList& objects, const QString& waveFileName);

// `FormMain.GetMaxRolePlay`: the highest line number of the sound's lines; 0 when the name is
// blank or no line number is above 0.
int getMaxRolePlay(const coursedata::PageObjectList& objects, const QString& waveFileName);

// The word commands of a role play: the English lines of the sound's lines in page order, each
// followed by "/" (the last too); lines without "//" add nothing.
QString rolePlayWordCommands(const coursedata::PageObjectList& objects, const QString& waveFileName);

// `FormMain.GetNextRoleStartTime`: the start of the first line of the sound numbered
// `roleNumber`; 0 when there is none.
qint32 getNextRoleStartTime(const coursedata::PageObjectList& objects, int roleNumber,
                            const QString& waveFileName);

// The first line of the sound numbered `roleNumber` (the look-up of
// `FormMain.GetCurrentAudioProperties`); nothing when there is none. A line stored first on
// the page is found like any other.
std::optional<int> findRoleLine(const coursedata::PageObjectList& objects, const QString& waveFileName,
                                int roleNumber);

}  // namespace player
