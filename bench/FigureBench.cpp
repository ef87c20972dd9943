// The footballer: a frame should take at most 20 microseconds, one draw call and no allocation; re-dressing under 1 ms.
#include "penvarro/SoccerAvatar.hpp"
#include "support/runtime/TestStage.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

thread_local std::size_t allocations = 0;

penvarro::SoccerAvatar makeKeeper() {
    rt::AssetManager assets;
    support::loadAssets(assets, {"game/animations"});
    const spriter::Spriter loader("loader", "boy", assets.getObject("boy"), assets.getTextureAtlas("boy"));

    penvarro::SoccerAvatar keeper("keeper", "boy", {{"Kits", "eng"}, {"Kits", "bra"}});
    keeper.mAvatar->setEntity("Goalie");
    keeper.mAvatar->playAnim("Stand_Sway");
    return keeper;
}

void FigureFrame(benchmark::State& state) {
    constexpr int WARM_UP_FRAMES = 600;
    const penvarro::SoccerAvatar keeper = makeKeeper();
    rt::DrawList list;
    const auto frame = [&] {
        keeper.mAvatar->advanceTime(support::TestStage::FRAME_SECONDS);
        list.reset(0);
        keeper.mAvatar->render(list, {});
    };
    for (int count = 0; count < WARM_UP_FRAMES; ++count)
        frame();

    const std::size_t before = allocations;
    for ([[maybe_unused]] const auto iteration : state)
        frame();
    const std::size_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
    state.counters["draw calls"] = static_cast<double>(list.calls().size());
}
BENCHMARK(FigureFrame)->Unit(benchmark::kMicrosecond);

/// With the frame after it, in which the parts are made anew.
void FigureRedress(benchmark::State& state) {
    penvarro::SoccerAvatar keeper = makeKeeper();
    for ([[maybe_unused]] const auto iteration : state) {
        keeper.setCountry(1 - keeper.country());
        keeper.randomizePlayer();
        keeper.mAvatar->advanceTime(support::TestStage::FRAME_SECONDS);
    }
}
BENCHMARK(FigureRedress)->Unit(benchmark::kMicrosecond);

} // namespace

// Replaced so that the benchmarks can count what a frame allocates.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(std::max<std::size_t>(size, 1));
    if (!memory)
        std::abort();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
