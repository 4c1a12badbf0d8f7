/*
 * Gives the charts their fixed captions, colours and font through functions without state. Names
 * and colours are matched by index: series 1 is "Wrong Answers" or "Not Listened", and red in both
 * cases, so a reordered list has to be reordered in both functions.
 */
#include "learners/progress/chartlook.h"

namespace learners {

QStringList seriesNames(ChartKind kind) {
    switch (kind) {
        case ChartKind::Answers:
            return {QStringLiteral("Correct Answers"), QStringLiteral("Wrong Answers"),
                    QStringLiteral("Not Answered")};
        case ChartKind::Listening: return {QStringLiteral("Listened"), QStringLiteral("Not Listened")};
        case ChartKind::Progress: break;
    }
    return {};
}

QColor seriesColour(int series) {
    switch (series) {
        case 0: return QColor(0, 255, 0);
        case 1: return QColor(255, 0, 0);
        // Index 2 lands here, and so would any further series.
        default: return QColor(255, 255, 0);
    }
}

QColor chartBackdrop() {
    return QColor(32, 69, 110);
}

QColor chartGridLine() {
    return QColor(80, 110, 150);
}

QColor progressAreaColour() {
    return QColor(46, 110, 170);
}

QColor progressAreaColourInDepth() {
    return QColor(70, 150, 230);
}

QFont dataLabelFont() {
    QFont font;
    font.setPointSize(20);
    font.setBold(true);
    return font;
}

}  // namespace learners
