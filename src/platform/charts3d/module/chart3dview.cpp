#include "platform/charts3d/module/chart3dview.h"

#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DInputHandler>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>
#include <cmath>

namespace platform {
namespace {

// A value's label stands this share of the value axis above its value.
constexpr double kLabelLift = 0.07;
// Room over the highest value for its label, where the axis scales itself.
constexpr double kLabelHeadroom = 1.25;
// The axis labels are drawn as textures from this font; the graph sizes them by its points.
constexpr int kAxisFontPoints = 18;
// Longer category names are cut short with an ellipsis, as flat charts do: turned along the
// floor they would run out of the picture.
constexpr int kCategoryLabelChars = 18;
// The value labels' size in the scene, against the graph's width of 2.
constexpr float kValueLabelScale = 1.4f;
// How far an area band reaches into its series' row (the row is 1 deep), and the depth of
// its front and back faces.
constexpr float kBandFront = 0.15f;
constexpr float kBandBack = 0.85f;
constexpr float kBandFace = 0.01f;

// Labels of a value axis at chosen places (categories or series names on an area's axes,
// which are value axes in a surface graph).
class NamedPlacesFormatter : public QValue3DAxisFormatter {
public:
    explicit NamedPlacesFormatter(QList<QPair<float, QString>> places = {}) : places_(std::move(places)) {}

protected:
    QValue3DAxisFormatter* createNewInstance() const override { return new NamedPlacesFormatter; }
    void populateCopy(QValue3DAxisFormatter& copy) const override {
        QValue3DAxisFormatter::populateCopy(copy);
        static_cast<NamedPlacesFormatter&>(copy).places_ = places_;
    }
    void recalculate() override {
        gridPositions().clear();
        subGridPositions().clear();
        labelPositions().clear();
        labelStrings().clear();
        const float minimum = axis()->min();
        const float span = axis()->max() - minimum;
        for (const auto& [value, name] : places_) {
            const float position = span > 0 ? (value - minimum) / span : 0.0f;
            gridPositions() << position;
            labelPositions() << position;
            labelStrings() << name;
        }
    }

private:
    QList<QPair<float, QString>> places_;
};

QStringList shortened(const QStringList& names) {
    QStringList shown;
    for (const QString& name : names)
        shown << (name.size() > kCategoryLabelChars ? name.left(kCategoryLabelChars - 1) + QChar(0x2026) : name);
    return shown;
}

void dressTheme(Q3DTheme& theme, const Chart3D& chart) {
    theme.setType(Q3DTheme::ThemeUserDefined);
    theme.setColorStyle(Q3DTheme::ColorStyleUniform);
    theme.setWindowColor(chart.backdrop);
    // Bars stand in a box of walls in the backdrop's colour, which the light makes a little
    // lighter; an area stands on the backdrop itself, over its grid lines, since lit walls
    // would take the blue of the progress area.
    theme.setBackgroundEnabled(chart.shape == Chart3D::Shape::Bars);
    theme.setBackgroundColor(chart.backdrop);
    theme.setGridEnabled(true);
    theme.setGridLineColor(chart.gridLines);
    theme.setLabelTextColor(Qt::white);
    theme.setLabelBackgroundEnabled(false);
    theme.setLabelBorderEnabled(false);
    QFont font = chart.valueLabelFont;
    font.setPointSize(kAxisFontPoints);
    theme.setFont(font);
    theme.setLightColor(Qt::white);
    // Light enough that every bar keeps its own colour on the side the light misses.
    theme.setAmbientLightStrength(0.55f);
    theme.setLightStrength(3.0f);
    QList<QColor> colours(chart.seriesColours.begin(), chart.seriesColours.end());
    if (!colours.isEmpty())
        theme.setBaseColors(colours);
}

void dressGraph(QAbstract3DGraph& graph, const Chart3D& chart) {
    dressTheme(*graph.activeTheme(), chart);
    graph.setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    // Nothing is selected or zoomed with the pointer (the values are written, and a zoom would
    // push them out of the picture); turning it around is left. The graph's selection mode
    // stays as it is: without one, Data Visualization draws every row of bars in the colour of
    // the first.
    if (auto* input = qobject_cast<Q3DInputHandler*>(graph.activeInputHandler())) {
        input->setSelectionEnabled(false);
        input->setZoomEnabled(false);
    }
    graph.removeCustomItems();
}

// The value axis's range: the chart's own, or from 0 to a round number above the highest
// value that leaves room for its label.
Chart3D::ValueRange valueRangeOf(const Chart3D& chart) {
    if (chart.valueRange)
        return *chart.valueRange;
    double highest = 0;
    for (const std::vector<double>& series : chart.values)
        for (double value : series)
            highest = std::max(highest, value);
    const double top = std::max(highest * kLabelHeadroom, 1.0);
    // Steps of 1, 2 or 5 times a power of ten, about five of them.
    const double magnitude = std::pow(10.0, std::floor(std::log10(top / 5)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (top / (factor * magnitude) <= 6) {
            step = factor * magnitude;
            break;
        }
    step = std::max(step, 1.0);
    const int segments = static_cast<int>(std::ceil(top / step));
    return {0, segments * step, segments};
}

void dressValueAxis(QValue3DAxis& axis, const Chart3D::ValueRange& range) {
    axis.setRange(static_cast<float>(range.minimum), static_cast<float>(range.maximum));
    axis.setSegmentCount(std::max(1, range.segments));
    axis.setSubSegmentCount(1);
    axis.setLabelFormat(QStringLiteral("%d"));
    axis.setLabelAutoRotation(0);
}

// The chart's value labels, facing the viewer, each a little above its value.
void addValueLabels(QAbstract3DGraph& graph, const Chart3D& chart, const Chart3D::ValueRange& range,
                    const std::function<QVector3D(const Chart3D::ValueLabel&, float height)>& place) {
    const double lift = (range.maximum - range.minimum) * kLabelLift;
    for (const Chart3D::ValueLabel& value : chart.valueLabels) {
        auto* label = new QCustom3DLabel;
        label->setText(value.text);
        label->setFont(chart.valueLabelFont);
        label->setTextColor(chart.valueLabelColour);
        label->setBackgroundEnabled(false);
        label->setBorderEnabled(false);
        label->setFacingCamera(true);
        label->setScaling(QVector3D(kValueLabelScale, kValueLabelScale, kValueLabelScale));
        // A label past the top of the axis would not be drawn.
        const double height = std::min(value.value + lift, range.maximum);
        label->setPosition(place(value, static_cast<float>(height)));
        graph.addCustomItem(label);
    }
}

}  // namespace

void drawBars3D(Q3DBars& graph, const Chart3D& chart) {
    dressGraph(graph, chart);
    for (QBar3DSeries* old : graph.seriesList()) {
        graph.removeSeries(old);
        delete old;
    }
    auto* rows = new QBarDataArray;
    for (const std::vector<double>& series : chart.values) {
        auto* row = new QBarDataRow;
        for (double value : series)
            row->append(QBarDataItem(static_cast<float>(value)));
        rows->append(row);
    }
    auto* series = new QBar3DSeries;
    series->setMesh(QAbstract3DSeries::MeshBar);
    series->setItemLabelFormat(QStringLiteral("@valueLabel"));
    series->dataProxy()->resetArray(rows, chart.seriesNames, shortened(chart.categories));
    series->setRowColors(QList<QColor>(chart.seriesColours.begin(), chart.seriesColours.end()));
    graph.addSeries(series);

    graph.setBarThickness(1.0f);
    graph.setBarSpacing(QSizeF(0.4, 0.8));
    graph.rowAxis()->setLabelAutoRotation(30);
    graph.columnAxis()->setLabelAutoRotation(30);
    const Chart3D::ValueRange range = valueRangeOf(chart);
    dressValueAxis(*graph.valueAxis(), range);
    // Bars stand at their column (category) across and their row (series) in depth.
    addValueLabels(graph, chart, range, [](const Chart3D::ValueLabel& label, float height) {
        return QVector3D(static_cast<float>(label.category), height, static_cast<float>(label.series));
    });
    graph.scene()->activeCamera()->setCameraPosition(-20.0f, 30.0f, 95.0f);
}

void drawArea3D(Q3DSurface& graph, const Chart3D& chart) {
    dressGraph(graph, chart);
    for (QSurface3DSeries* old : graph.seriesList()) {
        graph.removeSeries(old);
        delete old;
    }
    const Chart3D::ValueRange range = valueRangeOf(chart);
    const auto floor = static_cast<float>(range.minimum);
    for (int s = 0; s < chart.seriesCount(); ++s) {
        const std::vector<double>& values = chart.values[static_cast<std::size_t>(s)];
        // The band: a front face from the floor up, the top at the values, a back face down.
        const float depths[] = {s + kBandFront, s + kBandFront + kBandFace, s + kBandBack - kBandFace,
                                s + kBandBack};
        const bool raised[] = {false, true, true, false};
        auto* rows = new QSurfaceDataArray;
        for (int d = 0; d < 4; ++d) {
            auto* row = new QSurfaceDataRow;
            for (std::size_t c = 0; c < values.size(); ++c)
                row->append(QSurfaceDataItem(
                    QVector3D(static_cast<float>(c), raised[d] ? static_cast<float>(values[c]) : floor, depths[d])));
            rows->append(row);
        }
        auto* series = new QSurface3DSeries;
        series->setDrawMode(QSurface3DSeries::DrawSurface);
        series->setFlatShadingEnabled(true);
        series->setBaseColor(chart.seriesColours.at(static_cast<std::size_t>(s)));
        series->setName(chart.seriesNames.value(s));
        series->dataProxy()->resetArray(rows);
        graph.addSeries(series);
    }

    QList<QPair<float, QString>> categories;
    const QStringList categoryNames = shortened(chart.categories);
    for (int c = 0; c < categoryNames.size(); ++c)
        categories.append({static_cast<float>(c), categoryNames[c]});
    graph.axisX()->setFormatter(new NamedPlacesFormatter(categories));
    // Half a category of room at either end, so that the first and last labels stand clear of
    // the walls.
    graph.axisX()->setRange(-0.5f, std::max(1.0f, static_cast<float>(chart.categories.size())) - 0.5f);
    graph.axisX()->setLabelAutoRotation(30);
    QList<QPair<float, QString>> seriesNames;
    for (int s = 0; s < chart.seriesNames.size(); ++s)
        seriesNames.append({s + 0.5f, chart.seriesNames[s]});
    graph.axisZ()->setFormatter(new NamedPlacesFormatter(seriesNames));
    graph.axisZ()->setRange(0.0f, static_cast<float>(std::max(1, chart.seriesCount())));
    dressValueAxis(*graph.axisY(), range);
    addValueLabels(graph, chart, range, [](const Chart3D::ValueLabel& label, float height) {
        // At the band's front edge, where the band hides nothing of it.
        return QVector3D(static_cast<float>(label.category), height, label.series + kBandFront);
    });
    graph.scene()->activeCamera()->setCameraPosition(-20.0f, 30.0f, 95.0f);
}

}  // namespace platform
