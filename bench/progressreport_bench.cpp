// The progress report of a sixteen-unit book: opening it and showing every view of every main
// tab, against the floor of what it must do anyway (parsing the learner's progress file once
// and reading each lesson part's correct-answer files once); the aim is within 3 times that
// floor. `filesOnSecondRound` counts the correct-answer files a second round of main-tab
// clicks reads (the aim: none). This is the report's data alone: the time from the press on
// the report's button until its window is on the screen, in the program on the demo course,
// is bench_demo's (startup_bench.cpp).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include "common/ratiotable.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/progress/progressdocument.h"
#include "learners/progress/progressreport.h"

namespace {

constexpr int kUnits = 16;
constexpr int kPagesPerPart = 4;
const QStringList kLetters{"L", "S", "F", "W"};

// The course folder with every page's correct-answer file (an exercise on the last page of each
// part, plain objects before it) and the learner's progress file.
class Book {
public:
    Book() {
        coursedata::PageObject plain;
        plain.type = static_cast<quint8>(coursedata::PageObjectType::Text);
        coursedata::PageObject box = plain;
        box.type = static_cast<quint8>(coursedata::PageObjectType::TextBox);
        QByteArray withoutExercise;
        for (int i = 0; i < 20; ++i)
            withoutExercise += coursedata::encodePageObject(plain);
        const QByteArray withExercise = withoutExercise + coursedata::encodePageObject(box);

        QString xml = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Book1>\n<Info><UserName>sara"
            "</UserName><Name>Sara</Name></Info>\n");
        for (int unit = 1; unit <= kUnits; ++unit) {
            xml += QStringLiteral("<Unit%1>\n").arg(unit, 2, 10, QLatin1Char('0'));
            for (const QString& letter : kLetters)
                for (int page = 1; page <= kPagesPerPart; ++page) {
                    QFile file(dir_.filePath(
                        learners::ExerciseScan::correctAnswerFileName("D0", unit, letter, page)));
                    file.open(QIODevice::WriteOnly);
                    file.write(page == kPagesPerPart ? withExercise : withoutExercise);
                    xml += QStringLiteral("<%1%2><P>Page %2</P>").arg(letter).arg(page);
                    for (int e = 1; e <= 3; ++e)
                        xml += QStringLiteral(
                                   "<Exercise%1>%2,1,1</Exercise%1><ExerciseTotal%1>6</ExerciseTotal%1>")
                                   .arg(e)
                                   .arg(page);
                    for (int a = 1; a <= 3; ++a)
                        xml += QStringLiteral("<Audio%1>s%1.mp3,True,%2,9000</Audio%1>").arg(a).arg(a * 2500);
                    xml += QStringLiteral("</%1%2>\n").arg(letter).arg(page);
                }
            xml += QStringLiteral("</Unit%1>\n").arg(unit, 2, 10, QLatin1Char('0'));
        }
        xml += QStringLiteral("</Book1>\n");
        progressBytes_ = xml.toUtf8();
    }

    const QByteArray& progressBytes() const { return progressBytes_; }

    learners::ExerciseScan scan(int* filesRead) const {
        return learners::ExerciseScan(
            "D0", kLetters, [](const QString&, const QString&) { return kPagesPerPart; },
            [this, filesRead](const QString& name) -> std::optional<QByteArray> {
                ++*filesRead;
                QFile file(dir_.filePath(name));
                if (!file.open(QIODevice::ReadOnly))
                    return std::nullopt;
                return file.readAll();
            });
    }

private:
    QTemporaryDir dir_;
    QByteArray progressBytes_;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The floor: the progress file parsed once and every unit's parts scanned once.
void parseAndScan(const Book& book) {
    QDomDocument document;
    coursedata::parseProgressXml(book.progressBytes(), document);
    int files = 0;
    learners::ExerciseScan scan = book.scan(&files);
    benchmark::DoNotOptimize(scan.partsOfUnits(1, kUnits));
    benchmark::DoNotOptimize(document);
}

// Opening the report on unit 1 and clicking every main tab and every section tab of its view.
void openAndViewEverything(const Book& book, int* files) {
    QDomDocument document;
    coursedata::parseProgressXml(book.progressBytes(), document);
    learners::ProgressReportSetup setup;
    setup.style.productLine = false;
    setup.book = {"<Book1>", 1, kUnits, kLetters};
    setup.firstUnitText = "01";
    setup.unitCode = "U01";
    setup.pressedLessonPart = "L";
    learners::ProgressReport report(setup, document, book.scan(files));
    report.setControls();
    for (int tab = 0; tab < report.mainTabs().size(); ++tab) {
        report.cmdTabMainClick(tab);
        for (int section = 0; section < static_cast<int>(report.sectionTabs().size()); ++section)
            report.cmdTabClick(section);
        benchmark::DoNotOptimize(report.chart());
    }
    // The second round, counted apart.
    const int firstRound = *files;
    for (int tab = 0; tab < report.mainTabs().size(); ++tab)
        report.cmdTabMainClick(tab);
    *files -= firstRound;
}

void BM_ParseAndScan(benchmark::State& state) {
    const Book book;
    for (auto _ : state)
        parseAndScan(book);
}
BENCHMARK(BM_ParseAndScan)->Unit(benchmark::kMillisecond);

void BM_OpenAndViewEveryTab(benchmark::State& state) {
    const Book book;
    double floor = 0;
    double report = 0;
    int secondRound = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        parseAndScan(book);
        floor += secondsSince(start);
        start = Clock::now();
        int files = 0;
        openAndViewEverything(book, &files);
        const double elapsed = secondsSince(start);
        report += elapsed;
        secondRound = files;
        state.SetIterationTime(elapsed);
    }
    state.counters["ratio"] = floor > 0 ? report / floor : 0;
    state.counters["filesOnSecondRound"] = secondRound;
}
BENCHMARK(BM_OpenAndViewEveryTab)->UseManualTime()->Unit(benchmark::kMillisecond);

const bool rows = benchsupport::addRatio({"Progress report data, every tab viewed: vs parsing and scanning once",
                                          {"BM_OpenAndViewEveryTab"},
                                          {"BM_ParseAndScan"},
                                          false,
                                          benchsupport::Goal::AtMost,
                                          3,
                                          {{"BM_OpenAndViewEveryTab", "filesOnSecondRound", "files read again"}}});

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
