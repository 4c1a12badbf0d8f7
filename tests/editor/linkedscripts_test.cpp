// The two linked-script checks over a page's dialogue lines: their labels, their repairs, and
// the labels drawn on black boxes.
#include "editor/checks/linkedscripts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include "support/testobjects.h"

namespace {

using coursedata::PageObject;
using editor::LinkedScriptRepair;
using editor::LinkedScriptTiming;
using T = coursedata::PageObjectType;

// A dialogue line of `sound` from `start` to `end` (texts as the record holds them) and, in the
// second sound, from `start2` to `end2`.
PageObject dialogueLine(const QString& sound, const QString& start, const QString& end, qint32 start2 = 0,
                        qint32 end2 = 0) {
    // The 14 in associate is what lets the checks pair this object as a dialogue line. The first
    // timing is held as text, start in picDown and end in picMove, the second as numbers. Leaving
    // out start2 and end2 gives a second timing of 0, which links nothing.
    PageObject o = testsupport::object(T::SoundHL, 0, 0, 50, 20);
    o.associate = 14;
    o.picID = sound;
    o.picDown = start;
    o.picMove = end;
    o.startPosition2 = start2;
    o.endPosition2 = end2;
    return o;
}

// One label as the rows write it: the line's index, its text, its colour and how many text
// lines below the line's top it sits.
struct Label {
    int index;
    QString text;
    QColor colour;
    int linesDown;
    bool operator==(const Label&) const = default;
};

// googletest finds this by argument-dependent lookup, so it has to stay in Label's namespace; a
// failing row then prints labels such as 0 "Conflict 1  2500" #00ff00 +2.
std::ostream& operator<<(std::ostream& out, const Label& l) {
    return out << l.index << " \"" << l.text.toStdString() << "\" " << l.colour.name().toStdString() << " +"
               << l.linesDown;
}

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor Green(0, 255, 0);

// The order of a row's lines matters: a pair conflicts when the line later in the list starts
// strictly inside the earlier one. 2000 falls inside 1000 to 2500, while a start equal to either
// end of that range does not. The repair moves the later start to one past the earlier end, 2500 +
// 1 = 2501. Both lines must name the same sound, except that equal second-sound times link across
// sounds.
TEST(LinkedScriptsTest, LabelsAndRepairsOfBothChecks) {
    const QString s = QStringLiteral("s1.wav");
    const QString s2 = QStringLiteral("s2.wav");
    const auto first = LinkedScriptTiming::First;
    const auto second = LinkedScriptTiming::SecondSound;
    struct Row {
        const char* why;
        LinkedScriptTiming timing;
        std::vector<PageObject> lines;
        // Labels come pair by pair, the earlier line's first. A conflict label gives the earlier
        // line's end or the later line's start, as it stood before that pair's repair. Under the
        // first timing a line's first conflict label sits 2 text lines down and its further ones
        // 3.
        std::vector<Label> labels;
        // A line's index and its new start. None is listed where the new start would pass the
        // line's own end: 3001 is too late for a line ending at 2500.
        std::vector<LinkedScriptRepair> repairs;
    };
    // Sound and times match the real dialogue line in the same row, so only the associate value
    // here and the type of the next object keep them from linking.
    PageObject soundLink = dialogueLine(s, "1000", "2500");
    soundLink.associate = 0;
    PageObject script = dialogueLine(s, "1000", "2500");
    script.type = static_cast<quint8>(T::Script);
    const Row rows[] = {
        {"equal lines of one sound",
         first,
         {dialogueLine(s, "1000", "2500"), dialogueLine(QStringLiteral(" s1.wav "), " 1000", "2500 ")},
         {{0, "Rasmi OK 1", Red, 0}, {1, "Rasmi Ok 1", Red, 0}},
         {}},
        {"equal lines of two sounds are no link",
         first,
         {dialogueLine(s, "1000", "2500"), dialogueLine(s2, "1000", "2500")},
         {},
         {}},
        {"equal second-sound times link across sounds",
         second,
         {dialogueLine(s, "1000", "2500", 300, 900), dialogueLine(s2, "7", "8", 300, 900)},
         {{0, "Goftari Ok1", White, 0}, {1, "Goftari Ok 1", White, 0}},
         {}},
        {"second-sound times of 0 link nothing",
         second,
         {dialogueLine(s, "1", "2"), dialogueLine(s2, "1", "2")},
         {},
         {}},
        {"an overlap: the later line starts after the earlier end",
         first,
         {dialogueLine(s, "1000", "2500"), dialogueLine(s, "2000", "3000")},
         {{0, "Conflict 1  2500", Green, 2}, {1, "Conflict 1  2000", Green, 2}},
         {{1, 2501}}},
        {"an overlap in the other order is none",
         first,
         {dialogueLine(s, "2000", "3000"), dialogueLine(s, "1000", "2500")},
         {},
         {}},
        {"touching at the end",
         first,
         {dialogueLine(s, "1000", "2500"), dialogueLine(s, "2500", "3000")},
         {},
         {}},
        {"the same start", first, {dialogueLine(s, "1000", "2500"), dialogueLine(s, "1000", "3000")}, {}, {}},
        {"an overlap of two sounds is none",
         first,
         {dialogueLine(s, "1000", "2500"), dialogueLine(s2, "2000", "3000")},
         {},
         {}},
        {"a line in conflict with two others, and a third",
         first,
         {dialogueLine(s, "1000", "3000"), dialogueLine(s, "1500", "4000"), dialogueLine(s, "2000", "5000"),
          dialogueLine(s, "2500", "6000")},
         {{0, "Conflict 1  3000", Green, 2},
          {1, "Conflict 1  1500", Green, 2},
          {0, "Conflict 2  3000", Green, 3},
          {2, "Conflict 2  2000", Green, 2},
          {0, "Conflict 3  3000", Green, 3},
          {3, "Conflict 3  2500", Green, 2}},
         {{1, 3001}, {2, 3001}, {3, 3001}}},
        {"a repair feeds the later pairs; one past the line's own end is not made",
         first,
         {dialogueLine(s, "1000", "2000"), dialogueLine(s, "1000", "5000"), dialogueLine(s, "1500", "4000")},
         {{0, "Conflict 1  2000", Green, 2},
          {2, "Conflict 1  1500", Green, 2},
          {1, "Conflict 2  5000", Green, 2},
          {2, "Conflict 2  2001", Green, 3}},
         {{2, 2001}}},
        {"an impossible repair keeps the conflict",
         first,
         {dialogueLine(s, "1000", "3000"), dialogueLine(s, "2000", "2500")},
         {{0, "Conflict 1  3000", Green, 2}, {1, "Conflict 1  2000", Green, 2}},
         {}},
        {"second-sound overlap, one line down",
         second,
         {dialogueLine(s, "0", "0", 1000, 2500), dialogueLine(s, "0", "0", 2000, 3000)},
         {{0, "Conflict 1  2500", Green, 1}, {1, "Conflict 1  2000", Green, 1}},
         {{1, 2501}}},
        {"second-sound overlap of two sounds is none",
         second,
         {dialogueLine(s, "0", "0", 1000, 2500), dialogueLine(s2, "0", "0", 2000, 3000)},
         {},
         {}},
        {"times without a number count as 0",
         first,
         {dialogueLine(s, "abc", "2500"), dialogueLine(s, "0", "2500")},
         {{0, "Rasmi OK 1", Red, 0}, {1, "Rasmi Ok 1", Red, 0}},
         {}},
        {"no dialogue lines", first, {soundLink, script, dialogueLine(s, "1000", "2500")}, {}, {}},
    };
    for (const Row& row : rows) {
        coursedata::PageObjectList objects(row.lines.begin(), row.lines.end());
        for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
            // Each object gets its own corner, (10, 0), (11, 100), (12, 200), so a label placed at
            // another line's corner fails the check on l.at.
            objects[i].left = 10 + i;
            objects[i].top = 100 * i;
        }
        const editor::LinkedScriptCheck check = editor::checkLinkedScripts(objects, row.timing);
        std::vector<Label> labels;
        for (const editor::LinkedScriptLabel& l : check.labels) {
            labels.push_back({l.objectIndex, l.text, l.colour, l.linesDown});
            EXPECT_EQ(l.at, QPoint(objects[l.objectIndex].left, objects[l.objectIndex].top)) << row.why;
        }
        EXPECT_EQ(labels, row.labels) << row.why;
        EXPECT_EQ(check.repairs, row.repairs) << row.why;
    }
}

