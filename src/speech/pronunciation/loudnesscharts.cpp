/*
 * Turns the loudness windows of decoded sounds into rows for two kinds of chart.
 * makeComparisonChart fits an attempt to its model's peak over a common row count, while
 * makeVoiceChart puts sounds side by side unscaled. In both, index 0 is a leading zero and window
 * k lands at index k.
 */
#include "speech/pronunciation/loudnesscharts.h"

#include <algorithm>

namespace speech {

namespace {

constexpr int MaximumVoiceChartRows = 40;

// A series' elements: 0, then its windows.
std::vector<double> elementsOf(const std::vector<qint32>& windows) {
    std::vector<double> elements{0};
    elements.insert(elements.end(), windows.begin(), windows.end());
    return elements;
}

// The largest of elements 0 … window count − 1 (the last window left out).
double peakOf(const std::vector<double>& elements, int windowCount) {
    // The elements hold one more entry than there are windows, so the range stays inside them.
    return windowCount <= 0 ? 0 : *std::max_element(elements.begin(), elements.begin() + windowCount);
}

std::vector<double> rowsOf(const std::vector<double>& elements, int windowCount, int rowCount, double scale) {
    std::vector<double> rows(static_cast<size_t>(rowCount), 0);
    // With 5 windows, indexes 1 to 3 take the first three and index 4 is 0; a shorter series is
    // filled up with zeros to the common row count.
    for (int m = 1; m < rowCount; ++m)
        rows[static_cast<size_t>(m)] = m < windowCount - 1 ? elements[static_cast<size_t>(m)] * scale : 0;
    return rows;
}

}  // namespace

ComparisonChart makeComparisonChart(const PcmSound* model, const PcmSound* attempt) {
    ComparisonChart chart;
    if (!model)
        return chart;
    const std::vector<qint32> modelWindows = loudnessWindows(*model);
    if (modelWindows.empty())
        return chart;  // the attempt is not read after a model that cannot be charted
    const std::vector<qint32> attemptWindows = attempt ? loudnessWindows(*attempt) : std::vector<qint32>();
    const int modelCount = static_cast<int>(modelWindows.size());
    const int attemptCount = static_cast<int>(attemptWindows.size());
    chart.rowCount = std::max(modelCount, attemptCount);
    const std::vector<double> modelElements = elementsOf(modelWindows);
    chart.model = rowsOf(modelElements, modelCount, chart.rowCount, 1);
    if (attempt) {
        const std::vector<double> attemptElements = elementsOf(attemptWindows);
        const double modelPeak = peakOf(modelElements, modelCount);
        const double attemptPeak = peakOf(attemptElements, attemptCount);
        // Peaks of 6000 and 12000 give 0.5. The division runs just when the attempt's peak is
        // above the model's, which is at least 0, so two silent sounds give 1 and not 0 / 0.
        const double scale = modelPeak < attemptPeak ? modelPeak / attemptPeak : 1;
        chart.attempt = rowsOf(attemptElements, attemptCount, chart.rowCount, scale);
    }
    return chart;
}

VoiceChart makeVoiceChart(const std::vector<const PcmSound*>& sounds) {
    VoiceChart chart;
    chart.series.resize(sounds.size());
    std::vector<std::vector<qint32>> windows(sounds.size());
    for (size_t i = 0; i < sounds.size(); ++i) {
        if (!sounds[i])
            break;
        windows[i] = loudnessWindows(*sounds[i]);
        if (windows[i].empty())
            break;  // later sounds are not drawn
        const double step = sounds[i]->bytesPerSecond / 20.0;
        // At 16000 bytes per second a step is 800 bytes, so a span of 8000 gives 2 + 10 = 12 rows.
        // Each drawn sound overwrites the count of the one before.
        chart.rowCount =
            std::min<qint64>(2 + static_cast<qint64>(sounds[i]->spanBytes / step), MaximumVoiceChartRows);
    }
    // A second pass, because the row count is settled only after the last drawn sound: if that
    // gives 7 rows, a longer earlier series is cut to 7.
    for (size_t i = 0; i < sounds.size(); ++i) {
        if (windows[i].empty())
            continue;
        std::vector<double>& rows = chart.series[i];
        rows.assign(static_cast<size_t>(chart.rowCount), 0);
        size_t lastWritten = 0;
        for (size_t k = 1; k <= windows[i].size() && k < rows.size(); ++k) {
            rows[k] = windows[i][k - 1];
            lastWritten = k;
        }
        // Brings the curve back to 0 by replacing the last window written, so that window's
        // loudness is not shown.
        rows[lastWritten] = 0;
    }
    return chart;
}

}  // namespace speech
