#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "coursedata/pageobjects/pageobject.h"

// What the film object's dialog (`FormMovie`) shows and writes of a film object (type 1).
namespace movies {

// The icons a film object may have, in the order of the dialog's buttons `ButtonMyIcon(0..7)`.
const QStringList& movieIcons();

// The button an icon name presses: the last whose name equals the trimmed name without regard
// to letter case; 0 ("Movie") when none does.
int movieIconIndex(const QString& picID);

// Why a text cannot go into a record field `width` bytes wide: longer than that in
// Windows-1256, or holding a character the code page has not (`what` names it); nothing when
// it fits.
std::optional<QString> fieldTextRefusal(const QString& what, const QString& name, int width);

struct MovieLinkFields {
    QString movieFile;     // `Text`: the movie's file name
    QString subtitleFile;  // `Picmask`: the subtitle file's name
    int icon = 0;          // the pressed icon button
    bool invisible = false;
    bool invisibleErshad = false;  // `InvisibleWhenFiltered`
};

// What the dialog opens with: an object opened with the mark "OLD" shows its names trimmed and
// presses its icon's button; "NEW" starts with empty boxes and icon 0. Both take the two flags.
MovieLinkFields readMovieLinkFields(const coursedata::PageObject& object, bool newObject);

// "Ok": the fields into the object (the icon's name, + "Down" and + "Move", into `PicID`,
// `PicDown` and `PicMove`). A name longer than its field in Windows-1256 bytes (the movie's
// 1020, the subtitle's 25), or holding a character the code page has not, is refused: the
// message says which, and the object is left unchanged (a cut subtitle name would leave a film
// whose subtitles are never found).
std::optional<QString> writeMovieLinkFields(const MovieLinkFields& fields, coursedata::PageObject& object);

}  // namespace movies
