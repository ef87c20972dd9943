// The client side of the game server's protocol: one operation for each command. It builds the URL and hands it to
// the request queue; it never looks at a reply (see Reply). Replies to commands sent together come in any order.
//     Server::gainCoins(500, rt::tied(this, &Footer::coinGainCallback));
#pragma once

#include "zarnchallenge/Data/ChallengeRecord.hpp"
#include "zarnchallenge/Data/UserData.hpp"

#include <functional>

namespace zarn {

using ReplyCallback = std::function<void(const std::string& bytes, int id)>;
/// The command has gone unanswered for Server::PATIENCE_SECONDS. It is still being sent, and its reply still counts.
using OverdueCallback = std::function<void()>;

class Server {
public:
    /// How long a screen waits for an answer before it hears that none has come, and says that the server is not
    /// answering. Every command is sent again, under its own call id, until it is answered: the server carries out a
    /// call once however often it comes, where another call might do it twice, and a slow answer is still an answer.
    /// So a screen that has heard of no answer asks nothing again, and takes the reply when it comes.
    static constexpr double PATIENCE_SECONDS = 8;

    Server() = delete;

    /// The server as scheme, host and port.
    static void setHost(const std::string& host);
    /// The start that all commands share. Each reading takes the next call id.
    [[nodiscard]] static std::string serverURL();
    [[nodiscard]] static bool isConnected() { return !mPrivateKey.empty(); }

    /// Makes `id` the user of every later command.
    static void loginUser(const std::string& id, const std::string& oldID, const std::string& name,
                          const std::string& appName, const std::string& platform, const std::string& idType,
                          const std::string& email, ReplyCallback callback);
    static void updateName(const std::string& name, ReplyCallback callback = {});
    static void updateUser(const UserData& data, ReplyCallback callback = {});
    static void updateToken(const std::string& deviceToken);
    static void updatePlayerInfo(const rt::Json& player);
    static void gameData(ReplyCallback callback, OverdueCallback overdue = {});

    static void challengeData(ReplyCallback callback, OverdueCallback overdue = {});
    static void challengeUser(const std::string& friendID, const std::string& friendName, const rt::Json& state,
                              ReplyCallback callback, OverdueCallback overdue = {});
    static void challengeInfo(const std::string& challengeID, ReplyCallback callback, OverdueCallback overdue = {});
    static void getQuickGame(ReplyCallback callback, OverdueCallback overdue = {});
    static void updateChallangeData(const std::string& gameID, const rt::Json& state, int coins,
                                    const std::string& action, bool quickgame, ReplyCallback callback);
    /// `completed` is 1 from the player whose turn resolved the last round, 2 from the other after watching it.
    static void completeChallange(const std::string& gameID, int completed = 1, const std::string& action = {},
                                  ReplyCallback callback = {});
    /// `win` is 0 when player1 won, 1 for a draw, 2 when player2 won.
    static void completeQuickGame(int win, ReplyCallback callback = {});
    static void nudgeFriend(const ChallengeRecord& game, ReplyCallback callback = {});

    static void gainCoins(int coins, ReplyCallback callback);
    static void startPurchase(const std::string& name);
    static void completePurchase(const std::string& name);
    static void playAdColony(int coins);

    static void randomGame(ReplyCallback callback = {}, OverdueCallback overdue = {});
    static void randomFriends(ReplyCallback callback = {});
    static void getFriendInfo(const std::vector<std::string>& friends, ReplyCallback callback);

    /// For a command whose reply is XML and of no interest.
    static void callbackCompleted(const std::string& data, int id);

    static inline std::string mUrl;
    static inline std::string mVersion = "1";
    static inline std::string mID;
    static inline std::uint32_t mCallCount = 0;
    static inline std::string mPrivateKey;
};

} // namespace zarn
