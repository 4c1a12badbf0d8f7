#pragma once
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The progress charts, as data: what each builder of the progress windows reads from a
// learner's progress document and what it gives the large chart, the small chart and the four
// value labels of the legend box. The window's presenter draws it; nothing here knows a widget.
namespace learners {

// What the builders know of the book: the progress document's root element path
// (`XMLRootTag`, "<Root>"), the number value of `FirstUnit`, `UnitCount` and the letters of
// `LessonParts` in table order.
struct ProgressBook {
    QString rootTag;
    int firstUnit = 1;
    int unitCount = 0;
    QStringList letters;
};

enum class ChartKind {
    Answers,    // three series: correct, wrong, not answered
    Listening,  // two series: listened, not listened (seconds)
    Progress,   // one series: the share of correct answers in percent
};

// One row of the large chart.
struct ChartBar {
    QString label;
    std::vector<qint64> values;  // one per series
    // Progress chart: a unit without questions has no percentage.
    bool hasValue = true;
    bool operator==(const ChartBar&) const = default;
};

// Which value label of the legend box is which.
enum LegendValue { TotalQuestion = 0, CorrectAnswer = 1, WrongAnswer = 2, UnsolvedQuestions = 3 };

// One chart as a builder leaves it. Everything a builder does not write is empty: a chart
// without rows shows no bars, no shares and empty value labels (never the previous chart's).
struct ProgressChart {
    ChartKind kind = ChartKind::Answers;
    std::vector<ChartBar> bars;
    // The small chart's one row: the shares of correct, wrong and unanswered questions, or the
    // listened and not listened seconds. Empty: nothing to show.
    std::vector<double> smallChart;
    // `LabelTotalQuestion`, `LabelCorrectAnswer`, `LabelWrongAnswer`, `LabelUnsolvedQuestions`.
    std::array<QString, 4> legendValues;

    int seriesCount() const { return kind == ChartKind::Answers ? 3 : kind == ChartKind::Listening ? 2 : 1; }
};

// The chart builders over one progress document. The path readers compare element names
// without regard to case and take the first element of each name; an element without text
// counts as missing. Answer counts and their sums are wide integers (a book's sums never wrap).
class ProgressModel {
public:
    ProgressModel(const QDomDocument& document, ProgressBook book);

    const ProgressBook& book() const { return book_; }

    // `DrawUnitSectionChart` (first window): the pages of section `letter` in unit `unit`,
    // read page by page until the first missing `P`; an exercise reset to "0,0,0" counts its
    // `ExerciseTotal` as unanswered.
    ProgressChart drawUnitSectionChart(int unit, const QString& letter) const;
    // `DrawUnitSectionChartXPath` (second window): the page entries found among the unit
    // element's children in document order (an empty `P` gives an empty label).
    ProgressChart drawUnitSectionChartXPath(int unit, const QString& letter) const;
    // `DrawSectionChart4Units`: one row per unit with answers to section `letter`.
    ProgressChart drawSectionChart4Units(const QString& letter) const;
    // `DrawUnitSoundChart`: the seconds listened to the sounds of unit `unit`, page by page.
    ProgressChart drawUnitSoundChart(int unit) const;
    // `Drawchart4unitsDetailWave`: one row per unit.
    ProgressChart drawChart4UnitsDetailWave() const;
    // `DrawProgressBarChart`: one row per unit, the integer part of correct / questions x 100.
    ProgressChart drawProgressBarChart(const QStringList& letters) const;

    // The counts of one page entry (or of a unit, summed).
    struct AnswerRow {
        QString label;
        qint64 correct = 0;
        qint64 wrong = 0;
        qint64 unanswered = 0;
        qint64 questions = 0;
        // The third value shown: the unanswered count, or the questions of a row never answered.
        qint64 third() const {
            return correct == 0 && wrong == 0 && unanswered == 0 ? questions : unanswered;
        }
    };
    struct SoundRow {
        QString label;
        qint64 listened = 0;  // whole seconds
        qint64 total = 0;     // whole seconds
    };

private:
    QDomElement unitElement(int unit) const;
    std::vector<AnswerRow> answerRows(const QDomElement& unit, const QString& letter,
                                      bool resetCountsTotal) const;
    std::vector<SoundRow> soundRows(const QDomElement& unit) const;

    QDomElement root_;
    ProgressBook book_;
};

// "Unit" + NN, the unit's element name (Unit05).
QString progressUnitElementName(int unit);

// "Unit " + the number with one leading blank ("Unit  5"), the row label of the all-units
// charts and the unit tabs of the second window.
QString unitLabelWithBlank(int unit);

// The three fields of an exercise's text "c,w,x", each by its leading number (none gives 0).
std::array<qint64, 3> exerciseCounts(const QString& text);

}  // namespace learners
