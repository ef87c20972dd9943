// Menus: a frame of scrolling should cost the same for 10,000 rows as for 20.
#include "support/engine/FixtureScreen.hpp"

#include <benchmark/benchmark.h>

namespace {

void ListScrollFrame(benchmark::State& state) {
    constexpr double UNITS_A_FRAME = 40;
    support::TestStage test;
    rt::AssetManager assets;
    const auto screen = support::FixtureScreen::open(test, assets, "elements");
    screen->fillList("list", static_cast<int>(state.range(0)));
    rt::ui::List& list = *screen->get<engine::MenuList2D>("list").mList;
    list.setHasVariableItemDimensions(true);

    rt::DrawList frame;
    double step = UNITS_A_FRAME;
    for ([[maybe_unused]] const auto iteration : state) {
        list.setHorizontalScrollPosition(list.horizontalScrollPosition() + step);
        test.stage().draw(frame);
        if (list.horizontalScrollPosition() <= 0 ||
            list.horizontalScrollPosition() >= list.maxHorizontalScrollPosition())
            step = -step;
    }
    state.counters["renderers"] = static_cast<double>(list.renderers().size());
}
// A frame takes some 15 us, and one run of each moves by half of that on a busy machine: the summary compares medians.
BENCHMARK(ListScrollFrame)
    ->Arg(20)
    ->Arg(10000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
