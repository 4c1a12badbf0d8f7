/*
 * Draws each icon from a few strokes and solid shapes in a single ink, laid out on a 24 by 24 grid
 * that is scaled to the caller's box. drawIcon saves the painter, wraps it in a Grid, runs the
 * case of the icon and restores the painter. Grid keeps its drawing mode in the painter's pen and
 * brush: after stroke closed shapes are outlines, after fill they are solid, so the order of calls
 * within a case decides how each shape looks. Cases that use the painter directly still take their
 * coordinates and lengths from Grid.
 */
#include "democourse/skin/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "democourse/style.h"

namespace democourse::skin {
namespace {

// Coordinates on a 24-unit grid, scaled to the box.
class Grid {
public:
    // Takes the shorter side and centres the square: a box of 48 by 30 at the origin gives a side
    // of 30, a scale of 1.25 and an origin of (9, 0). It ends in stroke mode, so a case that sets
    // no mode draws outlines 2 units wide.
    Grid(QPainter& p, const QRectF& box, const QColor& ink) : p_(p), ink_(ink) {
        const double side = std::min(box.width(), box.height());
        scale_ = side / 24.0;
        origin_ = QPointF(box.center().x() - side / 2, box.center().y() - side / 2);
        stroke(2);
    }
    QPointF at(double x, double y) const { return origin_ + QPointF(x * scale_, y * scale_); }
    QRectF rect(double x, double y, double w, double h) const {
        return QRectF(at(x, y), QSizeF(w * scale_, h * scale_));
    }
    // The pen never gets thinner than 1 pixel, which keeps small icons visible: in a box of 9 the
    // scale is 0.375 and a width of 2 would give 0.75. Clearing the brush undoes an earlier fill.
    void stroke(double width) {
        QPen pen(ink_, std::max(1.0, width * scale_));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }
    // Without a pen the shapes end exactly at their coordinates. Lines, arcs and text drawn in
    // this mode would not show, so a case that needs them later must call stroke again.
    void fill() {
        p_.setPen(Qt::NoPen);
        p_.setBrush(ink_);
    }
    void line(double x1, double y1, double x2, double y2) { p_.drawLine(at(x1, y1), at(x2, y2)); }
    // Joins the last point to the first and obeys the current mode, solid or outline.
    void polygon(std::initializer_list<QPointF> points) {
        QPolygonF polygon;
        for (const QPointF& point : points)
            polygon << at(point.x(), point.y());
        p_.drawPolygon(polygon);
    }
    // Stays open and is not filled even if a brush is set, so a closed figure has to repeat its
    // first point, as Book does.
    void polyline(std::initializer_list<QPointF> points) {
        QPolygonF polygon;
        for (const QPointF& point : points)
            polygon << at(point.x(), point.y());
        p_.drawPolyline(polygon);
    }
    // The size is in grid units, cut to whole pixels and held at 6 or more: 14 units in a box of
    // 22 give 12.8, so 12, while 11 units in a box of 12 give 5, raised to 6. It draws with the
    // pen and therefore belongs in stroke mode.
    void text(double x, double y, double w, double h, const QString& text, int pixels, bool bold) {
        p_.setFont(latinFont(std::max(6, static_cast<int>(pixels * scale_)), bold));
        p_.drawText(rect(x, y, w, h), Qt::AlignCenter, text);
    }
    QPainter& painter() { return p_; }
    double scale() const { return scale_; }

private:
    QPainter& p_;
    QColor ink_;
    double scale_ = 1;
    QPointF origin_;
};

// QPainterPath knows nothing of the grid, so points pass through at and rect, and the corner
// radius, a bare length, is multiplied by the scale. It draws in the mode it finds; its three
// callers use it first, while the constructor's stroke is still set.
void bubble(Grid& g) {
    QPainterPath path;
    path.addRoundedRect(g.rect(3, 4, 18, 13), 3 * g.scale(), 3 * g.scale());
    QPolygonF tail;
    tail << g.at(7, 16.5) << g.at(7, 21) << g.at(12, 16.5);
    path.addPolygon(tail);
    g.painter().drawPath(path.simplified());
}

}  // namespace

void drawIcon(QPainter& p, Icon icon, const QRectF& box, const QColor& ink) {
    // Everything changed below, font and render hints included, is undone by the restore at the
    // end, so callers can go on with their own settings. An icon value without a case draws
    // nothing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    Grid g(p, box, ink);
    switch (icon) {
        case Icon::Close:
            g.line(7, 7, 17, 17);
            g.line(17, 7, 7, 17);
            break;
        case Icon::Minimize: g.line(7, 16, 17, 16); break;
        case Icon::Book:
            g.polyline({{12, 7},
                        {8, 5},
                        {3, 5},
                        {3, 18},
                        {8, 18},
                        {12, 20},
                        {16, 18},
                        {21, 18},
                        {21, 5},
                        {16, 5},
                        {12, 7}});
            g.line(12, 7, 12, 20);
            break;
        case Icon::Play:
            g.fill();
            g.polygon({{8, 5}, {19, 12}, {8, 19}});
            break;
        case Icon::Pause:
            g.fill();
            p.drawRect(g.rect(7, 6, 3.5, 12));
            p.drawRect(g.rect(13.5, 6, 3.5, 12));
            break;
        case Icon::Stop:
            g.fill();
            p.drawRoundedRect(g.rect(7, 7, 10, 10), g.scale(), g.scale());
            break;
        case Icon::ChevronLeft:
            g.stroke(2.5);
            g.polyline({{15, 5}, {8, 12}, {15, 19}});
            break;
        case Icon::ChevronRight:
            g.stroke(2.5);
            g.polyline({{9, 5}, {16, 12}, {9, 19}});
            break;
        case Icon::ArrowUp:
            g.fill();
            g.polygon({{12, 7}, {18, 16}, {6, 16}});
            break;
        case Icon::ArrowDown:
            g.fill();
            g.polygon({{6, 8}, {18, 8}, {12, 17}});
            break;
        case Icon::ArrowLeft:
            g.fill();
            g.polygon({{7, 12}, {16, 6}, {16, 18}});
            break;
        case Icon::ArrowRight:
            g.fill();
            g.polygon({{8, 6}, {17, 12}, {8, 18}});
            break;
        case Icon::Text: g.text(2, 1, 20, 22, QStringLiteral("T"), 19, true); break;
        case Icon::Memo:
            p.drawRoundedRect(g.rect(5, 3, 14, 18), 2 * g.scale(), 2 * g.scale());
            g.line(8, 8, 16, 8);
            g.line(8, 12, 16, 12);
            g.line(8, 16, 13, 16);
            break;
        case Icon::Check:
            g.stroke(2.5);
            g.polyline({{5, 12.5}, {10, 17.5}, {19, 7}});
            break;
        case Icon::Marker:
            // The body is an outline, so it comes before fill; the solid tip then shares the edge
            // from (5, 13) to (11, 19) with it.
            g.polygon({{14, 4}, {20, 10}, {11, 19}, {5, 13}});
            g.fill();
            g.polygon({{5, 13}, {11, 19}, {8, 21}, {3, 21}, {3, 16}});
            break;
        case Icon::Rectangle: p.drawRect(g.rect(4, 6, 16, 12)); break;
        case Icon::Line:
            g.stroke(2.5);
            g.line(5, 19, 19, 5);
            break;
        case Icon::Mic:
            p.drawRoundedRect(g.rect(9, 3, 6, 11), 3 * g.scale(), 3 * g.scale());
            g.polyline({{6, 11}, {6, 12}, {8, 16}, {12, 17}, {16, 16}, {18, 12}, {18, 11}});
            g.line(12, 17, 12, 21);
            g.line(9, 21, 15, 21);
            break;
        case Icon::Pointer:
            g.fill();
            g.polygon({{7, 3}, {18, 14}, {13, 14.5}, {16, 20.5}, {13.5, 21.5}, {10.5, 15.5}, {7, 19}});
            break;
        case Icon::Print:
            p.drawRect(g.rect(7, 3, 10, 5));
            p.drawRoundedRect(g.rect(3, 8, 18, 9), g.scale(), g.scale());
            // The solid sheet comes last so that it covers the part of the body's lower edge that
            // it crosses.
            g.fill();
            p.drawRect(g.rect(7, 14, 10, 7));
            break;
        case Icon::Units:
            g.fill();
            // A step of 9 is a square of 7 and a gap of 2: the squares run from 4 to 11 and from
            // 13 to 20, which centres the block on the grid.
            for (int row = 0; row < 2; ++row)
                for (int column = 0; column < 2; ++column)
                    p.drawRoundedRect(g.rect(4 + column * 9, 4 + row * 9, 7, 7), g.scale(), g.scale());
            break;
        case Icon::Info:
            p.drawEllipse(g.rect(3, 3, 18, 18));
            g.line(12, 11, 12, 17);
            g.fill();
            p.drawEllipse(g.rect(10.8, 6.3, 2.4, 2.4));
            break;
        case Icon::Help:
            p.drawEllipse(g.rect(3, 3, 18, 18));
            g.text(3, 3, 18, 18, QStringLiteral("?"), 14, true);
            break;
        case Icon::Globe:
            p.drawEllipse(g.rect(3, 3, 18, 18));
            p.drawEllipse(g.rect(8, 3, 8, 18));
            g.line(3, 12, 21, 12);
            break;
        case Icon::Power:
            // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock.
            // From 120 over 300 degrees the arc ends at 60, leaving a gap of 60 degrees at the top
            // for the upright line.
            p.drawArc(g.rect(4, 5, 16, 16), 120 * 16, 300 * 16);
            g.line(12, 3, 12, 12);
            break;
        case Icon::User:
            p.drawEllipse(g.rect(8, 3, 8, 8));
            g.polyline({{4, 21}, {5, 16}, {9, 13.5}, {15, 13.5}, {19, 16}, {20, 21}});
            break;
        case Icon::Speaker:
            g.fill();
            g.polygon({{3, 9}, {7, 9}, {12, 4.5}, {12, 19.5}, {7, 15}, {3, 15}});
            // The arcs need the pen that fill took away. Both run from -60 to +60 degrees, so they
            // open towards the loudspeaker.
            g.stroke(2);
            p.drawArc(g.rect(9, 8, 7, 8), -60 * 16, 120 * 16);
            p.drawArc(g.rect(9, 4.5, 11, 15), -60 * 16, 120 * 16);
            break;
        case Icon::Bubble:
            bubble(g);
            g.line(8, 9, 16, 9);
            g.line(8, 12.5, 14, 12.5);
            break;
        case Icon::HelpOff:
            bubble(g);
            g.line(4, 21, 20, 3);
            break;
        case Icon::HelpOn:
            bubble(g);
            // The text box equals the bubble's body without its tail, which centres the mark in
            // the body.
            g.text(3, 4, 18, 13, QStringLiteral("?"), 11, true);
            break;
        case Icon::Cross:
            g.stroke(3);
            g.line(6, 6, 18, 18);
            g.line(18, 6, 6, 18);
            break;
        case Icon::Send:
            g.polygon({{3, 11}, {21, 4}, {15, 20}, {11, 14}});
            g.line(11, 14, 21, 4);
            break;
        case Icon::Chart:
            g.fill();
            p.drawRect(g.rect(4, 13, 4, 7));
            p.drawRect(g.rect(10, 8, 4, 12));
            p.drawRect(g.rect(16, 4, 4, 16));
            break;
        case Icon::Eraser:
            g.polygon({{13, 4}, {21, 12}, {13, 20}, {5, 12}});
            // The solid part starts at the midpoints of two sides of the diamond, (9, 8) and (17,
            // 16), and so covers its lower left half.
            g.fill();
            g.polygon({{5, 12}, {9, 8}, {17, 16}, {13, 20}});
            break;
        case Icon::Gear:
            p.drawEllipse(g.rect(7.5, 7.5, 9, 9));
            g.stroke(3);
            // Eight teeth 45 degrees apart run from radius 6.5 to 9. The round caps of the 3 unit
            // pen add 1.5 at each end, so they begin at 5 and overlap the ring, whose line reaches
            // 5.5.
            for (int tooth = 0; tooth < 8; ++tooth) {
                const double angle = tooth * M_PI / 4;
                g.line(12 + 6.5 * std::cos(angle), 12 + 6.5 * std::sin(angle), 12 + 9 * std::cos(angle),
                       12 + 9 * std::sin(angle));
            }
            break;
        case Icon::Calendar:
            p.drawRoundedRect(g.rect(3.5, 5, 17, 15), 2 * g.scale(), 2 * g.scale());
            g.line(3.5, 9.5, 20.5, 9.5);
            g.line(8, 3, 8, 6.5);
            g.line(16, 3, 16, 6.5);
            g.fill();
            // With a step of 4 the last mark ends at 17 across and 18.5 down, inside the frame
            // that ends at 20.5 and 20.
            for (int row = 0; row < 2; ++row)
                for (int column = 0; column < 3; ++column)
                    p.drawRect(g.rect(6.5 + column * 4, 12 + row * 4, 2.5, 2.5));
            break;
        case Icon::Home:
            g.polyline({{3, 12}, {12, 4}, {21, 12}});
            g.polyline({{6, 10}, {6, 20}, {18, 20}, {18, 10}});
            p.drawRect(g.rect(10, 14, 4, 6));
            break;
        case Icon::Rewind:
            g.fill();
            g.polygon({{11, 6}, {11, 18}, {3, 12}});
            g.polygon({{20, 6}, {20, 18}, {12, 12}});
            break;
        // Rewind mirrored about the middle of the grid: x becomes 24 - x, so 3 turns into 21 and
        // 20 into 4.
        case Icon::FastForward:
            g.fill();
            g.polygon({{4, 6}, {12, 12}, {4, 18}});
            g.polygon({{13, 6}, {21, 12}, {13, 18}});
            break;
    }
    p.restore();
}

}  // namespace democourse::skin
