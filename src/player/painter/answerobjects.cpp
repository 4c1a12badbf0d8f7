#include <cstdlib>

#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "player/painter/paintsteps.h"

namespace player::painting {
namespace {

using coursedata::PageObject;
using coursedata::PageObjectFileKind;

constexpr int AnswerLabelPoints = 10;
constexpr qint16 CircleCheckBox = 1;  // Associate of a round check box
const QChar WingdingsTick(0xFC);

// Personaj ID: 0 left, 1 right, 2 centre; any other code leaves the text at the left.
int alignedX(qint16 code, int boxWidth, int textWidth) {
    switch (code) {
        case 1: return boxWidth - textWidth;
        case 2: return (boxWidth - textWidth) / 2;
        default: return 0;
    }
}

Qt::Alignment wrappedAlignment(qint16 code) {
    switch (code) {
        case 1: return Qt::AlignRight;
        case 2: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// One text of an answer box: word-wrapped and aligned into the box when the box is
// multi-line, else its trimmed text on one line, placed by the alignment code. `beginning`
// colours its first letters.
void drawAnswerText(QPainter& painter, const QRect& box, const PageObject& object, const PaintFont& font,
                    const QString& text, const QColor& colour, const ColouredBeginning& beginning = {}) {
    if (object.solid != 0) {
        drawWrappedText(painter, box, font.shown(text), font.font, colour,
                        wrappedAlignment(coursedata::answerAlignmentOrIndent(object)), beginning);
        return;
    }
    const QString shown = font.shown(coursedata::trimmedFieldText(text));
    const int x = alignedX(coursedata::answerAlignmentOrIndent(object), box.width(),
                           textSize(shown, font.font).width());
    printText(painter, box.topLeft(), x, shown, font.font, colour, beginning);
}

// How many first letters of the answer the overlay covers: all of the overlay when the answer
// (as its line shows it) begins with it, which is what answer checking hands in.
qsizetype overlaidBeginning(const PageObject& object, const PaintFont& font, const QString& text,
                            const QString& overlayText) {
    const auto asShown = [&](const QString& t) {
        return font.shown(object.solid != 0 ? t : coursedata::trimmedFieldText(t));
    };
    const QString overlay = asShown(overlayText);
    return !overlay.isEmpty() && asShown(text).startsWith(overlay) ? overlay.size() : 0;
}

// The box composed on its back colour: the text in its colour, with the overlay in green. The
// agreeing beginning of a wrong answer colours the answer's own first letters, so the answer
// reads as one text whatever its alignment or script; any other overlay is written over it.
void composeTextBox(QPainter& painter, const QRect& box, const PageObject& object, const QString& text,
                    const QString& overlayText) {
    if (box.isEmpty())
        return;
    const PaintFont font = recordFont(object.font);
    painter.save();
    painter.setClipRect(box);
    painter.fillRect(box, vbColor(object.backColor, Qt::white));
    const qsizetype beginning = overlaidBeginning(object, font, text, overlayText);
    drawAnswerText(painter, box, object, font, text, vbColor(object.color), {beginning, vbColor(VbGreen)});
    if (beginning == 0 && !overlayText.isEmpty())
        drawAnswerText(painter, box, object, font, overlayText, vbColor(VbGreen));
    painter.restore();
}

// What the author's box shows: the answer before the first "//".
QString authoredAnswer(const PageObject& object) {
    const QString text = coursedata::fieldText(object.text);
    const qsizetype separator = text.indexOf(QStringLiteral("//"));
    return separator >= 0 ? text.left(separator) : text;
}

void drawBlackBox(QPainter& painter, qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(makePen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    drawVbBox(painter, x1, y1, x2, y2);
}

void drawNameLabel(QPainter& painter, const PageObject& object) {
    const QString name = coursedata::trimmedFieldText(object.picID);
    if (!name.isEmpty())
        drawInfoLabel(painter, QPoint(object.right, object.top), name, AnswerLabelPoints, object.font.fontBold);
}

}  // namespace

void drawTextBox(const PageObject& object, const Canvas& canvas, const QString& overlayText) {
    const PaintContext& context = canvas.context;
    CanvasPainter painter(canvas);
    if (object.fileType == static_cast<quint8>(PageObjectFileKind::LearnerAnswers)) {
        drawBlackBox(painter, object.left - 1, object.top - 1, object.right, object.bottom);
        const QRect box(object.left, object.top, object.right - object.left, object.bottom - object.top);
        composeTextBox(painter, box, object, coursedata::fieldText(object.text), overlayText);
        return;
    }
    // Learners see their own answer record instead of the author's.
    if (!context.designMode)
        return;
    const QRect box(object.left, object.top, std::abs(object.right - object.left),
                    std::abs(object.bottom - object.top));
    composeTextBox(painter, box, object, authoredAnswer(object), {});
    drawBlackBox(painter, object.left, object.top, object.right, object.bottom);
    if (context.checkInfo)
        drawNameLabel(painter, object);
}

void drawCheckBox(const PageObject& object, const Canvas& canvas) {
    const PaintContext& context = canvas.context;
    const QRect box(object.left, object.top, object.right - object.left, object.bottom - object.top);
    // The tick is the Wingdings tick at the box width taken as points, bold.
    const PaintFont font = makeFont(QStringLiteral("Wingdings"), std::abs(box.width()), true);
    const bool redOnYellow = context.edition.checkBoxesRedOnYellow;
    const QColor fore = redOnYellow ? vbColor(VbRed) : vbColor(object.color);
    const QColor back = redOnYellow ? vbColor(VbYellow) : vbColor(object.backColor, Qt::white);
    // Only the part of the box on the page is composed, the tick placed as in the whole box.
    QImage scratch;
    const QRect visible = visibleScratchRect(canvas, box);
    if (!visible.isEmpty()) {
        scratch = scratchPicture(visible.size(), back);
        if (object.solid != 0) {
            QPainter scratchPainter(&scratch);
            printText(scratchPainter, box.topLeft() - visible.topLeft(), 0, font.shown(QString(WingdingsTick)),
                      font.font, fore);
        }
    }
    CanvasPainter painter(canvas);
    if (context.edition.roundCheckBoxes && coursedata::checkBoxType(object) == CircleCheckBox) {
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        if (!scratch.isNull())
            painter.drawImage(visible.topLeft(), scratch);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(makePen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        drawVbCircle(painter, (object.left + object.right) / 2, (object.top + object.bottom) / 2,
                     std::abs(object.bottom - object.top) / 2);
    } else {
        if (!scratch.isNull())
            painter.drawImage(visible.topLeft(), scratch);
        drawBlackBox(painter, object.left, object.top, object.right, object.bottom);
    }
    if (context.designMode && context.checkInfo && context.checkAnswersDown)
        drawNameLabel(painter, object);
}

}  // namespace player::painting
