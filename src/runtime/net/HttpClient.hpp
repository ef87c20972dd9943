// HTTP GET that never blocks a frame: http and https only, certificates verified, with time-outs and a bound on the
// reply's size.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

struct HttpResponse {
    int status = 0; ///< 0 when no whole reply came
    std::string body;
    std::string error; ///< why no whole reply came

    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
    /// For the log, when it is no success.
    [[nodiscard]] std::string problem() const { return status ? "HTTP status " + std::to_string(status) : error; }
};

[[nodiscard]] bool isHttpUrl(std::string_view url);

class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    static constexpr std::size_t MAX_REPLY_BYTES = 16 << 20;
    static constexpr long CONNECT_TIMEOUT_SECONDS = 10;
    static constexpr long STALL_TIMEOUT_SECONDS = 15;
    static constexpr long TOTAL_TIMEOUT_SECONDS = 120;

    [[nodiscard]] static HttpClient& get();

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// The callback runs exactly once, from a later poll(). Tie it to its owner.
    void fetch(const std::string& url, Callback callback);

    /// Moves the transfers on and calls back for those that have ended, waiting at most that long for news.
    void poll(int waitMilliseconds = 0);
    [[nodiscard]] bool isBusy() const { return !mTransfers.empty(); }
    [[nodiscard]] std::size_t transferCount() const { return mTransfers.size(); }

private:
    struct Transfer;

    void* mMulti;
    std::map<void*, std::unique_ptr<Transfer>> mTransfers;
};

} // namespace rt
