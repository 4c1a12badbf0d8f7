// The flip album's page turn: one frame of a turn (the two resting halves stretched and the
// turning page drawn column by column with its lift and bow) beside drawing the spread once,
// on a 1920 x 1280 spread of two detailed pages. A frame should cost at most 3 times the spread.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QRandomGenerator>

#include "common/ratiotable.h"
#include "movies/flip/fliprenderer.h"

namespace {

const QSize Inner{1920, 1280};

// A page picture with detail everywhere, of the course pages' 900 x 1200 shape.
QImage pagePicture(quint32 seed) {
    QImage picture(900, 1200, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb((x * 3 + y) & 0xFF, (y * 5 + int(random.bounded(32))) & 0xFF, (x ^ y) & 0xFF);
    }
    return picture;
}

struct Spreads {
    movies::FlipGeometry geometry = movies::flipGeometry(Inner);
    QImage first =
        movies::joinTwoPictures(geometry.w, pagePicture(1), pagePicture(2), movies::FirstSpreadBack);
    QImage second =
        movies::joinTwoPictures(geometry.w, pagePicture(3), pagePicture(4), movies::SecondSpreadBack);
    QImage target{Inner, QImage::Format_RGB32};
};

Spreads& spreads() {
    static Spreads s;
    return s;
}

void BM_DrawSpread(benchmark::State& state) {
    Spreads& s = spreads();
    for (auto _ : state) {
        movies::drawSpread(s.target, s.geometry, s.second);
        benchmark::DoNotOptimize(s.target.constBits());
    }
}
BENCHMARK(BM_DrawSpread)->Unit(benchmark::kMillisecond);

// Each iteration draws the next frame of a forward turn, so the time is a frame's mean.
void BM_FlipFrame(benchmark::State& state) {
    Spreads& s = spreads();
    const std::vector<movies::FoldPosition> folds = movies::foldPositions(s.geometry.w, true);
    size_t next = 0;
    for (auto _ : state) {
        movies::drawFlipFrame(s.target, s.geometry, s.first, s.second, folds[next]);
        next = (next + 1) % folds.size();
        benchmark::DoNotOptimize(s.target.constBits());
    }
}
BENCHMARK(BM_FlipFrame)->Unit(benchmark::kMillisecond);

const bool rows =
    benchsupport::addRatio({"Flip album, 1920x1280 spread: a turn's frame vs drawing the spread",
                            {"BM_FlipFrame"},
                            {"BM_DrawSpread"},
                            false,
                            benchsupport::Goal::AtMost,
                            3.0});

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv);
}
