// The game server over libmicrohttpd. One thread polls every connection and runs the commands one after another, as
// SQLite would have them do anyway. After each round of polling it settles what that round's commands changed, and
// only then lets their answers go: turns that arrive together cost one sync to disk between them.
//
// A request whose answer waits for its commit is not suspended: libmicrohttpd asks for it again on every round until
// it is given. A suspended connection would be read once more as it is resumed, and one whose client has shut its
// sending side would then be dropped unanswered, although its change has been made.
#pragma once

#include "server/GameServer.hpp"
#include "server/Service.hpp"
#include "server/http/Gate.hpp"
#include "server/http/Listener.hpp"
#include "server/http/WebFolder.hpp"

#include <microhttpd.h>

#include <chrono>
#include <optional>
#include <thread>
#include <unordered_map>

namespace server {

inline constexpr std::string_view SCRIPT_PATH = "/games/zarn/server.php";

class HttpServer final : public GameServer {
public:
    HttpServer(WebFolder files, std::unique_ptr<Service> service, const std::string& host, Listener listener);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer() override;

    [[nodiscard]] bool isRunning() const { return mLoop.joinable(); }
    [[nodiscard]] std::uint16_t port() const override { return mPort; }
    [[nodiscard]] std::string url() const override { return mUrl; }

private:
    static MHD_Result onAccept(void* self, const sockaddr* address, socklen_t size);
    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char* version, const char* upload, std::size_t* uploadSize, void** progress);
    static void onCompleted(void* self, MHD_Connection* connection, void** progress, MHD_RequestTerminationCode why);
    static void onConnection(void* self, MHD_Connection* connection, void** socketContext,
                             MHD_ConnectionNotificationCode what);
    static void* onRequestLine(void* self, const char* uri, MHD_Connection* connection);

    void run(const std::stop_token& stop);
    /// One round of libmicrohttpd, with the gate's look before and after it.
    void runDaemon();
    /// Until a connection is due to time out or to have sent its headers; none while none is.
    [[nodiscard]] std::optional<std::chrono::nanoseconds> timeoutOfConnections() const;
    /// False when the time ran out first. No timeout waits for as long as it takes.
    bool waitForEvents(int events, std::optional<std::chrono::nanoseconds> timeout) const;

    MHD_Result serve(MHD_Connection* connection, std::string_view path);
    static MHD_Result sendAnswer(MHD_Connection* connection, Answer answer);
    /// Whether any answer was let go.
    bool letHeldAnswersGo();
    /// The address that we listen on, such as 0.0.0.0, may mean nothing to the client.
    [[nodiscard]] std::string originOf(MHD_Connection* connection) const;

    WebFolder mFiles;
    std::unique_ptr<Service> mService;
    std::uint16_t mPort;
    std::string mUrl;
    struct Held {
        Answer answer;
        bool isLetGo = false; ///< its changes are on disk, or have failed
    };
    /// Answers that wait for their changes to reach the disk, by the connection that waits for them.
    std::unordered_map<MHD_Connection*, Held> mHeld;
    bool mIsHolding = false; ///< some answer is not let go yet
    Gate mGate;
    int mWake; ///< an eventfd that ends the wait of the loop
    std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> mDaemon;
    // Last: it uses all of the above from the moment it starts until it is joined.
    std::jthread mLoop;
};

} // namespace server
