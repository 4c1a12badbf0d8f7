// Skin pictures: every window dresses itself with bitmaps of the edition's resource library,
// loaded by name each time (skins::loadResourcePicture). Loading every bitmap of the demo's
// library once is set against decoding the same bitmaps from their bytes already in memory,
// found without a search: what is left is the look-up by name and the copies.
#include <benchmark/benchmark.h>

#include <QImage>
#include <vector>

#include "common/ratiotable.h"
#include "platform/winlib/dibimage.h"
#include "platform/winlib/resourcelibrary.h"
#include "skins/pictures/resourcepicture.h"

namespace {

struct SkinWorld {
    std::shared_ptr<platform::ResourceLibrary> library =
        platform::ResourceLibrary::open(QStringLiteral(DEMO_PROGRAM_FOLDER "/Res/dll/Relvano1.dll"));
    QStringList names;
    std::vector<QByteArray> bitmaps;  // in the order of `names`

    SkinWorld() {
        if (!library)
            return;
        names = library->bitmapNames();
        for (const QString& name : names)
            bitmaps.push_back(library->bitmap(name).value_or(QByteArray()));
    }
};

SkinWorld& world() {
    static SkinWorld w;
    return w;
}

bool ready(benchmark::State& state) {
    if (world().names.isEmpty())
        state.SkipWithError("the demo's resource library cannot be read (build demo_course first)");
    return !world().names.isEmpty();
}

void BM_LoadSkinPictures(benchmark::State& state) {
    if (!ready(state))
        return;
    const SkinWorld& w = world();
    for (auto _ : state)
        for (const QString& name : w.names)
            benchmark::DoNotOptimize(skins::loadResourcePicture(w.library.get(), name).constBits());
    state.counters["pictures"] = static_cast<double>(w.names.size());
}
BENCHMARK(BM_LoadSkinPictures)->Unit(benchmark::kMillisecond);

void BM_DecodeSkinBitmaps(benchmark::State& state) {
    if (!ready(state))
        return;
    const SkinWorld& w = world();
    for (auto _ : state)
        for (const QByteArray& bitmap : w.bitmaps)
            benchmark::DoNotOptimize(platform::dibToImage(bitmap).constBits());
}
BENCHMARK(BM_DecodeSkinBitmaps)->Unit(benchmark::kMillisecond);

const bool rows = benchsupport::addRatio({"Skin pictures (every bitmap of the demo library): vs their decode",
                                          {"BM_LoadSkinPictures"},
                                          {"BM_DecodeSkinBitmaps"},
                                          false,
                                          benchsupport::Goal::None,
                                          0,
                                          {{"BM_LoadSkinPictures", "pictures"}}});

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv);
}
