// Lines of text laid out as the course's Persian texts need: each line a paragraph of its own,
// its base direction from its first strong letter.
#include "platform/text/textparagraphs.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

TEST(TextParagraphs, DirectionComesFromTheFirstStrongLetter) {
    struct Row {
        QString line;
        Qt::LayoutDirection direction;
    };
    const Row rows[] = {
        {QStringLiteral("سلام."), Qt::RightToLeft},
        {QStringLiteral("«سلام» Hello"), Qt::RightToLeft},  // quotation marks are not letters
        {QStringLiteral("12 کتاب"), Qt::RightToLeft},       // nor are digits
        {QStringLiteral("Hello سلام."), Qt::LeftToRight},
        {QStringLiteral("... ok"), Qt::LeftToRight},
        {QStringLiteral("."), Qt::LeftToRight},
        {QString(), Qt::LeftToRight},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::paragraphDirection(row.line), row.direction) << row.line.toStdString();
}

class TextParagraphsDrawing : public ::testing::Test {
protected:
    static QImage blank() {
        QImage image(360, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    static void prepare(QPainter& painter) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(Qt::black);
    }
    // What Qt draws for one line with a fixed base direction.
    static QImage withDirection(const QString& line, Qt::LayoutDirection direction) {
        QImage image = blank();
        QPainter painter(&image);
        prepare(painter);
        painter.setLayoutDirection(direction);
        painter.drawText(QPointF(10, 30), line);
        return image;
    }
    static QImage paragraph(const QString& line) {
        QImage image = blank();
        QPainter painter(&image);
        prepare(painter);
        platform::drawParagraph(painter, QPointF(10, 30), line);
        return image;
    }
};

// A Persian sentence ending in a full stop is laid out right to left (the stop at its end, on
// the left), whatever the painter's direction; an English line with a Persian word stays left
// to right.
TEST_F(TextParagraphsDrawing, ALineTakesItsOwnDirection) {
    const QString persian = QStringLiteral("این کتاب «Hello World» است.");
    EXPECT_EQ(paragraph(persian), withDirection(persian, Qt::RightToLeft));
    EXPECT_NE(paragraph(persian), withDirection(persian, Qt::LeftToRight));
    const QString english = QStringLiteral("The word کتاب means book.");
    EXPECT_EQ(paragraph(english), withDirection(english, Qt::LeftToRight));
    EXPECT_NE(paragraph(english), withDirection(english, Qt::RightToLeft));
}

// Lines of one text are paragraphs of their own: the text draws as its lines drawn one under
// the other, each in its own direction, and the block keeps its vertical alignment.
TEST_F(TextParagraphsDrawing, EachLineOfATextIsAParagraphOfItsOwn) {
    const QString first = QStringLiteral("Read the sentence.");
    const QString second = QStringLiteral("جمله را بخوانید.");
    const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap;
    const QRect box(10, 10, 300, 100);

    QImage whole = blank();
    QRect used;
    int lineHeight = 0;
    {
        QPainter painter(&whole);
        prepare(painter);
        lineHeight = painter.fontMetrics().height();
        used = platform::drawParagraphs(painter, box, flags, first + QStringLiteral("\r\n") + second);
    }
    QImage lines = blank();
    {
        QPainter painter(&lines);
        prepare(painter);
        const int height = painter.fontMetrics().height();
        const int top = box.top() + (box.height() - 2 * height) / 2;
        platform::drawParagraphs(painter, QRect(box.left(), top, box.width(), height), flags, first);
        platform::drawParagraphs(painter, QRect(box.left(), top + height, box.width(), height), flags,
                                 second);
    }
    EXPECT_EQ(whole, lines);
    EXPECT_EQ(used.right(), box.right());
    EXPECT_EQ(used.height(), 2 * lineHeight);

    // Drawn as one text in a left-to-right painter, the Persian line would be laid out left to
    // right.
    QImage plain = blank();
    {
        QPainter painter(&plain);
        prepare(painter);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.drawText(box, flags, first + QStringLiteral("\n") + second);
    }
    EXPECT_NE(whole, plain);
}

}  // namespace
