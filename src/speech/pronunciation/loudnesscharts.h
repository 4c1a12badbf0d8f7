#pragma once
#include <vector>

#include "speech/pronunciation/pcmsound.h"

namespace speech {

// The comparison chart of the pronunciation window (`MakeGraph`): the rows 1 … rowCount of the
// model's series and the attempt's (index 0 is row 1). Both start and end at 0; the attempt's
// curve is scaled down to the model's peak when it rises above it.
struct ComparisonChart {
    int rowCount = 0;
    std::vector<double> model;
    std::vector<double> attempt;  // empty when no attempt was charted
};

// The model's series and, when `attempt` is given, the attempt's, from their 50 ms windows.
// A model that cannot be charted (missing, short, without bytes per second) leaves the chart
// empty and the attempt unread.
ComparisonChart makeComparisonChart(const PcmSound* model, const PcmSound* attempt);

// The chart of the voice comparison window (its own `MakeGraph`): one series per sound drawn,
// each of rowCount rows (row 1 is 0; window k in row k + 1; the last row written set to 0
// again), with no scaling between them. The row count is 2 + the span over 50 ms of bytes, at
// most 40, of the last sound drawn. A sound that cannot be charted gives an empty series and
// stops the sounds after it.
struct VoiceChart {
    int rowCount = 0;
    std::vector<std::vector<double>> series;  // one per sound asked for; empty when not drawn
};
VoiceChart makeVoiceChart(const std::vector<const PcmSound*>& sounds);

}  // namespace speech
