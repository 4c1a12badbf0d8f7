#pragma once
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <variant>

// The project's own Flash test films: small SWF 8 files written byte by byte, so that the
// Flash viewer can be tried without any film from elsewhere. A film shows one filled
// rectangle on a plain background and runs the ActionScript it was made with in the frames it
// was given (by default a Flash command, an FSCommand, which reaches the player's host), then
// starts over.
namespace flashfilm {

// The film's stage in pixels, the rectangle on it and their colours: distinctive enough that
// a test finds the rectangle in a picture of the viewer.
inline constexpr int StageWidth = 550;
inline constexpr int StageHeight = 400;
inline constexpr QRect ShapeRect{50, 50, 450, 300};
inline constexpr QColor StageColour{255, 255, 224};
inline constexpr QColor ShapeColour{200, 30, 160};

// Frames per second, and the frame whose actions send the command (counted from 1; the film
// has at least this many frames).
inline constexpr int FrameRate = 12;
inline constexpr int CommandFrame = 36;

// What a frame of a film asks of its player, each as the ActionScript 1 beside it does.
//
// An address to open (`getURL(address, target)`): a page for a browser window ("_blank",
// "_self", ""), a film to load into a level ("_level1"), a script ("javascript:..."), or with
// "FSCommand:" before it a command for the player's host.
struct GetUrl {
    QString address;
    QString target;
};
// The film's variables sent to a page as a form (`getURL(address, target, "POST")`).
struct SendForm {
    QString address;
    QString target;
};
// Variables read from an address into the film (`loadVariables(address, "_root")`).
struct LoadVariables {
    QString address;
};
// A film loaded from an address in place of a level or clip (`loadMovie(address, target)`).
struct LoadMovie {
    QString address;
    QString target;
};
// A socket to a host (`new XMLSocket().connect(host, port)`).
struct ConnectXmlSocket {
    QString host;
    int port = 0;
};
// A function of the page that holds the player, with text arguments
// (`flash.external.ExternalInterface.call(function, arguments...)`); the player takes the
// function's name as a script expression, so a whole function's source runs as well.
struct CallExternal {
    QString function;
    QStringList arguments;
};
using Action = std::variant<GetUrl, SendForm, LoadVariables, LoadMovie, ConnectXmlSocket, CallExternal>;

// The actions a film runs, in their order, in one of its frames (counted from 1).
struct FrameScript {
    int frame = CommandFrame;
    QList<Action> actions;
};

// The SWF file of a film that runs `script`; it has CommandFrame frames, or as many as its
// last scripted frame needs. Texts are written as Latin-1 and must not hold a NUL.
QByteArray scriptedFilm(const QList<FrameScript>& script);

// A film that asks for `actions`, in their order, in its frame `CommandFrame`.
QByteArray testFilm(const QList<GetUrl>& actions);

// A film that sends `command` (as `fscommand(command, "")` does) in its frame `CommandFrame`.
QByteArray testFilm(const QString& command);

// A film of one frame whose rectangle is a button: releasing the mouse button over it sends
// `command`, nothing else of the film sends anything.
QByteArray buttonFilm(const QString& command);

}  // namespace flashfilm
