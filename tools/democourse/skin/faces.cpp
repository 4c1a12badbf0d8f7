/*
 * Paints button faces and slider parts as RGB32 images and appends the button faces, named, to a
 * picture list. addButton walks the four states and calls face for each one that has an ending;
 * face takes its palette from colours, paints backdrop, outline and optional top bar, then hands
 * the painter, the padded box and the ink to a Content callback. The Content factories return
 * closures that hold their arguments by value, so one Content serves all states of a button. The
 * slider functions stand apart from this path and take their colours directly.
 */
#include "democourse/skin/faces.h"

#include <QPainter>
#include <QPainterPath>

#include "democourse/style.h"

namespace democourse::skin {
namespace {

// The palette of one tone in one state. The constructor's defaults let most cases give just fill,
// ink and rim; the bar is then zero high and face skips it.
struct Colours {
    Colours(QColor f, QColor i, QColor r, int barHeight = 0, QColor barColour = {})
        : fill(f), ink(i), rim(r), topBar(barHeight), bar(barColour) {}
    QColor fill;
    QColor ink;
    QColor rim;      // invalid: none
    int topBar = 0;  // a coloured bar along the top (tabs), its height
    QColor bar;
};

const QColor kHoverWash(0xF3, 0xF7, 0xFB);
const QColor kDarkRed(0x9E, 0x2B, 0x2B);
const QColor kGreenWash(0xEA, 0xF6, 0xEF);
const QColor kTabFill(0xD9, 0xE2, 0xEC);

Colours colours(Tone tone, State state) {
    using namespace palette;
    // Disable is settled before the switch, so the cases below tell only Move and Down apart and
    // treat what remains as Up. Header and Danger stay rimless here too; the other tones get a rim
    // in the fill's own colour.
    if (state == State::Disable)
        return {Disabled, Slate, tone == Tone::Header || tone == Tone::Danger ? QColor() : Disabled};
    switch (tone) {
        case Tone::Light:
            if (state == State::Move)
                return {kHoverWash, Sky, Sky};
            if (state == State::Down)
                return {MistDark, NavyDark, Navy};
            return {Paper, Navy, Line};
        case Tone::Primary:
            if (state == State::Move)
                return {Sky, Paper, QColor()};
            if (state == State::Down)
                return {NavyDark, Paper, QColor()};
            return {Navy, Paper, QColor()};
        case Tone::Header:
            if (state == State::Move)
                return {Sky, Paper, QColor()};
            if (state == State::Down)
                return {NavyDark, Amber, QColor()};
            return {Navy, Paper, QColor()};
        // Equal to Header at rest and when disabled, so the two look alike in one bar until the
        // pointer reaches this one.
        case Tone::Danger:
            if (state == State::Move)
                return {Red, Paper, QColor()};
            if (state == State::Down)
                return {kDarkRed, Paper, QColor()};
            return {Navy, Paper, QColor()};
        case Tone::Success:
            if (state == State::Move)
                return {kGreenWash, Green, Green};
            if (state == State::Down)
                return {Green, Paper, Green};
            return {Paper, Green, Green};
        case Tone::Tab:
            if (state == State::Move)
                return {kHoverWash, Ink, Line, 2, Amber};
            if (state == State::Down)
                return {Paper, Ink, Line, 3, Navy};
            return {kTabFill, Ink, QColor()};
        case Tone::Chip:
            if (state == State::Move)
                return {kHoverWash, Ink, Sky};
            if (state == State::Down)
                return {Amber, Ink, QColor(0xC9, 0x83, 0x20)};
            return {Paper, Ink, Line};
    }
    // Reached only by a value outside the enumerators; it gives every path a return value.
    return {Paper, Ink, QColor()};
}

// Kept clear on each side of the content: a 36 by 36 face leaves a box of 30 by 30.
constexpr int kFacePadding = 3;

}  // namespace

Content noContent() {
    return [](QPainter&, const QRectF&, const QColor&) {};
}

Content iconContent(Icon icon, double iconSide) {
    return [icon, iconSide](QPainter& p, const QRectF& box, const QColor& ink) {
        // A positive iconSide holds whatever the box measures; otherwise the shorter side decides.
        // A 27 by 27 face has a box of 21 by 21 and so an icon of 21.
        const double side = iconSide > 0 ? iconSide : std::min(box.width(), box.height());
        drawIcon(p, icon, QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), ink);
    };
}

Content captionContent(const QString& text, int pixelSize, bool bold) {
    return [text, pixelSize, bold](QPainter& p, const QRectF& box, const QColor& ink) {
        p.setPen(ink);
        p.setFont(latinFont(pixelSize, bold));
        p.drawText(box, Qt::AlignCenter, text);
    };
}

