#pragma once
#include <QImage>
#include <QPalette>

#include "speech/waveform/waveviewmodel.h"

namespace speech {

// The size in pixels of one graph of the waveform view.
QSize waveGraphPixelSize(bool stereo);

// One graph of a plot drawn once into an image (the view keeps it and never redraws it while
// the selection moves): the window colour, the black centre line, grey guide lines at 3/8 of
// the height above and below it, the waveform in the highlight colour, "Left" or "Right" on a
// stereo sound's graphs, and on the left graph the 100 tick marks along its top edge.
// `channel`: 0 the left or only channel, 1 the right.
QImage drawWaveGraphImage(const WavePlot& plot, int channel, const QPalette& palette);

}  // namespace speech
