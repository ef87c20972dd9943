#include "server/http/HttpServer.hpp"

#include "server/http/Responses.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>

namespace server {

namespace {

/// Holds a request: the longest URL that the gate lets through, its keys and the usual headers.
constexpr std::size_t CONNECTION_MEMORY_BYTES = std::size_t{64} * 1024;
constexpr unsigned MAX_CONNECTIONS = 4096;
/// Between requests. A request has much less time once its first byte has come: Gate::GRACE.
constexpr unsigned IDLE_TIMEOUT_SECONDS = 120;

/// How long changes wait for others to share their sync to disk, a round at a time: a small part of what the sync
/// takes.
constexpr std::chrono::microseconds GATHERING_WAIT{150};
constexpr int MAX_GATHERING_ROUNDS = 16;

bool isAuthority(std::string_view text) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_:[]";
    return !text.empty() && text.find_first_not_of(ALLOWED) == std::string_view::npos;
}

} // namespace

HttpServer::HttpServer(WebFolder files, std::unique_ptr<Service> service, const std::string& host, Listener listener)
    : mFiles(std::move(files)), mService(std::move(service)), mPort(listener.port),
      mUrl("http://" + authority(host, listener.port)), mWake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      mDaemon(MHD_start_daemon(MHD_USE_EPOLL, 0, onAccept, this, onRequest, this, MHD_OPTION_NOTIFY_COMPLETED,
                               onCompleted, this, MHD_OPTION_NOTIFY_CONNECTION, onConnection, this,
                               MHD_OPTION_URI_LOG_CALLBACK, onRequestLine, this, MHD_OPTION_LISTEN_SOCKET,
                               listener.socket, MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_MEMORY_BYTES,
                               MHD_OPTION_CONNECTION_LIMIT, MAX_CONNECTIONS, MHD_OPTION_CONNECTION_TIMEOUT,
                               IDLE_TIMEOUT_SECONDS, MHD_OPTION_END),
              MHD_stop_daemon) {
    if (mDaemon && mWake >= 0)
        mLoop = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

HttpServer::~HttpServer() {
    if (mLoop.joinable()) {
        mLoop.request_stop();
        const std::uint64_t one = 1;
        std::ignore = write(mWake, &one, sizeof one);
        mLoop.join();
        // The last round's answers were let go but not yet sent: one run hands them over, the next sends them.
        MHD_run(mDaemon.get());
        MHD_run(mDaemon.get());
    }
    if (mWake >= 0)
        close(mWake);
}

MHD_Result HttpServer::onAccept(void* self, const sockaddr* address, socklen_t /*size*/) {
    return static_cast<HttpServer*>(self)->mGate.admits(address) ? MHD_YES : MHD_NO;
}

MHD_Result HttpServer::onRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                 const char* /*version*/, const char* /*upload*/, std::size_t* uploadSize,
                                 void** progress) {
    auto* server = static_cast<HttpServer*>(self);
    if (!server->mGate.isOpen(connection))
        return MHD_NO;
    if (*progress == nullptr && !server->mGate.headArrived(connection))
        return MHD_NO;
    if (std::string_view(method) != MHD_HTTP_METHOD_GET)
        return sendResponse(connection, MHD_HTTP_METHOD_NOT_ALLOWED, textResponse("Only GET is served.\n"),
                            "text/plain");
    // The game sends none, and one that trickled in would hold the connection for as long as it lasted.
    if (*progress == nullptr && hasBody(connection))
        return sendResponse(connection, MHD_HTTP_CONTENT_TOO_LARGE, refusalResponse("the server takes no request body"),
                            "application/json");
    // A reply to the first call, which only announces the headers, would end keep-alive.
    if (*progress == nullptr || *uploadSize != 0) {
        *progress = self;
        *uploadSize = 0;
        return MHD_YES;
    }
    return server->serve(connection, path);
}

void HttpServer::onCompleted(void* self, MHD_Connection* connection, void** /*progress*/,
                             MHD_RequestTerminationCode why) {
    auto* server = static_cast<HttpServer*>(self);
    server->mHeld.erase(connection);
    if (why == MHD_REQUEST_TERMINATED_COMPLETED_OK)
        server->mGate.answered(connection);
}

void HttpServer::onConnection(void* self, MHD_Connection* connection, void** /*socketContext*/,
                              MHD_ConnectionNotificationCode what) {
    Gate& gate = static_cast<HttpServer*>(self)->mGate;
    if (what == MHD_CONNECTION_NOTIFY_STARTED)
        gate.opened(connection);
    else
        gate.closed(connection);
}

