/*
 * Reads a learner's progress document and sums its entries into the charts of the progress window.
 * The constructor finds the book's root element; the draw methods look up unit elements below it,
 * gather one row per page, mostly through answerRows() or soundRows(), and turn the rows into bars
 * and totals. Element names are matched without regard to case, and a missing element becomes a
 * null one that leads to empty rows, not to an error. The draw methods change neither the document
 * nor the model, so their order does not matter.
 */
#include "learners/progress/progressmodel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "coursedata/progress/progresspath.h"
#include "coursedata/progress/progressrecorder.h"

namespace learners {
namespace {

// A count as the files hold it: its leading number, kept within 32 bits.
qint64 countOf(const QString& text) {
    // Clamped while still a double, since converting an out-of-range double to an integer is
    // undefined: 3000000000 becomes 2147483647. The cast then drops any fraction.
    const double value = coursedata::leadingNumber(text);
    constexpr double kMax = std::numeric_limits<qint32>::max();
    constexpr double kMin = std::numeric_limits<qint32>::min();
    return static_cast<qint64>(std::clamp(value, kMin, kMax));
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The first child element of that name (without regard to case).
QDomElement childNamed(const QDomNode& parent, const QString& name) {
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling())
        if (node.isElement() && sameName(node.nodeName(), name))
            return node.toElement();
    return {};
}

// The text of a child of the entry; none when the child is missing or holds no text.
std::optional<QString> childText(const QDomElement& entry, const QString& name) {
    // answerRows() and soundRows() end their loops on the empty result, so a missing entry, a
    // missing child and a child without text all stop a count alike.
    if (entry.isNull())
        return std::nullopt;
    const QDomElement child = childNamed(entry, name);
    if (child.isNull())
        return std::nullopt;
    QString text = child.text();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// "Exercise" followed by a number (not "ExerciseTotal1").
bool isExerciseName(const QString& name, const QString& stem) {
    // The bare stem is refused as well, and so are digits outside ASCII, which isDigit() alone
    // accepts. With the stem "Exercise", "Exercise12" passes and "ExerciseTotal1" fails at its T.
    if (name.size() <= stem.size() || !name.startsWith(stem, Qt::CaseInsensitive))
        return false;
    for (qsizetype i = stem.size(); i < name.size(); ++i)
        if (!name[i].isDigit() || name[i].unicode() >= 128)
            return false;
    return true;
}

const QString kExercise = QStringLiteral("Exercise");
const QString kExerciseTotal = QStringLiteral("ExerciseTotal");
const QString kAudio = QStringLiteral("Audio");

void addRow(ProgressModel::AnswerRow& sum, const ProgressModel::AnswerRow& row) {
    sum.correct += row.correct;
    sum.wrong += row.wrong;
    sum.unanswered += row.unanswered;
    sum.questions += row.questions;
}

QString number(qint64 value) {
    return QString::number(value);
}

// Large chart rows, small chart and value labels of the answer charts of one unit.
ProgressChart answerChart(const std::vector<ProgressModel::AnswerRow>& rows) {
    ProgressChart chart;
    chart.kind = ChartKind::Answers;
    if (rows.empty())
        return chart;
    ProgressModel::AnswerRow sum;
    qint64 thirds = 0;
    for (const ProgressModel::AnswerRow& row : rows) {
        chart.bars.push_back({row.label, {row.correct, row.wrong, row.third()}, true});
        addRow(sum, row);
        thirds += row.third();
    }
    // No division by a question sum of 0: the small chart then stays empty.
    if (sum.questions != 0) {
        const double q = static_cast<double>(sum.questions);
        // Shares of the questions, not counts: 10 questions with 6 correct and 3 wrong give 0.6,
        // 0.3 and 0.1. The last share falls below 0 when correct and wrong together exceed the
        // questions.
        chart.smallChart = {static_cast<double>(sum.correct) / q, static_cast<double>(sum.wrong) / q,
                            static_cast<double>(sum.questions - sum.wrong - sum.correct) / q};
    }
    chart.legendValues = {number(sum.questions), number(sum.correct), number(sum.wrong), number(thirds)};
    return chart;
}

void setListeningTotals(ProgressChart& chart, qint64 listened, qint64 total) {
    // Unlike the shares of the answer charts, these are plain seconds. The 0 fills the fourth
    // legend place, as listening bars have only two values.
    chart.smallChart = {static_cast<double>(listened), static_cast<double>(total - listened)};
    chart.legendValues = {number(total), number(listened), number(total - listened), QStringLiteral("0")};
}

}  // namespace

QString progressUnitElementName(int unit) {
    // Padded to two digits: unit 3 is looked up as "Unit03", unit 12 as "Unit12".
    return QStringLiteral("Unit%1").arg(unit, 2, 10, QLatin1Char('0'));
}

QString unitLabelWithBlank(int unit) {
    return QStringLiteral("Unit  %1").arg(unit);
}

std::array<qint64, 3> exerciseCounts(const QString& text) {
    return {countOf(coursedata::entryField(text, 1)), countOf(coursedata::entryField(text, 2)),
            countOf(coursedata::entryField(text, 3))};
}

ProgressModel::ProgressModel(const QDomDocument& document, ProgressBook book) : book_(std::move(book)) {
    // Drops the first and last character of the tag, so "<Book>" is searched as "Book". It reads
    // book_ because the parameter has already been moved from.
    const QString rootName = book_.rootTag.mid(1, book_.rootTag.size() - 2);
    // Nodes that are not elements, such as comments before the root, are passed over. With no
    // match root_ stays null, and unitElement() then returns a null element for each unit.
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling())
        if (node.isElement() && sameName(node.nodeName(), rootName)) {
            root_ = node.toElement();
            break;
        }
}

QDomElement ProgressModel::unitElement(int unit) const {
    return root_.isNull() ? QDomElement() : childNamed(root_, progressUnitElementName(unit));
}

std::vector<ProgressModel::AnswerRow> ProgressModel::answerRows(const QDomElement& unit,
                                                                const QString& letter,
                                                                bool resetCountsTotal) const {
    std::vector<AnswerRow> rows;
    if (unit.isNull())
        return rows;
    // Pages are numbered from 1 without gaps: the first one that is missing or has no P text ends
    // the search, so of A1, A2 and A4 the last is not read.
    for (int page = 1;; ++page) {
        const QDomElement entry = childNamed(unit, letter + QString::number(page));
        const std::optional<QString> label = childText(entry, QStringLiteral("P"));
        if (!label)
            break;
        // A page with a label but no first exercise is only skipped; the search goes on to later
        // pages.
        if (!childText(entry, kExercise + QLatin1Char('1')))
            continue;
        AnswerRow row;
        row.label = *label;
        for (int e = 1;; ++e) {
            const std::optional<QString> text = childText(entry, kExercise + QString::number(e));
            if (!text)
                break;
            std::array<qint64, 3> counts = exerciseCounts(*text);
            // On request, an exercise stored as three zeros counts all its questions as
            // unanswered: a total of 5 turns 0, 0, 0 into 0, 0, 5.
            if (resetCountsTotal && counts[0] == 0 && counts[1] == 0 && counts[2] == 0)
                counts[2] =
                    countOf(childText(entry, kExerciseTotal + QString::number(e)).value_or(QString()));
            row.correct += counts[0];
            row.wrong += counts[1];
            row.unanswered += counts[2];
        }
        // Counted apart from the answers, so the totals may run on past the last exercise or stop
        // before it.
        for (int e = 1;; ++e) {
            const std::optional<QString> total = childText(entry, kExerciseTotal + QString::number(e));
            if (!total)
                break;
            row.questions += countOf(*total);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<ProgressModel::SoundRow> ProgressModel::soundRows(const QDomElement& unit) const {
    std::vector<SoundRow> rows;
    if (unit.isNull())
        return rows;
    for (const QString& letter : book_.letters) {
        for (int page = 1;; ++page) {
            const QDomElement entry = childNamed(unit, letter + QString::number(page));
            const std::optional<QString> label = childText(entry, QStringLiteral("P"));
            if (!label)
                break;
            if (!childText(entry, kAudio + QLatin1Char('1')))
                continue;
            SoundRow row;
            row.label = *label;
            for (int a = 1;; ++a) {
                const std::optional<QString> text = childText(entry, kAudio + QString::number(a));
                if (!text)
                    break;
                // Whole seconds per entry: two sounds of 1,500 ms count 2 seconds.
                const qint64 listened = countOf(coursedata::entryField(*text, 3));
                const qint64 length = countOf(coursedata::entryField(*text, 4));
                // Listening time beyond the length is cut off first, so listened never exceeds
                // total and the remainder in the charts cannot go below 0: 5200 of 4000 ms counts
                // as 4 of 4 seconds.
                row.listened += std::min(length, listened) / 1000;
                row.total += length / 1000;
            }
            rows.push_back(row);
        }
    }
    return rows;
}

ProgressChart ProgressModel::drawUnitSectionChart(int unit, const QString& letter) const {
    return answerChart(answerRows(unitElement(unit), letter, true));
}

ProgressChart ProgressModel::drawUnitSectionChartXPath(int unit, const QString& letter) const {
    std::vector<AnswerRow> rows;
    const QDomElement unitNode = unitElement(unit);
    // Takes the entries in document order, so a gap in the page numbers or an entry without a P
    // text does not end the search as it does in answerRows(). Three stored zeros stay zeros here.
    for (QDomNode node = unitNode.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement() || !node.hasChildNodes() ||
            !node.nodeName().startsWith(letter, Qt::CaseInsensitive))
            continue;
        bool holdsExercise = false;
        for (QDomNode child = node.firstChild(); !child.isNull() && !holdsExercise;
             child = child.nextSibling())
            holdsExercise = child.isElement() && child.nodeName().startsWith(kExercise, Qt::CaseInsensitive);
        if (!holdsExercise)
            continue;
        AnswerRow row;
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!child.isElement())
                continue;
            const QString name = child.nodeName();
            const QString text = child.toElement().text();
            if (sameName(name, QStringLiteral("P"))) {
                row.label = text;
            } else if (isExerciseName(name, kExercise)) {
                const std::array<qint64, 3> counts = exerciseCounts(text);
                row.correct += counts[0];
                row.wrong += counts[1];
                row.unanswered += counts[2];
            } else if (isExerciseName(name, kExerciseTotal)) {
                row.questions += countOf(text);
            }
        }
        rows.push_back(row);
    }
    return answerChart(rows);
}

ProgressChart ProgressModel::drawSectionChart4Units(const QString& letter) const {
    ProgressChart chart;
    chart.kind = ChartKind::Answers;
    std::vector<AnswerRow> all;
    // unitCount serves as the number of the last unit: from firstUnit 3 to unitCount 10 the loop
    // visits eight units.
    for (int unit = book_.firstUnit; unit <= book_.unitCount; ++unit) {
        const std::vector<AnswerRow> rows = answerRows(unitElement(unit), letter, false);
        AnswerRow sum;
        qint64 thirds = 0;
        for (const AnswerRow& row : rows) {
            addRow(sum, row);
            thirds += row.third();
        }
        // Collected before the unit may be skipped below: the small chart and the legend are
        // summed over these pages, not over the bars.
        all.insert(all.end(), rows.begin(), rows.end());
        if (sum.correct == 0 && sum.wrong == 0 && sum.questions == 0 && thirds == 0)
            continue;
        // A unit with questions but no counted answers shows them all in its third value: 12
        // questions with the other sums at 0 give a bar of 0, 0, 12.
        const qint64 third = thirds == 0 && sum.wrong == 0 && sum.correct == 0 ? sum.questions : thirds;
        chart.bars.push_back({unitLabelWithBlank(unit), {sum.correct, sum.wrong, third}, true});
    }
    if (all.empty())
        return chart;
    const ProgressChart totals = answerChart(all);
    chart.smallChart = totals.smallChart;
    chart.legendValues = totals.legendValues;
    return chart;
}

ProgressChart ProgressModel::drawUnitSoundChart(int unit) const {
    ProgressChart chart;
    chart.kind = ChartKind::Listening;
    const std::vector<SoundRow> rows = soundRows(unitElement(unit));
    // A unit without sounds gives a chart with no bars and no totals, where
    // drawChart4UnitsDetailWave() gives it a bar of zeros.
    if (rows.empty())
        return chart;
    qint64 listened = 0;
    qint64 total = 0;
    for (const SoundRow& row : rows) {
        chart.bars.push_back({row.label, {row.listened, row.total - row.listened}, true});
        listened += row.listened;
        total += row.total;
    }
    setListeningTotals(chart, listened, total);
    return chart;
}

ProgressChart ProgressModel::drawChart4UnitsDetailWave() const {
    ProgressChart chart;
    chart.kind = ChartKind::Listening;
    qint64 listened = 0;
    qint64 total = 0;
    // Every unit of the book has its row, in order; a unit without sounds shows none heard.
    for (int unit = book_.firstUnit; unit <= book_.unitCount; ++unit) {
        qint64 unitListened = 0;
        qint64 unitTotal = 0;
        for (const SoundRow& row : soundRows(unitElement(unit))) {
            unitListened += row.listened;
            unitTotal += row.total;
        }
        chart.bars.push_back({unitLabelWithBlank(unit), {unitListened, unitTotal - unitListened}, true});
        listened += unitListened;
        total += unitTotal;
    }
    setListeningTotals(chart, listened, total);
    return chart;
}

ProgressChart ProgressModel::drawProgressBarChart(const QStringList& letters) const {
    ProgressChart chart;
    chart.kind = ChartKind::Progress;
    bool anyEntry = false;
    std::vector<ChartBar> bars;
    for (int unit = book_.firstUnit; unit <= book_.unitCount; ++unit) {
        const QDomElement unitNode = unitElement(unit);
        AnswerRow sum;
        for (const QString& letter : letters)
            for (const AnswerRow& row : answerRows(unitNode, letter, false)) {
                addRow(sum, row);
                anyEntry = true;
            }
        // hasValue guards the division below: a unit without questions keeps its place among the
        // units but gets no percentage.
        ChartBar bar{QStringLiteral("Unit %1").arg(unit), {0}, sum.questions != 0};
        // Rounded down, so 199 correct answers of 200 show as 99 and not as 100.
        if (bar.hasValue)
            bar.values[0] = static_cast<qint64>(
                std::floor(static_cast<double>(sum.correct) / static_cast<double>(sum.questions) * 100.0));
        bars.push_back(bar);
    }
    // With no row in any unit the chart stays without bars, instead of showing a line of empty
    // units.
    if (anyEntry)
        chart.bars = std::move(bars);
    return chart;
}

}  // namespace learners
