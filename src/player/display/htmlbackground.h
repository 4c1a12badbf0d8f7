#pragma once
#include <QByteArray>
#include <QString>

// Every HTML page a learner sees gets the course's one background picture ("file.jpg").
namespace player {

// The page's text with the picture put into its body tags: a line that holds "<body" in any
// mix of capitals and small letters has every "<body" written in small letters replaced by
// "<body  background = '" + the picture's path + "' ". Every line ends in CR LF afterwards.
// The page keeps its bytes (code page) as they are; the path is written HTML-escaped, with
// characters beyond ASCII as numeric references, so that it reads the same in any code page.
QByteArray setHtmlBackground(const QByteArray& page, const QString& picturePath);

// Rewrites the file in place. False (the file untouched) when it cannot be read or written.
bool rewriteHtmlBackground(const QString& nativePagePath, const QString& picturePath);

}  // namespace player
