#pragma once
#include <QColor>
#include <QRectF>

class QPainter;

// The line icons of the demo skin, drawn into a box in one colour.
namespace democourse::skin {

enum class Icon {
    Close,
    Minimize,
    Book,
    Play,
    Pause,
    Stop,
    ChevronLeft,
    ChevronRight,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    Text,
    Memo,
    Check,
    Marker,
    Rectangle,
    Line,
    Mic,
    Pointer,
    Print,
    Units,
    Info,
    Help,
    Globe,
    Power,
    User,
    Speaker,
    Bubble,
    HelpOff,
    HelpOn,
    Cross,
    Send,
    Chart,
    Eraser,
    Gear,
    Home,
    Rewind,
    FastForward,
    Calendar,
};

void drawIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& ink);

}  // namespace democourse::skin