TEST(LinkedScriptsTest, RepairsGoIntoTheTimingChecked) {
    // Both timings hold the same numbers, so a repair written into the wrong one shows.
    coursedata::PageObjectList objects{dialogueLine(QStringLiteral("a.wav"), "1000", "2500", 1000, 2500),
                                       dialogueLine(QStringLiteral("a.wav"), "2000", "3000", 2000, 3000)};
    editor::applyLinkedScriptRepairs(objects, {{1, 2501}}, LinkedScriptTiming::First);
    EXPECT_EQ(objects[1].picDown, QStringLiteral("2501"));
    EXPECT_EQ(objects[1].startPosition2, 2000);
    editor::applyLinkedScriptRepairs(objects, {{1, 2600}, {5, 1}}, LinkedScriptTiming::SecondSound);
    EXPECT_EQ(objects[1].startPosition2, 2600);
    EXPECT_EQ(objects[1].picDown, QStringLiteral("2501"));
}

// OK boxes are as wide as "Rasmi OK k" whatever their text; the text is drawn in its colour
// on the black box, a conflict label the given lines lower.
TEST(LinkedScriptsTest, LabelsAreDrawnOnBlackBoxes) {
    QImage buffer(300, 200, QImage::Format_RGB32);
    // QImage starts with uninitialised pixels. Neither label uses white, so white found inside a
    // box means the box was not filled.
    buffer.fill(Qt::white);
    const QFont font;
    const QFontMetrics metrics(font);
    // Both labels share one point. The first box is one text line high and the second begins two
    // lines down, so their pixel counts cannot mix.
    const std::vector<editor::LinkedScriptLabel> labels{
        {0, QStringLiteral("Rasmi Ok 1"), QStringLiteral("Rasmi OK 1"), Red, QPoint(10, 10), 0},
        {1, QStringLiteral("Conflict 1  2000"), QStringLiteral("Conflict 1  2000"), Green, QPoint(10, 10),
         2}};
    editor::drawLinkedScriptLabels(buffer, labels, font);
    const QRect okBox(QPoint(10, 10),
                      QSize(metrics.horizontalAdvance(QStringLiteral("Rasmi OK 1")), metrics.height()));
    const QRect conflictBox(
        QPoint(10, 10 + 2 * metrics.height()),
        QSize(metrics.horizontalAdvance(QStringLiteral("Conflict 1  2000")), metrics.height()));
    // QRect's right() and bottom() are the last column and row inside the rectangle, hence <= in
    // both loops.
    const auto count = [&buffer](const QRect& area, QRgb colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += buffer.pixel(x, y) == colour ? 1 : 0;
        return n;
    };
    for (const auto& [box, colour] : {std::pair{okBox, Red.rgb()}, std::pair{conflictBox, Green.rgb()}}) {
        EXPECT_EQ(buffer.pixel(box.topLeft()), qRgb(0, 0, 0));
        EXPECT_EQ(count(box, qRgb(255, 255, 255)), 0);
        // Antialiasing may blend glyph edges with the black, so one pixel of the pure text colour
        // is enough.
        EXPECT_GT(count(box, colour), 0);
        EXPECT_EQ(buffer.pixel(box.right() + 2, box.center().y()), qRgb(255, 255, 255));
    }
}

}  // namespace
