/*
 * Writes a page's elements as an HTML document and paints the tile that lies behind such pages.
 * renderHtmlPage goes through the elements in page order, has each turned into one block, and
 * wraps the joined blocks in the document's frame. The blocks carry their colours and sizes as
 * inline styles taken from the shared palette, so no style sheet is needed.
 */
#include "democourse/htmlpage.h"

#include <QPainter>

#include "democourse/style.h"

namespace democourse {
namespace {

QString colour(const QColor& c) {
    return c.name(QColor::HexRgb);
}

QString htmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Blocks keep the picture pages' margin from the page's edges.
const QString kMargins = QStringLiteral("margin-left:22px; margin-right:22px; margin-top:10px");

// The heading band: the book and unit over the page's title, as on the picture pages.
QString heading(const Book& book, const Unit& unit, const QString& title) {
    // All values go in with one arg call: "%2" is filled in both its places, and a percent sign in
    // a title or caption stays as written.
    return QStringLiteral(
               "<table width=\"100%\" cellpadding=\"12\" cellspacing=\"0\" bgcolor=\"%1\">"
               "<tr><td><span style=\"color:%2; font-size:10pt; font-weight:bold\">%3</span><br>"
               "<span style=\"color:%4; font-size:18pt; font-weight:bold\">%5</span></td>"
               "<td align=\"right\" dir=\"rtl\" style=\"color:%2; font-family:'Noto Naskh Arabic'; "
               "font-size:12pt\">%6</td></tr></table>")
        .arg(colour(palette::Navy), colour(palette::MistDark),
             htmlEscaped(book.title + QStringLiteral("  ·  ") + unit.caption), colour(palette::Paper),
             htmlEscaped(title), htmlEscaped(unit.persian));
}

// Gives the block for one element; a kind without an HTML form gives an empty string, which adds
// just a line break to the body.
QString element(const Book& book, const Unit& unit, const Element& e) {
    switch (e.kind) {
        case ElementKind::Title: return heading(book, unit, e.text);
        case ElementKind::Persian:
            return QStringLiteral(
                       "<p dir=\"rtl\" align=\"right\" style=\"%1; color:%2; font-family:'Noto "
                       "Naskh Arabic'; font-size:14pt\">%3</p>")
                .arg(kMargins, colour(palette::Teal), htmlEscaped(e.text));
        case ElementKind::Text:
            return QStringLiteral("<p style=\"%1; color:%2; font-size:12pt\">%3</p>")
                .arg(kMargins, colour(palette::Ink), htmlEscaped(e.text));
        case ElementKind::Link:
            // The suffix is added here, so the target must come without it: B1 becomes the address
            // B1_GO.
            return QStringLiteral(
                       "<p style=\"%1; font-size:12pt; font-weight:bold\"><span style=\"color:%2\">"
                       "&#9656;</span> <a href=\"%3_GO\" style=\"color:%4\">%5</a></p>")
                .arg(kMargins, colour(palette::Amber), e.target, colour(palette::Sky), htmlEscaped(e.text));
        default: return {};  // the book check keeps every other element off HTML pages
    }
}

}  // namespace

// The bytes are UTF-8 because the meta tag says so; the two must change together.
QByteArray renderHtmlPage(const Book& book, const Unit& unit, const Page& page) {
    QString body;
    for (const Element& e : page.elements)
        body += element(book, unit, e) + u'\n';
    const QString title = book.pageCode(unit, page);
    return QStringLiteral(
               "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
               "<title>%1</title>\n</head>\n<body style=\"font-family:'Noto Sans'; "
               "font-weight:normal\">\n%2</body>\n</html>\n")
        .arg(title, body)
        .toUtf8();
}

QImage htmlBackground() {
    QImage tile(64, 64, QImage::Format_RGB32);
    tile.fill(palette::Paper);
    QPainter p(&tile);
    // A faint grain of dots, so the page reads as paper and not as an empty window.
    p.setPen(QColor(0xF1, 0xF4, 0xF8));
    // Rows lie at y = 4, 20, 36 and 52. Even rows start at x = 4 and odd ones at 12, half a step
    // aside. The pattern repeats every 32 rows and 16 columns, both of which divide 64, so no seam
    // shows between tiles.
    for (int y = 4; y < tile.height(); y += 16)
        for (int x = (y / 16) % 2 == 0 ? 4 : 12; x < tile.width(); x += 16)
            p.drawPoint(x, y);
    return tile;
}

}  // namespace democourse
