/*
 * Paints one channel of a WavePlot into an image sized in pixels; once the painter is scaled and
 * shifted past the border, the plot's points and the geometry constants go in as twips,
 * unconverted.
 */
#include "speech/waveform/wavegraphimage.h"

#include <QPainter>
#include <QPolygon>

namespace speech {

using namespace wavegeometry;

// Both sides round up so that no strip of the graph is cut off: a mono graph is 670 by 166 pixels
// (10040 / 15 = 669.3, 2480 / 15 = 165.3).
QSize waveGraphPixelSize(bool stereo) {
    const int height = stereo ? StereoGraphHeight : MonoGraphHeight;
    return {(GraphWidth + TwipsPerPixel - 1) / TwipsPerPixel, (height + TwipsPerPixel - 1) / TwipsPerPixel};
}

QImage drawWaveGraphImage(const WavePlot& plot, int channel, const QPalette& palette) {
    QImage image(waveGraphPixelSize(plot.stereo), QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Window));
    QPainter painter(&image);
    if (plot.stereo) {
        painter.setPen(palette.color(QPalette::WindowText));
        // Drawn before the scale is set, since the position and the font size are in pixels.
        painter.drawText(QPoint(3, 12), channel == 0 ? QStringLiteral("Left") : QStringLiteral("Right"));
    }
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    painter.translate(Border, Border);
    const int h = plot.innerHeight;
    const int mid = h / 2;
    const int guide = 3 * h / 8;
    // A pen of width 0 is cosmetic: it stays one pixel wide under the 1/15 scale.
    painter.setPen(QPen(palette.color(QPalette::Button), 0));
    painter.drawLine(0, mid - guide, InnerWidth, mid - guide);
    painter.drawLine(0, mid + guide, InnerWidth, mid + guide);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(0, mid, InnerWidth, mid);
    if (channel == 0) {
        for (int i = 1; i <= TickCount; ++i)
            painter.drawLine(i * TickSpacing, -Border, i * TickSpacing, TickHeight - Border);
    }
    const std::vector<int>& heights = channel == 0 ? plot.left : plot.right;
    QPolygon line(static_cast<int>(heights.size()));
    for (size_t i = 0; i < heights.size(); ++i)
        line.setPoint(static_cast<int>(i), plot.x[i], heights[i]);
    painter.setPen(QPen(palette.color(QPalette::Highlight), 0));
    painter.drawPolyline(line);
    return image;
}

}  // namespace speech