Content iconCaptionContent(Icon icon, const QString& text, int pixelSize) {
    return [icon, text, pixelSize](QPainter& p, const QRectF& box, const QColor& ink) {
        const QFont font = latinFont(pixelSize, true);
        const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
        // The icon follows the text size but never outgrows the box: 12 pixel text asks for 16.8,
        // which fits the 20 pixel box of a 26 pixel high face.
        const double side = std::min(box.height(), pixelSize * 1.4);
        // Icon, gap of 5 and text are centred as one group. With a side of 16.8 and a text 30 wide
        // the group measures 51.8 and starts 25.9 left of the centre.
        const double left = box.center().x() - (side + 5 + textWidth) / 2;
        drawIcon(p, icon, QRectF(left, box.center().y() - side / 2, side, side), ink);
        p.setPen(ink);
        p.setFont(font);
        p.drawText(QRectF(left + side + 5, box.top(), textWidth + 2, box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
    };
}

QImage sliderTrack(QSize size, const QColor& face, const QColor& groove) {
    // RGB32 carries no alpha, so the image is filled with the colour it will stand on and the
    // smoothed groove edges blend into that.
    QImage image(size, QImage::Format_RGB32);
    image.fill(face);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(groove);
    // A track 12 high gets a groove 4 thick, from y 4 to y 8; half the thickness as corner radius
    // makes its ends round.
    const double thickness = size.height() / 3.0;
    p.drawRoundedRect(QRectF(2, size.height() / 2.0 - thickness / 2, size.width() - 4, thickness),
                      thickness / 2, thickness / 2);
    return image;
}

QImage sliderKnob(QSize size, const QColor& face, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(face);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, size.width() - 2, size.height() - 2));
    return image;
}

QImage face(QSize size, Tone tone, State state, const Content& content, const QColor& backdrop) {
    const Colours c = colours(tone, state);
    QImage image(size, QImage::Format_RGB32);
    image.fill(backdrop);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool square = tone == Tone::Header || tone == Tone::Danger;
    // The half pixel inset centres the 1 pixel rim on pixel centres, so straight edges stay sharp:
    // a face 27 wide has its outline from 0.5 to 26.5.
    const QRectF outline = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A quarter of the height, at most 5: a height of 14 gives 3.5, and 20 or more gives 5.
    const double radius = square ? 0 : std::min(5.0, size.height() / 4.0);
    QPainterPath path;
    if (tone == Tone::Tab) {
        // Rounded at the top only: the tab stands on the strip's line.
        path.moveTo(outline.bottomLeft() + QPointF(0, 1));
        path.lineTo(outline.left(), outline.top() + radius);
        path.quadTo(outline.topLeft(), outline.topLeft() + QPointF(radius, 0));
        path.lineTo(outline.right() - radius, outline.top());
        path.quadTo(outline.topRight(), outline.topRight() + QPointF(0, radius));
        // The path ends one pixel below the outline, at height + 0.5, so the rim's bottom stroke
        // falls outside the image and the tab stays open towards the page.
        path.lineTo(outline.bottomRight() + QPointF(0, 1));
        path.closeSubpath();
    } else {
        path.addRoundedRect(outline, radius, radius);
    }
    p.setPen(c.rim.isValid() ? QPen(c.rim, 1) : Qt::NoPen);
    p.setBrush(c.fill);
    p.drawPath(path);
    if (c.topBar > 0) {
        // The clip makes the bar follow the rounded top corners; it must be lifted again before
        // the content is drawn.
        p.save();
        p.setClipPath(path);
        p.fillRect(QRectF(0, 0, size.width(), c.topBar), c.bar);
        p.restore();
    }
    QRectF box = QRectF(image.rect()).adjusted(kFacePadding, kFacePadding, -kFacePadding, -kFacePadding);
    if (state == State::Down)
        box.translate(1, 1);
    content(p, box, c.ink);
    return image;
}

void addButton(SkinPictures& pictures, const QString& stem, const StateNames& names, QSize size, Tone tone,
               const Content& content, const QColor& backdrop) {
    const std::pair<const QString*, State> states[] = {{&names.up, State::Up},
                                                       {&names.move, State::Move},
                                                       {&names.down, State::Down},
                                                       {&names.disable, State::Disable}};
    for (const auto& [ending, state] : states) {
        // An empty ending skips its state without painting it, so kUpDown yields two pictures, in
        // the order of the table above.
        if (!ending->isEmpty())
            pictures.push_back({stem + *ending, face(size, tone, state, content, backdrop)});
    }
}

}  // namespace democourse::skin
