// The progress charts drawn in depth, on software OpenGL under a private X server that this
// program's main starts (Xvfb, which scripts/setup installs; every test fails, saying why, when
// it does not run): each chart's series, labels and values as the graph holds them, and a
// picture in the series' colours; the progress window shows its answer and progress charts so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QTest>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QSurface3DSeries>
#include <memory>

#include "learners/progress/chartlook.h"
#include "learners/progress/largechartview.h"
#include "learners/progress/progresschart3d.h"
#include "platform/charts3d/chart3dsupport.h"
#include "progresschartof.h"
#include "progresswindowfixture.h"
#include "skins/button/button.h"
#include "support/chartviews.h"
#include "support/testprogram.h"
#include "support/waiting.h"
#include "support/xvfbserver.h"

using learners::ChartKind;
using learners::ChartType;
using learners::ProgressChart;

namespace {

QString& whyNot() {
    static QString reason;
    return reason;
}

constexpr QSize kLargeChart(789, 597);

// The view's graphs in depth, as the charts' module makes them.
Q3DBars* barsOf(const learners::LargeChartView& view) {
    return qobject_cast<Q3DBars*>(view.bars3D());
}
Q3DSurface* areaOf(const learners::LargeChartView& view) {
    return qobject_cast<Q3DSurface*>(view.area3D());
}

// The graph's picture as the view shows it.
QImage pictureOf(QAbstract3DGraph& graph) {
    EXPECT_TRUE(testsupport::waitFor([&] { return graph.isExposed(); }));
    return graph.renderToImage(0, graph.size()).convertToFormat(QImage::Format_RGB32);
}

// How many pixels show `colour`, lit or shaded: its hue, and vivid (the backdrop, the grid and
// the white labels are not).
int pixelsOfHue(const QImage& picture, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel(picture.pixel(x, y));
            const int distance = std::abs(pixel.hsvHue() - colour.hsvHue());
            if (pixel.hsvSaturation() > 128 && pixel.value() > 60 && std::min(distance, 360 - distance) <= 12)
                ++count;
        }
    return count;
}

// The values of the graph's bars, row by row (a row is a series), and its row and column labels.
struct BarsHeld {
    QStringList rows;
    QStringList columns;
    std::vector<std::vector<double>> values;
    QList<QColor> rowColours;
};

BarsHeld barsHeld(Q3DBars& graph) {
    BarsHeld held;
    const QList<QBar3DSeries*> series = graph.seriesList();
    EXPECT_EQ(series.size(), 1);
    if (series.isEmpty())
        return held;
    const QBarDataProxy& proxy = *series.front()->dataProxy();
    held.rows = proxy.rowLabels();
    held.columns = proxy.columnLabels();
    for (int row = 0; row < proxy.rowCount(); ++row) {
        std::vector<double>& values = held.values.emplace_back();
        for (const QBarDataItem& item : *proxy.rowAt(row))
            values.push_back(item.value());
    }
    held.rowColours = series.front()->rowColors();
    return held;
}

// The texts written over the values, in the order they stand.
QStringList valueTexts(QAbstract3DGraph& graph) {
    QStringList texts;
    for (QCustom3DItem* item : graph.customItems())
        if (auto* label = qobject_cast<QCustom3DLabel*>(item))
            texts << label->text();
    return texts;
}

QStringList textsOf(const platform::Chart3D& chart) {
    QStringList texts;
    for (const platform::Chart3D::ValueLabel& label : chart.valueLabels)
        texts << label.text;
    return texts;
}

class Charts3D : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(whyNot().isEmpty()) << whyNot().toStdString();
        ASSERT_TRUE(platform::programChart3DSupport().available());
    }
};

