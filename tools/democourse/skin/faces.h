#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "democourse/skin/icons.h"

// Flat button faces in four states and the named picture list of a resource library.
namespace democourse::skin {

enum class State { Up, Move, Down, Disable };

// The colour family of a face.
enum class Tone {
    Light,    // white face, navy ink, on a light panel
    Primary,  // navy face, white ink
    Header,   // a button of a navy header bar: no rim
    Danger,   // a header button that turns red (exit)
    Success,  // green ink and rim, green face when down (check answers)
    Tab,      // a lesson-part tab: the selected one white, joined to the page
    Chip,     // a page number: white, amber when selected
};

// What is drawn on a face: `content` is the face less its padding, `ink` the state's colour.
using Content = std::function<void(QPainter& painter, const QRectF& content, const QColor& ink)>;

Content noContent();
Content iconContent(Icon icon, double iconSide = 0);  // 0: the height of the content box
Content captionContent(const QString& text, int pixelSize, bool bold = true);
Content iconCaptionContent(Icon icon, const QString& text, int pixelSize);

// A face of `size`. `backdrop` shows in the corners the rounding leaves.
QImage face(QSize size, Tone tone, State state, const Content& content, const QColor& backdrop);

// A slider's pictures on a `face` colour: its track, a rounded groove a third of its height,
// and its round thumb.
QImage sliderTrack(QSize size, const QColor& face, const QColor& groove);
QImage sliderKnob(QSize size, const QColor& face, const QColor& colour);

struct SkinPicture {
    QString name;
    QImage image;
};
using SkinPictures = std::vector<SkinPicture>;

// The endings of a button's picture names; an empty ending makes no picture. The library
// matches names without regard to case, so these serve whatever case a window's table writes.
struct StateNames {
    QString up, move, down, disable;
};
inline const StateNames kUpMoveDown{
    QStringLiteral("_Up"), QStringLiteral("_Move"), QStringLiteral("_Down"), {}};
inline const StateNames kUpDown{QStringLiteral("_Up"), {}, QStringLiteral("_Down"), {}};
inline const StateNames kAllStates{QStringLiteral("_Up"), QStringLiteral("_Move"), QStringLiteral("_Down"),
                                   QStringLiteral("_Disable")};

// A picture scroll bar's six pictures (track, arrows up and down, thumb) under its names.
struct BarNames {
    QString track, prevUp, prevDown, nextUp, nextDown, thumb;
};
void addScrollBar(SkinPictures& pictures, const BarNames& names, QSize size, bool vertical);

void addButton(SkinPictures& pictures, const QString& stem, const StateNames& names, QSize size, Tone tone,
               const Content& content, const QColor& backdrop);

}  // namespace democourse::skin
