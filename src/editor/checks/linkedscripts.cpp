/*
 * Compares the timings of a page's script lines pair by pair and yields labels to draw and start
 * times to change. The check itself only reads the objects: it works on a private copy of the
 * times, and the caller passes its repairs to the apply step and its labels to the draw step. Both
 * timings share the same loop and differ in the fields read, the link rule and the label texts.
 */
#include "editor/checks/linkedscripts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "coursedata/pageobjects/pageobjectfields.h"

namespace editor {
namespace {

using coursedata::PageObject;

// A line's times as one check reads them, with the texts its labels quote.
struct LineTimes {
    qint32 start = 0;
    qint32 end = 0;
    QString startText;
    QString endText;
};

// The first timing quotes the field texts as the author typed them, trimmed; the second has
// numeric fields, so its texts are made from the numbers.
LineTimes timesOf(const PageObject& o, LinkedScriptTiming timing) {
    if (timing == LinkedScriptTiming::First)
        return {coursedata::scriptLineStartMs(o), coursedata::scriptLineEndMs(o),
                coursedata::trimmedFieldText(o.picDown), coursedata::trimmedFieldText(o.picMove)};
    const qint32 start = coursedata::scriptLineSecondStartMs(o);
    const qint32 end = coursedata::scriptLineSecondEndMs(o);
    return {start, end, QString::number(start), QString::number(end)};
}

}  // namespace

LinkedScriptCheck checkLinkedScripts(const coursedata::PageObjectList& objects, LinkedScriptTiming timing) {
    const bool first = timing == LinkedScriptTiming::First;
    const int count = static_cast<int>(objects.size());
    // Indexed like `objects`, so the pair loop can use one index for both. Entries of other
    // objects stay at zero and are skipped below.
    std::vector<LineTimes> times(objects.size());
    for (int i = 0; i < count; ++i)
        if (coursedata::isScriptLine(objects[i]))
            times[i] = timesOf(objects[i], timing);
    std::vector<bool> flagged(objects.size(), false);  // the line carries a conflict label
    int okCount = 0;
    int conflictCount = 0;
    LinkedScriptCheck check;
    const auto label = [&check, &objects](int index, QString text, QString boxText, QColor colour,
                                          int linesDown) {
        check.labels.push_back({index, std::move(text), std::move(boxText), colour,
                                QPoint(objects[index].left, objects[index].top), linesDown});
    };

    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (!coursedata::isScriptLine(objects[i]) || !coursedata::isScriptLine(objects[j]))
                continue;
            LineTimes& a = times[i];
            LineTimes& b = times[j];
            const bool sameSound =
                coursedata::scriptLineSound(objects[i]) == coursedata::scriptLineSound(objects[j]);
            // The first timing links lines only within one sound. The second accepts different
            // sounds but needs times above zero, otherwise two lines with unset times (0 and 0)
            // would count as linked.
            const bool linkable = first ? sameSound : a.start > 0 && a.end > 0;
            if (a.start == b.start && a.end == b.end && linkable) {
                const QString k = QString::number(++okCount);
                if (first) {
                    label(i, QStringLiteral("Rasmi OK ") + k, QStringLiteral("Rasmi OK ") + k,
                          QColor(255, 0, 0), 0);
                    label(j, QStringLiteral("Rasmi Ok ") + k, QStringLiteral("Rasmi OK ") + k,
                          QColor(255, 0, 0), 0);
                } else {
                    label(i, QStringLiteral("Goftari Ok") + k, QStringLiteral("Goftari OK ") + k,
                          QColor(255, 255, 255), 0);
                    label(j, QStringLiteral("Goftari Ok ") + k, QStringLiteral("Goftari OK ") + k,
                          QColor(255, 255, 255), 0);
                }
            }
            // Both bounds are strict: lines with equal starts do not conflict, nor does one
            // starting exactly at the other's end. After a line running 0 to 5000, a start of 4000
            // conflicts and a start of 5000 does not.
            if (sameSound && b.start > a.start && b.start < a.end) {
                const QString c =
                    QStringLiteral("Conflict ") + QString::number(++conflictCount) + QStringLiteral("  ");
                const int below = first ? 2 : 1;
                // The texts are taken before the repair below, so the label quotes the start that
                // caused the conflict.
                const QString firstText = c + a.endText;
                const QString secondText = c + b.startText;
                // Conflict labels start below the row of the OK labels. A line that already has
                // one gets its next a row lower: 2, then 3 in the first timing. It goes no lower,
                // so a third shares row 3.
                label(i, firstText, firstText, QColor(0, 255, 0), below + (flagged[i] ? 1 : 0));
                label(j, secondText, secondText, QColor(0, 255, 0), below + (flagged[j] ? 1 : 0));
                flagged[i] = flagged[j] = true;
                // With lines at 0-5000, 4000-9000 and 8000-12000 of one sound, the second start
                // becomes 5001 and the third 9001. Had the second ended at 4500, 5001 would lie
                // past its end and no repair would be recorded.
                const qint32 repaired = a.end + 1;
                if (repaired <= b.end) {
                    b.start = repaired;
                    b.startText = QString::number(repaired);
                    check.repairs.push_back({j, repaired});
                }
            }
        }
    }
    return check;
}

void applyLinkedScriptRepairs(coursedata::PageObjectList& objects,
                              const std::vector<LinkedScriptRepair>& repairs, LinkedScriptTiming timing) {
    // One line may appear several times; the entries are applied in order, so the last and latest
    // start stays. The indexes refer to the list that was checked, so objects must not be
    // inserted, removed or reordered in between.
    for (const LinkedScriptRepair& repair : repairs) {
        if (repair.objectIndex < 0 || repair.objectIndex >= static_cast<int>(objects.size()))
            continue;
        PageObject& o = objects[repair.objectIndex];
        if (timing == LinkedScriptTiming::First)
            o.picDown = QString::number(repair.start);
        else
            o.startPosition2 = repair.start;
    }
}

void drawLinkedScriptLabels(QImage& backBuffer, const std::vector<LinkedScriptLabel>& labels,
                            const QFont& font) {
    if (labels.empty() || backBuffer.isNull())
        return;
    QPainter painter(&backBuffer);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // One text line: the height of a line of text ("Goftari") in the font.
    const int lineHeight = metrics.height();
    for (const LinkedScriptLabel& l : labels) {
        // The offset is counted in text rows, so stacked labels keep clear of each other at any
        // font size.
        const QPoint at = l.at + QPoint(0, l.linesDown * lineHeight);
        // The box is measured from `boxText`, which can differ from the drawn text in letter case
        // or a space and so in width.
        painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(l.boxText), lineHeight)), Qt::black);
        painter.setPen(l.colour);
        painter.drawText(QRect(at, QSize(metrics.horizontalAdvance(l.text), lineHeight)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, l.text);
    }
}

}  // namespace editor
