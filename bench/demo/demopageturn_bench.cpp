// A page turn on the demo course's own pages, in the program: from the press on a tab or a
// page button until the page is on the screen, against decoding the same pictures (taken out
// of the course's archive beforehand). The turn is measured with transitions off, since their
// animation is a pause of its own, and again as the learner sees it with the transitions the
// demo course's settings give (on, a random effect per page), with the animation's share.
#include <benchmark/benchmark.h>

#include <QImageReader>

#include "app/userfolders.h"
#include "common/ratiotable.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "platform/registry/registry.h"
#include "demo/demoworld.h"
#include "demo/paintwatch.h"
#include "player/formmain.h"
#include "player/navigation/booknavigator.h"
#include "player/display/pagesurface.h"
#include "player/window/pagewindowcontrols.h"

namespace benchdemo {
namespace {

// One turn of the cycle: the press, and the page it shows.
struct Turn {
    std::function<void()> press;
    QString pageCode;
    QString picture;
};

// Every page of the book's first unit: each of its tabs in turn, and every further page
// button of the tab. Empty when a page's picture is not in the archive.
std::vector<Turn> pageTurnCycle(player::FormMain& page) {
    player::BookNavigator& navigator = page.navigator();
    std::vector<Turn> cycle;
    const auto add = [&](std::function<void()> press) {
        press();
        const QString code = page.context().currentPageCode;
        const QString picture = takeOutOfCourse(code, code + QStringLiteral(".jpg"));
        if (!picture.isEmpty())
            cycle.push_back({std::move(press), code, picture});
        return !picture.isEmpty();
    };
    for (int tab = 0; tab < static_cast<int>(navigator.tabs().size()); ++tab) {
        if (!add([&navigator, tab] { navigator.cmdTabClick(tab); }))
            return {};
        for (int button = 1; button < static_cast<int>(navigator.pageButtons().size()); ++button)
            if (!add([&navigator, button] { navigator.cmdPageNumberClick(button); }))
                return {};
    }
    return cycle;
}

const std::vector<Turn>& turns() {
    static const std::vector<Turn> cycle = [] {
        if (demoWorld().page == nullptr)
            return std::vector<Turn>();
        std::vector<Turn> made = pageTurnCycle(*demoWorld().page);
        // What the first turns wrote grows as old as a learner's files are.
        demoWorld().demo.waitUntilSettled();
        return made;
    }();
    return cycle;
}

bool ready(benchmark::State& state) {
    if (!demoWorld().error.isEmpty())
        state.SkipWithError(demoWorld().error.toUtf8().constData());
    else if (turns().empty())
        state.SkipWithError("the demo book's pages could not be taken out of its archive");
    else
        return true;
    return false;
}

// The program's setting "Transition" (True: transitions off), written to its settings store as
// the settings dialog writes it; the program reads the store again when it changed.
void setTransitionsOn(bool on) {
    platform::Registry registry(app::registryFile(), app::machineKeysFile());
    core::RegistryAccess access(registry);
    core::SettingsStores(access).setProgramFlag(QStringLiteral("Transition"), !on);
}

// Turns the pages of the cycle once, each from its press until the page surface has been
// painted after the press was handled; the seconds of all turns, or nothing when a page was
// not shown.
std::optional<double> turnCycleOnce(player::FormMain& page, PaintWatch& surfacePaints) {
    double seconds = 0;
    for (const Turn& turn : turns()) {
        const Clock::time_point pressed = Clock::now();
        turn.press();
        const std::optional<Clock::time_point> shown = surfacePaints.waitForPaintAfter(Clock::now());
        if (!shown || page.context().currentPageCode != turn.pageCode)
            return std::nullopt;
        seconds += std::chrono::duration<double>(*shown - pressed).count();
    }
    return seconds;
}

PaintWatch surfacePaintWatch(player::FormMain& page) {
    return PaintWatch(
        [surface = static_cast<const QWidget*>(page.controls().pictureMain)](const QWidget& widget) {
            return &widget == surface;
        });
}

// The page window on the cycle's last page, or nullptr with the benchmark skipped. Another
// benchmark may have left the window on the cycle's first page, where its press would show
// nothing new: the cycle starts from its last page, as it does when it repeats.
player::FormMain* pageAtCycleStart(benchmark::State& state) {
    if (!ready(state))
        return nullptr;
    player::FormMain& page = *demoWorld().page;
    const QString lastPage = turns().back().pageCode;
    if (page.context().currentPageCode == lastPage)
        return &page;
    PaintWatch surfacePaints = surfacePaintWatch(page);
    const Clock::time_point asked = Clock::now();
    page.setCurrentUnitLessonPartAndPage(lastPage, 0, 0, false);
    if (!surfacePaints.waitForPaintAfter(asked) || page.context().currentPageCode != lastPage) {
        state.SkipWithError("the page window did not go to the cycle's last page");
        return nullptr;
    }
    return &page;
}

void labelWithCycle(benchmark::State& state) {
    state.counters["pages"] = static_cast<double>(turns().size());
    QStringList codes;
    for (const Turn& turn : turns())
        codes << turn.pageCode;
    state.SetLabel(codes.join(u' ').toStdString());
}

// One iteration turns every page of the cycle once, transitions off.
void BM_DemoPageTurn(benchmark::State& state) {
    player::FormMain* page = pageAtCycleStart(state);
    if (page == nullptr)
        return;
    PaintWatch surfacePaints = surfacePaintWatch(*page);
    for (auto _ : state) {
        const std::optional<double> seconds = turnCycleOnce(*page, surfacePaints);
        if (!seconds) {
            state.SkipWithError("a page was not shown");
            return;
        }
        state.SetIterationTime(*seconds);
    }
    labelWithCycle(state);
}
BENCHMARK(BM_DemoPageTurn)->UseManualTime()->Unit(benchmark::kMillisecond);

// One iteration turns every page of the cycle once with the default transitions (the time
// measured) and once more without them; the difference is the transitions' own animation.
void BM_DemoPageTurnWithTransitions(benchmark::State& state) {
    player::FormMain* page = pageAtCycleStart(state);
    if (page == nullptr)
        return;
    PaintWatch surfacePaints = surfacePaintWatch(*page);
    double withTransitions = 0;
    double withoutTransitions = 0;
    for (auto _ : state) {
        setTransitionsOn(true);
        const std::optional<double> learnerSees = turnCycleOnce(*page, surfacePaints);
        setTransitionsOn(false);
        const std::optional<double> bare = turnCycleOnce(*page, surfacePaints);
        if (!learnerSees || !bare) {
            state.SkipWithError("a page was not shown");
            break;
        }
        state.SetIterationTime(*learnerSees);
        withTransitions += *learnerSees;
        withoutTransitions += *bare;
    }
    setTransitionsOn(false);
    const double pages = static_cast<double>(turns().size()) * static_cast<double>(state.iterations());
    if (pages > 0 && withTransitions > 0) {
        state.counters["transition ms/page"] = 1000 * (withTransitions - withoutTransitions) / pages;
        state.counters["transition share %"] = 100 * (withTransitions - withoutTransitions) / withTransitions;
    }
    labelWithCycle(state);
}
// An iteration lasts seconds (each transition pauses 50 ms a step): one per repetition.
BENCHMARK(BM_DemoPageTurnWithTransitions)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DemoPageDecode(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state) {
        for (const Turn& turn : turns()) {
            QImageReader reader(turn.picture);
            const QImage picture = reader.read();
            benchmark::DoNotOptimize(picture.constBits());
        }
    }
}
BENCHMARK(BM_DemoPageDecode)->Unit(benchmark::kMillisecond);

const bool pageTurnRows = [] {
    benchsupport::addRatio({"Page turn on the demo's pages, transitions off (no animation): vs their decode",
                            {"BM_DemoPageTurn"},
                            {"BM_DemoPageDecode"},
                            false,
                            benchsupport::Goal::AtMost,
                            1.3,
                            {{"BM_DemoPageTurn", "pages"}}});
    benchsupport::addRatio({"Page turn on the demo's pages as the learner sees it, default transitions: vs their decode",
                            {"BM_DemoPageTurnWithTransitions"},
                            {"BM_DemoPageDecode"},
                            false,
                            benchsupport::Goal::None,
                            0,
                            {{"BM_DemoPageTurnWithTransitions", "transition share %"},
                             {"BM_DemoPageTurnWithTransitions", "transition ms/page"}}});
    return true;
}();

}  // namespace
}  // namespace benchdemo
