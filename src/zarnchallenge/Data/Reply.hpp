// Reads a reply of the game server. Bytes that are not a JSON object make a failed reply with no members.
//     if (const Reply reply(bytes); reply.ok())
//         ZarnChallenge::getInstance().setUserData(reply);
#pragma once

#include "zarnchallenge/Data/ChallengeRecord.hpp"
#include "zarnchallenge/Data/GameData.hpp"
#include "zarnchallenge/Data/UserData.hpp"

namespace zarn {

class Reply : public Record {
public:
    explicit Reply(std::string_view bytes);

    /// `status` is true, or the number 1.
    [[nodiscard]] bool ok() const;
    /// `error` holds anything but null, false, 0 or the empty text.
    [[nodiscard]] bool hasError() const;

    [[nodiscard]] UserData userData() const { return UserData(member("userdata")); }
    /// Where the server counts the command among those it carried out: a later one has a larger number. Replies
    /// can overtake each other on the way, so this tells which records are newer. 0 when the server does not count.
    [[nodiscard]] std::int64_t served() const { return rt::json::toInt64(member("served")); }
    /// Nothing when the reply has none.
    [[nodiscard]] std::optional<WinRecord> record() const;
    [[nodiscard]] int coinGain() const { return integer("coinGain"); }
    [[nodiscard]] int xpGain() const { return integer("xpGain"); }

    /// For the commands whose whole reply is the record.
    [[nodiscard]] GameData gameData() const { return GameData(json()); }
    [[nodiscard]] ChallengeRecord challenge() const { return ChallengeRecord(json()); }

    [[nodiscard]] ChallengeList challenges() const;
    /// The first of `games`; empty when there is none.
    [[nodiscard]] ChallengeRecord quickGame() const;

    [[nodiscard]] std::optional<PlayerRef> randomOpponent() const;
    [[nodiscard]] std::vector<PlayerRef> randomFriends() const;
    [[nodiscard]] std::vector<PlayerActivity> friends() const;
};

} // namespace zarn
