#include "server/GameServer.hpp"

#include "server/Service.hpp"
#include "server/http/Listener.hpp"
#include "server/http/WebFolder.hpp"

#include <fcntl.h>
#include <microhttpd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace server {

namespace {

constexpr std::string_view SCRIPT_PATH = "/games/zarn/server.php";

/// Also the longest URL. A last turn of a three-round match takes about 6 KB.
constexpr std::size_t CONNECTION_MEMORY_BYTES = std::size_t{64} * 1024;
constexpr unsigned MAX_CONNECTIONS = 4096;
constexpr unsigned IDLE_TIMEOUT_SECONDS = 120;

MHD_Result send(MHD_Connection* connection, unsigned status, MHD_Response* response, const char* contentType) {
    if (response == nullptr)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, contentType);
    const MHD_Result result = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return result;
}

MHD_Response* textResponse(std::string body) {
    return MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
}

MHD_Response* fileResponse(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return nullptr;
    struct stat facts {};
    MHD_Response* response = fstat(descriptor, &facts) == 0
                                 ? MHD_create_response_from_fd(static_cast<std::size_t>(facts.st_size), descriptor)
                                 : nullptr;
    if (response == nullptr)
        close(descriptor);
    return response;
}

Query queryOf(MHD_Connection* connection) {
    Query query;
    const auto add = [](void* target, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
                        std::size_t valueSize) {
        static_cast<Query*>(target)->emplace(std::string(key, keySize),
                                             value != nullptr ? std::string(value, valueSize) : "");
        return MHD_YES;
    };
    MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, add, &query);
    return query;
}

bool isAuthority(std::string_view text) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_:[]";
    return !text.empty() && text.find_first_not_of(ALLOWED) == std::string_view::npos;
}

/// One thread polls every connection and runs the commands one after another, as SQLite would
/// have them do anyway.
class HttpServer final : public GameServer {
public:
    HttpServer(WebFolder files, std::unique_ptr<Service> service, const std::string& host, Listener listener)
        : mFiles(std::move(files)), mService(std::move(service)), mPort(listener.port),
          mUrl("http://" + authority(host, listener.port)),
          mDaemon(MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, onRequest, this,
                                   MHD_OPTION_LISTEN_SOCKET, listener.socket, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                                   CONNECTION_MEMORY_BYTES, MHD_OPTION_CONNECTION_LIMIT, MAX_CONNECTIONS,
                                   MHD_OPTION_CONNECTION_TIMEOUT, IDLE_TIMEOUT_SECONDS, MHD_OPTION_END),
                  MHD_stop_daemon) {}

    [[nodiscard]] bool isRunning() const { return mDaemon != nullptr; }
    [[nodiscard]] std::uint16_t port() const override { return mPort; }
    [[nodiscard]] std::string url() const override { return mUrl; }

private:
    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char* /*version*/, const char* /*upload*/, std::size_t* uploadSize,
                                void** progress) {
        if (std::string_view(method) != MHD_HTTP_METHOD_GET)
            return send(connection, MHD_HTTP_METHOD_NOT_ALLOWED, textResponse("Only GET is served.\n"), "text/plain");
        // A reply to the first call, which only announces the headers, would end keep-alive.
        if (*progress == nullptr || *uploadSize != 0) {
            *progress = self;
            *uploadSize = 0;
            return MHD_YES;
        }
        return static_cast<HttpServer*>(self)->serve(connection, path);
    }

    MHD_Result serve(MHD_Connection* connection, std::string_view path) {
        if (path == SCRIPT_PATH) {
            Answer answer = mService->answer(queryOf(connection), originOf(connection));
            return send(connection, answer.isFailure ? MHD_HTTP_SERVICE_UNAVAILABLE : MHD_HTTP_OK,
                        textResponse(std::move(answer.body)), "application/json");
        }
        if (const std::filesystem::path* file = mFiles.find(path)) {
            if (MHD_Response* response = fileResponse(*file))
                return send(connection, MHD_HTTP_OK, response, contentTypeOf(*file));
        }
        return send(connection, MHD_HTTP_NOT_FOUND, textResponse("Not found.\n"), "text/plain");
    }

    /// The address that we listen on, such as 0.0.0.0, may mean nothing to the client.
    std::string originOf(MHD_Connection* connection) const {
        const char* host = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST);
        return host != nullptr && isAuthority(host) ? std::string("http://") + host : mUrl;
    }

    WebFolder mFiles;
    std::unique_ptr<Service> mService;
    std::uint16_t mPort;
    std::string mUrl;
    // Last: its thread uses all of the above from the moment it starts until it is stopped.
    std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> mDaemon;
};

} // namespace

std::unique_ptr<GameServer> GameServer::start(const Settings& settings, std::string& error) {
    WebFolder files(folderOf(settings) / "www");
    auto service = Service::open(settings, files.dailyPaths(), error);
    const auto listener = service ? listenOn(settings.host, settings.port, error) : std::nullopt;
    if (!listener)
        return nullptr;
    auto server = std::make_unique<HttpServer>(std::move(files), std::move(service), settings.host, *listener);
    if (!server->isRunning()) {
        error = "cannot start the HTTP service";
        return nullptr;
    }
    return server;
}

std::string GameServer::endpoint() const {
    return url() + std::string(SCRIPT_PATH);
}

} // namespace server
