#pragma once
#include <QString>
#include <QStringList>

#include "coursedata/pageobjects/pageobjectfiles.h"

// The role-play definition as a Role Play object (type 15) stores it in its Text: the sound
// file's name, ":", then each character name followed by "," (the last too), for example
// "X.wav:Man,Woman,". Character numbers count the names from 1. The role play's kind is the
// object's EndPosition (coursedata::rolePlayType).
namespace movies {

// `RolePlayType`.
enum RolePlayKind : int {
    PageRolePlayKind = 0,   // the page window walks the dialogue lines
    RolePlayTestKind = 1,   // the role-play test window
    MovieRolePlayKind = 2,  // the newer movie player's role play
};

// `RolePlayMode`.
enum RolePlayModeValue : int { RolePlayPlayMode = 1, RolePlayRecordMode = 2 };

// The entry the start window adds after the names of a page or movie role play.
inline const QString AllEntry = QStringLiteral("All");

// The part before the first ":", trimmed; empty when there is no ":" (Delete and the
// recordings look-up then find nothing).
QString rolePlaySound(const QString& definition);
// The sound a page role play starts with: the part before the first ":", or the whole trimmed
// text when there is no ":".
QString rolePlayStartSound(const QString& definition);

// The character names: after the first ":" of the trimmed text, each piece that ends at a ","
// in order (an empty piece between two commas is an empty name); a piece after the last "," is
// dropped; a names part that begins with "," gives no names, and so does a text without ":".
QStringList rolePlayNames(const QString& definition);

// What the start window lists: the names, and "All" after them for a page or movie role play.
QStringList rolePlayListEntries(const QString& definition, int kind);

// The text the object dialog's "Ok" stores: the trimmed sound, ":", the trimmed names with a
// "," appended when they do not end in one (inner spaces stay).
QString formatRolePlayDefinition(const QString& sound, const QString& names);

// The names part as the object dialog shows it: everything after the first ":" (nothing when
// there is none).
QString rolePlayNamesText(const QString& definition);

// What one role play hands from window to window: the start window fills it, the page walk,
// the test window and the movie player read it. The page's own part of the running role play
// (`CurrentSoundFile`, `RoleCount`, `RoleNumber`, `RolePlayRunning`) stays in the page audio.
struct RolePlaySession {
    int kind = PageRolePlayKind;    // `RolePlayType`
    QString definition;             // `CurrentObject.Text`
    int selectedRole = 0;           // `SelectedRole`: list position + 1; -1 single voice or after Exit
    int mode = RolePlayRecordMode;  // `RolePlayMode`
    bool stopRequest = false;       // `RolePlayStopRequest`
    coursedata::PageObjectList roleObjects;  // `RoleObjects`: the test's dialogue lines
    QString soundFile;                       // the definition's sound part
    QString moviePath;                       // `MovieFileName` of a movie role play
};

}  // namespace movies