void* HttpServer::onRequestLine(void* self, const char* uri, MHD_Connection* connection) {
    static_cast<HttpServer*>(self)->mGate.requestLine(connection, uri);
    return nullptr;
}

void HttpServer::run(const std::stop_token& stop) {
    const int events = MHD_get_daemon_info(mDaemon.get(), MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
    // Answers that were let go are handed over by the next run, which nothing else may wake.
    bool hasLetGo = false;
    while (!stop.stop_requested()) {
        if (!hasLetGo)
            waitForEvents(events, timeoutOfConnections());
        mGate.cutOverdue();
        runDaemon();
        // A change costs a sync to disk. Those that arrive while one waits for it share that sync.
        for (int round = 0; mIsHolding && round < MAX_GATHERING_ROUNDS; ++round) {
            if (!waitForEvents(events, GATHERING_WAIT))
                break;
            runDaemon();
        }
        hasLetGo = letHeldAnswersGo();
        // Connections whose answers went in this round, and whose clients have stopped sending.
        mGate.look();
    }
}

void HttpServer::runDaemon() {
    mGate.look();
    MHD_run(mDaemon.get());
}

std::optional<std::chrono::nanoseconds> HttpServer::timeoutOfConnections() const {
    std::optional<std::chrono::nanoseconds> timeout = mGate.untilNextDeadline();
    MHD_UNSIGNED_LONG_LONG milliseconds = 0;
    if (MHD_get_timeout(mDaemon.get(), &milliseconds) == MHD_YES) {
        const std::chrono::milliseconds ofConnections(
            std::min<MHD_UNSIGNED_LONG_LONG>(milliseconds, std::numeric_limits<int>::max()));
        timeout = timeout ? std::min<std::chrono::nanoseconds>(*timeout, ofConnections) : ofConnections;
    }
    return timeout;
}

bool HttpServer::waitForEvents(int events, std::optional<std::chrono::nanoseconds> timeout) const {
    std::array<pollfd, 2> ready{{{events, POLLIN, 0}, {mWake, POLLIN, 0}}};
    timespec limit{};
    if (timeout) {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(*timeout);
        limit = {seconds.count(), (*timeout - seconds).count()};
    }
    return ppoll(ready.data(), ready.size(), timeout ? &limit : nullptr, nullptr) > 0;
}

MHD_Result HttpServer::serve(MHD_Connection* connection, std::string_view path) {
    if (path == SCRIPT_PATH) {
        // Called again on every round until it is answered.
        if (const auto held = mHeld.find(connection); held != mHeld.end()) {
            if (!held->second.isLetGo)
                return MHD_YES;
            Answer answer = std::move(held->second.answer);
            mHeld.erase(held);
            return sendAnswer(connection, std::move(answer));
        }
        Answer answer = mService->answer(queryOf(connection), originOf(connection));
        if (!answer.isHeld)
            return sendAnswer(connection, std::move(answer));
        mHeld.insert_or_assign(connection, Held{std::move(answer)});
        mIsHolding = true;
        return MHD_YES;
    }
    if (const std::filesystem::path* file = mFiles.find(path)) {
        if (MHD_Response* response = fileResponse(*file))
            return sendResponse(connection, MHD_HTTP_OK, response, contentTypeOf(*file));
    }
    return sendResponse(connection, MHD_HTTP_NOT_FOUND, textResponse("Not found.\n"), "text/plain");
}

MHD_Result HttpServer::sendAnswer(MHD_Connection* connection, Answer answer) {
    return sendResponse(connection, answer.isFailure ? MHD_HTTP_SERVICE_UNAVAILABLE : MHD_HTTP_OK,
                        textResponse(std::move(answer.body)), "application/json");
}

bool HttpServer::letHeldAnswersGo() {
    const bool isSettled = mService->settle();
    for (auto& [connection, held] : mHeld) {
        if (!held.isLetGo && !isSettled)
            held.answer = Service::failure();
        held.isLetGo = true;
    }
    return std::exchange(mIsHolding, false);
}

std::string HttpServer::originOf(MHD_Connection* connection) const {
    const char* host = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST);
    return host != nullptr && isAuthority(host) ? std::string("http://") + host : mUrl;
}

} // namespace server
