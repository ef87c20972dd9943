// The finished matches that can be played again, and a ticket for each one handed out. A ticket is
// good for one charge and one reward.
#pragma once

#include <cstdint>

namespace server {

class Database;
struct User;

class QuickGames {
public:
    enum class Charge { Due, AlreadyMade, NoTicket };

    explicit QuickGames(Database& database) : mDatabase(database) {}

    void addRecording(std::int64_t challengeId);
    [[nodiscard]] std::int64_t recordingCount();
    /// The challenge id of a recording; they are numbered from 1, the oldest.
    [[nodiscard]] std::int64_t recording(std::int64_t number);

    void handOut(const User& user, std::int64_t challengeId);
    /// The challenge id of the user's latest ticket, or 0.
    [[nodiscard]] std::int64_t lastHandedOut(const User& user);

    /// Uses up the charge of the user's latest ticket for that recording.
    [[nodiscard]] Charge claimCharge(const User& user, std::int64_t challengeId);
    /// Uses up the reward of one ticket; false when none is left.
    [[nodiscard]] bool claimReward(const User& user);

    void transfer(const User& from, const User& to);

private:
    Database& mDatabase;
};

} // namespace server
