#pragma once
#include <QImage>
#include <QString>
#include <optional>

#include "platform/files/winpath.h"

namespace core {
class PathManager;
}

// The files that page objects name in their texts: message pictures, films and Flash films,
// learner recordings.
namespace player {

// Film and picture names taken from an object's text must be bare names, so that a page file
// cannot make the player open a file outside the course's folders.
using platform::isPlainFileName;

// The message picture that a Message object's trimmed text names: in design mode the course
// file itself; outside design mode the entry of that name less its last four characters,
// taken out of the book's picture archive into the temp file "Temp134~2.tmp" and deleted after
// loading. A null picture when it cannot be had or the name is no bare name.
QImage loadMessagePicture(const core::PathManager& paths, const QString& trimmedName);

// The film of a Movie object (course data, movies of the book): its path text; nothing when the
// name is no bare name. In edition 1 every "\I" becomes "\D".
std::optional<QString> moviePath(const core::PathManager& paths, const QString& trimmedName);

// The unit's film of the movie game ("Movie Game"): the book code with every "D" turned into
// "F", the unit code and ".wmv", as course data in the book's movies. Nothing in the unit page
// "UAA", which has no game, or when the name would be no bare name.
std::optional<QString> movieGamePath(const core::PathManager& paths, const QString& bookCode,
                                     const QString& unitCode);

// The Flash film of a link in design mode; nothing when the name is no bare name.
std::optional<QString> flashPath(const core::PathManager& paths, const QString& trimmedName);

}  // namespace player
