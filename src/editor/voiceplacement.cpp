#include "editor/voiceplacement.h"

#include <cmath>

namespace editor {
namespace {

// One axis: step towards 0 from `centre` until a free point or 0; failing that, step away
// until a free point or `limit`; `centre` when neither found one.
int searchAxis(int centre, int limit, const std::function<bool(int)>& onObject) {
    int v = centre;
    do {
        --v;
    } while (v > 0 && onObject(v));
    if (!onObject(v))
        return v;
    v = centre;
    do {
        ++v;
    } while (v < limit && onObject(v));
    return onObject(v) ? centre : v;
}

}  // namespace

QPoint freePointForVoicePlacement(QSize scale, const std::function<bool(int x, int y)>& onObject) {
    const int cx = static_cast<int>(std::nearbyint(scale.width() / 2.0));
    const int cy = static_cast<int>(std::nearbyint(scale.height() / 2.0));
    const int row = searchAxis(cy, scale.height(), [&](int y) { return onObject(cx, y); });
    const int column = searchAxis(cx, scale.width(), [&](int x) { return onObject(x, row); });
    return {column, row};
}

}  // namespace editor
