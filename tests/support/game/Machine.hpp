// One computer on which the game is started again and again: restarts, two profiles in turn, a change of device.
// Every run is a forked process of its own, and all share one data folder, so one database. A GameDriver made in the
// test's own process would leave its singletons to every run, so only the runs make one.
//
//     Machine machine;
//     machine.run({.profile = "alice"}, [&](GameDriver& game) {
//         game.enterAsGuest("Alice");
//         machine.note("alice", game.userID());
//     });
//     machine.run({.profile = "bob"}, [&](GameDriver& game) { ... machine.recall("alice") ... });
#pragma once

#include "support/game/GameDriver.hpp"
#include "support/runtime/TempFolder.hpp"

namespace support {

class Machine {
public:
    /// Starts the game, plays the script and quits. A failure in the script, or a crash, fails and ends the test.
    void run(Launch launch, const std::function<void(GameDriver&)>& script);

    /// Starts one game of each launch at the same moment, as a player who double-clicks twice, and plays the script in
    /// each. None quits before all have played it, so every start meets the others running or starting.
    void runTogether(const std::vector<Launch>& launches,
                     const std::function<void(GameDriver&, const Launch&)>& script);

    /// Ends the current run at once, as a power cut would: nothing is flushed or saved.
    [[noreturn]] static void cutPower();

    /// A run cannot change the test's variables, so it leaves notes.
    void note(const std::string& key, const std::string& value) const;
    [[nodiscard]] std::string recall(const std::string& key) const;

    [[nodiscard]] std::filesystem::path dataFolder() const { return mFolder / "data"; }

private:
    TempFolder mFolder;
    int mRuns = 0;
};

} // namespace support