TEST_F(Charts3D, BarsHoldTheSeriesAndShowTheirColours) {
    struct Case {
        const char* what;
        ProgressChart chart;
    };
    const Case cases[] = {
        {"answers", progressChartOf(ChartKind::Answers,
                            {{"Page one", {5, 2, 3}}, {"Page two", {1, 4, 4}}, {"Page three", {8, 1, 6}}})},
        {"listening", progressChartOf(ChartKind::Listening, {{"Unit  1", {40, 20}}, {"Unit  2", {12, 60}}})},
        {"long page names",
         progressChartOf(ChartKind::Answers, {{"Work Book · Complete and choose", {2, 1, 3}},
                                      {"Work Book · Choose the right answer", {1, 1, 2}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        learners::LargeChartView view(platform::programChart3DSupport());
        view.resize(kLargeChart);
        view.show();
        view.present(c.chart, ChartType::Bars3D);
        Q3DBars* graph = barsOf(view);
        ASSERT_NE(graph, nullptr);
        EXPECT_NE(view.shown(), nullptr);
        EXPECT_EQ(view.area3D(), nullptr);

        const platform::Chart3D drawn = learners::chart3DOf(c.chart);
        const BarsHeld held = barsHeld(*graph);
        EXPECT_EQ(held.rows, drawn.seriesNames);
        // Each page by its name, a long one cut short with an ellipsis.
        ASSERT_EQ(held.columns.size(), drawn.categories.size());
        for (qsizetype i = 0; i < held.columns.size(); ++i) {
            const QString& shown = held.columns[i];
            EXPECT_TRUE(shown == drawn.categories[i] ||
                        (shown.endsWith(QChar(0x2026)) && shown.size() > 10 &&
                         drawn.categories[i].startsWith(shown.chopped(1))))
                << shown.toStdString();
        }
        EXPECT_EQ(held.values, drawn.values);
        EXPECT_EQ(held.rowColours, QList<QColor>(drawn.seriesColours.begin(), drawn.seriesColours.end()));
        EXPECT_EQ(valueTexts(*graph), textsOf(drawn));

        const QImage picture = pictureOf(*graph);
        const int area = picture.width() * picture.height();
        for (int s = 0; s < c.chart.seriesCount(); ++s)
            EXPECT_GT(pixelsOfHue(picture, learners::seriesColour(s)), area / 200) << "series " << s;
    }
}

// The progress chart: an area over the units in its colour, its percentages written where a
// unit has one; the value axis fixed at 0 to 100.
TEST_F(Charts3D, TheProgressAreaHoldsItsUnitsAndIsDrawn) {
    const ProgressChart chart = progressChartOf(
        ChartKind::Progress, {{"Unit 5", {75}}, {"Unit 6", {0}, false}, {"Unit 7", {40}}, {"Unit 8", {100}}});
    learners::LargeChartView view(platform::programChart3DSupport());
    view.resize(kLargeChart);
    view.show();
    view.present(chart, ChartType::Area3D);
    Q3DSurface* graph = areaOf(view);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(view.bars3D(), nullptr);

    const platform::Chart3D drawn = learners::chart3DOf(chart);
    ASSERT_EQ(graph->seriesList().size(), 1);
    const QSurfaceDataProxy& proxy = *graph->seriesList().front()->dataProxy();
    // The band's top runs over the units at their percentages; its ends stand on the floor.
    std::vector<double> top;
    std::vector<double> floor;
    for (int column = 0; column < proxy.columnCount(); ++column) {
        top.push_back(proxy.itemAt(1, column)->y());
        floor.push_back(proxy.itemAt(0, column)->y());
        EXPECT_EQ(proxy.itemAt(0, column)->x(), column);
    }
    EXPECT_EQ(top, drawn.values[0]);
    EXPECT_EQ(floor, std::vector<double>(4, 0.0));
    EXPECT_EQ(graph->axisY()->min(), 0);
    EXPECT_EQ(graph->axisY()->max(), 100);
    EXPECT_EQ(graph->axisY()->segmentCount(), 4);
    EXPECT_EQ(valueTexts(*graph), QStringList({"75%", "40%", "100%"}));

    const QImage picture = pictureOf(*graph);
    EXPECT_EQ(graph->axisX()->labels(), QStringList({"Unit 5", "Unit 6", "Unit 7", "Unit 8"}));
    // The area: pixels of its colour that the same chart without any percentage does not have.
    view.present(progressChartOf(ChartKind::Progress, {{"Unit 5", {0}}, {"Unit 6", {0}}, {"Unit 7", {0}}, {"Unit 8", {0}}}),
                 ChartType::Area3D);
    const QImage flat = pictureOf(*graph);
    ASSERT_EQ(flat.size(), picture.size());
    int areaPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel(picture.pixel(x, y));
            const QColor without(flat.pixel(x, y));
            const int change = std::abs(pixel.red() - without.red()) + std::abs(pixel.green() - without.green()) +
                               std::abs(pixel.blue() - without.blue());
            if (change > 40 && std::abs(pixel.hsvHue() - drawn.seriesColours[0].hsvHue()) <= 15)
                ++areaPixels;
        }
    EXPECT_GT(areaPixels, picture.width() * picture.height() / 50);
}

// The progress window draws its answer charts as bars in depth and its progress view as an
// area in depth; a view opened on sounds stays flat.
class ProgressWindowInDepth : public ProgressWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(whyNot().isEmpty()) << whyNot().toStdString();
        ProgressWindowFixture::SetUp();
    }
};

TEST_F(ProgressWindowInDepth, AnswersAndProgressAreDrawnInDepth) {
    auto window = openWindow(true);
    window->show();
    learners::LargeChartView& chart = *window->largeChartView();
    // Unit 1 on its page of answers: correct 3, wrong 1, none unanswered.
    ASSERT_NE(barsOf(chart), nullptr);
    EXPECT_NE(chart.shown(), nullptr);
    const BarsHeld held = barsHeld(*barsOf(chart));
    EXPECT_EQ(held.rows, QStringList({"Correct Answers", "Wrong Answers", "Not Answered"}));
    EXPECT_EQ(held.columns, QStringList({"Page one"}));
    EXPECT_EQ(held.values, (std::vector<std::vector<double>>{{3}, {1}, {0}}));
    EXPECT_GT(pixelsOfHue(pictureOf(*barsOf(chart)), learners::seriesColour(0)), 0);
    QWidget* barsShown = chart.shown();

    QTest::mouseClick(window->mainTabs()[5], Qt::LeftButton);
    ASSERT_NE(areaOf(chart), nullptr);
    EXPECT_NE(chart.shown(), barsShown);
    EXPECT_EQ(valueTexts(*areaOf(chart)), QStringList({"60%"}));

    // Unit 2 has no exercises: its view opens on "Sounds", flat.
    QTest::mouseClick(window->mainTabs()[1], Qt::LeftButton);
    EXPECT_EQ(window->report().chartType(), ChartType::Bars2D);
    EXPECT_EQ(testsupport::chartOf(chart.flatView())->series().size(), 1);
    EXPECT_NE(chart.shown(), barsShown);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does) starts no server.
    std::unique_ptr<testsupport::XvfbServer> server;
    if (!GTEST_FLAG_GET(list_tests)) {
        server = std::make_unique<testsupport::XvfbServer>();
        whyNot() = server->start();
    } else {
        whyNot() = QStringLiteral("listing only");
    }
    qputenv("QT_QPA_PLATFORM", whyNot().isEmpty() ? QByteArray("xcb") : QByteArray("offscreen"));
    int result = 0;
    {
        QApplication app(argc, argv);
        // The charts' module is built into the program folder.
        QCoreApplication::addLibraryPath(QStringLiteral(COURSEPLAYER_PROGRAM_DIR));
        result = RUN_ALL_TESTS();
    }
    testsupport::checkLeaksAtEndOfMain();
    return result;
}
