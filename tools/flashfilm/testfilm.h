#pragma once
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

// The project's own Flash test films: small SWF 6 files written byte by byte, so that the
// Flash viewer can be tried without any film from elsewhere. A film shows one filled
// rectangle on a plain background and, after a few frames, sends the Flash command it was
// made with (an FSCommand, which reaches the player's host), then starts over.
namespace flashfilm {

// The film's stage in pixels, the rectangle on it and their colours: distinctive enough that
// a test finds the rectangle in a picture of the viewer.
inline constexpr int StageWidth = 550;
inline constexpr int StageHeight = 400;
inline constexpr QRect ShapeRect{50, 50, 450, 300};
inline constexpr QColor StageColour{255, 255, 224};
inline constexpr QColor ShapeColour{200, 30, 160};

// Frames per second, and the frame whose actions send the command (counted from 1; the film
// has this many frames).
inline constexpr int FrameRate = 12;
inline constexpr int CommandFrame = 36;

// An address the film asks its player to open (ActionGetURL, as `getURL(address, target)`
// does): a page for a browser window ("_blank", "_self", ""), a film to load into a level
// ("_level1"), or with "FSCommand:" before it a command for the player's host.
struct GetUrl {
    QString address;
    QString target;
};

// The SWF file of a film that asks for `actions`, in their order, in its frame `CommandFrame`.
// Texts are written as Latin-1 and must not hold a NUL.
QByteArray testFilm(const QList<GetUrl>& actions);

// A film that sends `command` (as `fscommand(command, "")` does) in its frame `CommandFrame`.
QByteArray testFilm(const QString& command);

}  // namespace flashfilm
