// The path manager runs for every page, object file, picture, sound and dictionary lookup:
// its text rows must stay cheap; the learner rows read the settings store once per call.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "platform/files/winpath.h"
#include "platform/registry/registry.h"

namespace {

// Times path building and path resolving against a throwaway settings store. Each member is built
// from the one above it, from the temporary folder through registry, access and settings to the
// path manager, so their order must not change. The constructor also fills the process-wide
// application state. Each benchmark makes its own world before its loop, so set-up is not timed.
struct PathsWorld {
    QTemporaryDir dir;
    platform::Registry registry{dir.path() + QStringLiteral("/user.ini"), QString()};
    core::RegistryAccess access{registry};
    core::SettingsStores settings{access};
    core::PathManager paths{settings};

    PathsWorld() {
        // A reference to shared state: the values outlast this world, and the next world
        // overwrites them with its own folder.
        auto& s = core::appState();
        s.edition.editionId = 1;
        s.edition.resourceDllName = QStringLiteral("CorvelleV2.dll");
        s.edition.bookCode = QStringLiteral("I0");
        s.book.unitCode = QStringLiteral("U01");
        // These lengths split names such as I0U01A01: two characters of book code (I0), one of
        // unit prefix (U), two digits (01).
        s.book.bookCodeLength = 2;
        s.book.unitPrefixLength = 1;
        s.book.unitDigits = 2;
        s.paths.programFolder = dir.path() + QStringLiteral("/program/");
        s.paths.dataRoot = dir.path() + QStringLiteral("/Course/");
        s.currentUser = QStringLiteral("default");
        settings.setEditionSetting(1, QStringLiteral("Limited"), QStringLiteral("False"));
    }
};

void BM_PageFilePath(benchmark::State& state) {
    PathsWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.paths.filePath(QStringLiteral("I0U01A01.jpg"), {.courseData = true}));
}
BENCHMARK(BM_PageFilePath);

void BM_LearnerFilePath(benchmark::State& state) {
    PathsWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.paths.filePath(QStringLiteral("I0U01A01.Cav")));
}
BENCHMARK(BM_LearnerFilePath);

void BM_ResolveCourseFile(benchmark::State& state) {
    PathsWorld world;
    // Nothing here creates this course folder, and the text mixes slashes with backslashes. It is
    // joined outside the loop, so only the resolving is timed.
    const QString text = world.dir.path() + QStringLiteral("/course/123.TZH\\uni\\missing.con");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::resolvePath(text));
}
BENCHMARK(BM_ResolveCourseFile);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
