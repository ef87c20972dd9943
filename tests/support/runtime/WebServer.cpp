#include "support/runtime/WebServer.hpp"

#include <arpa/inet.h>
#include <microhttpd.h>

#include <memory>

namespace support {
namespace {

// The library splits the query off and decodes the path; this hook sees the target before that. Each connection has
// its own thread, which carries it to the handler.
thread_local std::string rawTarget;

void* rememberTarget(void*, const char* target, MHD_Connection*) {
    rawTarget = target;
    return nullptr;
}

} // namespace

WebServer::WebServer(Handler handler) : mHandler(std::move(handler)) {
    const MHD_AccessHandlerCallback serve = [](void* self, MHD_Connection* connection, const char*, const char*,
                                               const char*, const char*, std::size_t*, void**) {
        Reply reply = static_cast<WebServer*>(self)->answer(rawTarget);
        if (reply.status == 0)
            return MHD_NO;
        const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> response(
            MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY),
            MHD_destroy_response);
        // A kept connection that is dropped would make the client ask again by itself, unseen by the test.
        MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONNECTION, "close");
        return MHD_queue_response(connection, reply.status, response.get());
    };

    sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    mDaemon = MHD_start_daemon(MHD_USE_THREAD_PER_CONNECTION | MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr,
                               nullptr, serve, this, MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_URI_LOG_CALLBACK,
                               rememberTarget, nullptr, MHD_OPTION_END);
}

WebServer::~WebServer() {
    MHD_stop_daemon(mDaemon);
}

std::string WebServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(MHD_get_daemon_info(mDaemon, MHD_DAEMON_INFO_BIND_PORT)->port) + path;
}

std::vector<std::string> WebServer::requests() const {
    const std::lock_guard lock(mMutex);
    return mRequests;
}

WebServer::Reply WebServer::answer(const std::string& target) {
    {
        const std::lock_guard lock(mMutex);
        mRequests.push_back(target);
    }
    return mHandler(target);
}

} // namespace support
