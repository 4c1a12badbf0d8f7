/*
 * Numbers a page's unlocked text boxes in reading order and paints the numbers into an image of
 * the page. The order is a list of indexes into the caller's objects, so the objects themselves
 * stay where they are: boxes are filtered, sorted by top, then reordered by left among equal tops.
 * The painting walks that list and copies at most one small label per box.
 */
#include "player/display/textboxtabindex.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace player {
namespace {

using coursedata::PageObject;

// The exchange procedure of the original numbering: for each position p and each later q, the
// entries swap when `before(q, p)`. Entries with equal keys end in the order it gives.
template <typename Before>
void exchangeSort(std::vector<int>& order, Before before) {
    // Tops 30, 10, 20 become 10, 30, 20 after the first p and 10, 20, 30 after the second.
    for (size_t p = 0; p < order.size(); ++p) {
        for (size_t q = p + 1; q < order.size(); ++q) {
            if (before(order[q], order[p]))
                std::swap(order[p], order[q]);
        }
    }
}

}  // namespace

std::vector<int> textBoxReadingOrder(const std::vector<PageObject>& objects, bool rightToLeft) {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const PageObject& o = objects[static_cast<size_t>(i)];
        if (o.isType(coursedata::PageObjectType::TextBox) && !o.lock)
            order.push_back(i);
    }
    const auto at = [&objects](int i) -> const PageObject& { return objects[static_cast<size_t>(i)]; };
    exchangeSort(order, [&at](int q, int p) { return at(q).top < at(p).top; });
    // Needs the sort by top first, which puts equal tops side by side; refusing to swap different
    // tops keeps that order. Lefts 50 and 10 on one top become 10, 50, or stay 50, 10 with
    // rightToLeft.
    exchangeSort(order, [&at, rightToLeft](int q, int p) {
        if (at(q).top != at(p).top)
            return false;
        return rightToLeft ? at(p).left < at(q).left : at(q).left < at(p).left;
    });
    return order;
}

void showTextBoxTabIndex(QImage& backBuffer, const std::vector<PageObject>& objects, bool rightToLeft) {
    const std::vector<int> order = textBoxReadingOrder(objects, rightToLeft);
    QPainter painter(&backBuffer);
    for (size_t n = 0; n < order.size(); ++n) {
        const PageObject& box = objects[static_cast<size_t>(order[n])];
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(14);
        font.setBold(box.font.fontBold);
        const QString number = QString::number(n + 1);
        const QFontMetrics metrics(font);
        const QSize textSize(metrics.horizontalAdvance(number), metrics.height());
        QImage label(textSize, QImage::Format_RGB32);
        label.fill(Qt::black);
        {
            QPainter text(&label);
            text.setFont(font);
            text.setPen(Qt::white);
            text.drawText(QPoint(0, metrics.ascent()), number);
        }
        // The absolute value accepts boxes whose edges are swapped; a box without width or height
        // gets no label, though it still uses up its number.
        const int width = std::min(textSize.width(), std::abs(box.right - box.left));
        const int height = std::min(textSize.height(), std::abs(box.bottom - box.top));
        if (width > 0 && height > 0)
            painter.drawImage(QPoint(box.right, box.top), label, QRect(0, 0, width, height));
    }
}

}  // namespace player
