// Any bytes as a challenge record from the server or the other device, read the way the match reads it: every
// round, kick and player of it, then, when it is one that play could have led to, a turn played on it.
#include "penvarro/data/MatchRecord.hpp"
#include "runtime/core/Log.hpp"
#include "server/Catalogue.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

namespace {

using shootout::Side;

const rt::Json& gameData() {
    static const rt::Json data = [] {
        std::string error;
        std::optional<server::Catalogue> catalogue =
            server::Catalogue::load(PENVARRO_ASSETS "/server/catalogue.json", error);
        if (!catalogue)
            std::abort();
        return catalogue->gameData;
    }();
    return data;
}

int readEverything(const penvarro::MatchRecord& record) {
    const shootout::MatchView state = record.state();
    int seen = state.maxRounds() + state.round() + state.resolvedRounds() + record.lastRound();
    seen += static_cast<int>(state.outcome()) + static_cast<int>(state.isOver()) + state.isWellFormed();
    for (const Side side : shootout::BOTH_SIDES) {
        seen += static_cast<int>(record.name(side).size()) + state.score(side) + state.pickedRounds(side);
        const shootout::Entrant entrant = record.entrant(side);
        seen += entrant.look.country + static_cast<int>(entrant.items.size());
        // A little past the ends, as a stale index would be.
        for (int round = -1; round <= shootout::MAX_ROUNDS; ++round) {
            seen += state.points(side, round) + state.result(side, round).goals();
            seen += state.picks(side, round).power[0];
            for (int kick = -1; kick <= static_cast<int>(shootout::KICKS_PER_ROUND); ++kick)
                seen += state.kick(side, round, kick).goal;
        }
    }
    return seen;
}

shootout::RoundPicks somePicks(std::size_t seed) {
    shootout::RoundPicks picks;
    for (std::size_t kick = 0; kick < shootout::KICKS_PER_ROUND; ++kick) {
        picks.shots[kick] = {static_cast<int>((seed + kick * 97) % 500) - 250, static_cast<int>((seed + kick) % 200)};
        picks.power[kick] = static_cast<int>((seed + kick) % 3) + 1;
        picks.saves[kick] = static_cast<shootout::Dive>((seed + kick) % 3);
    }
    return picks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::log::setSink([](rt::log::Level, std::string_view) {});
    const rt::Json parsed = rt::json::parse({reinterpret_cast<const char*>(data), size});
    penvarro::MatchRecord record(zarn::ChallengeRecord(parsed), gameData(), size % 2 == 1);
    volatile int seen = readEverything(record);

    if (!record.state().isWellFormed())
        return 0;
    if (record.isQuickGame())
        record.edit().startQuickGame();
    for (int turn = 0; turn < 2 && !record.state().isOver(); ++turn) {
        const Side side = record.state().turn();
        record.edit().submit(record.entrant(side), {10, 10, 10}, somePicks(size + static_cast<std::size_t>(turn)));
        seen = seen + readEverything(record);
    }
    return 0;
}
