/*
 * Runs HTTP GETs on one curl multi handle. fetch() sets up a Transfer and files it in mTransfers
 * under its easy handle; nothing moves until poll() drives curl, which hands the body to collect()
 * piece by piece. poll() then takes ended transfers out of the map and calls back. The map owns
 * each easy handle while curl works on it, so a handle has to leave the multi handle before its
 * Transfer is destroyed.
 */
#include "runtime/net/HttpClient.hpp"

#include "runtime/core/Immortal.hpp"
#include "runtime/core/Text.hpp"

#include <curl/curl.h>

#include <vector>

namespace rt {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

std::size_t collect(char* bytes, std::size_t, std::size_t count, void* body) {
    auto& collected = *static_cast<std::string*>(body);
    // Counts the bytes that really arrive, so a reply that announces no length is bounded too. A
    // piece that would end exactly at the limit is still taken.
    if (collected.size() + count > HttpClient::MAX_REPLY_BYTES)
        return 0; // fails the transfer
    collected.append(bytes, count);
    return count;
}

CURLM* startCurl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

bool isHttpUrl(std::string_view url) {
    const std::string lower = toLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

struct HttpClient::Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    Callback callback;
    HttpResponse response;
};

HttpClient& HttpClient::get() {
    static Immortal<HttpClient> client;
    return *client;
}

HttpClient::HttpClient() : mMulti(startCurl()) {}

HttpClient::~HttpClient() {
    // Only detaches the handles; they are freed after this body, when mTransfers is destroyed.
    for (const auto& [handle, transfer] : mTransfers)
        curl_multi_remove_handle(mMulti, handle);
    curl_multi_cleanup(mMulti);
}

void HttpClient::fetch(const std::string& url, Callback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->callback = std::move(callback);

    CURL* handle = transfer->handle.get();
    if (isHttpUrl(url)) // without a URL the transfer fails like any other, where curl would guess at a scheme
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // Holds a redirect to the same schemes as the first request.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L); // libcurl's default, stated so that nobody turns it off
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_REPLY_BYTES));
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    // Together with the next option: less than one byte a second, for the whole stall time, ends
    // the transfer.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, TOTAL_TIMEOUT_SECONDS);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->response.body);

    curl_multi_add_handle(mMulti, handle);
    // The Transfer stays at its place on the heap when its pointer moves, so the body address
    // given to curl above remains valid.
    mTransfers.emplace(handle, std::move(transfer));
}

void HttpClient::poll(int waitMilliseconds) {
    if (!isBusy())
        return;
    if (waitMilliseconds > 0)
        curl_multi_poll(mMulti, nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(mMulti, &count);

    // Callbacks wait until the loop is over, because one may call fetch(), which changes
    // mTransfers and the multi handle.
    std::vector<std::unique_ptr<Transfer>> ended;
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &count)) {
        CURL* handle = message->easy_handle;
        HttpResponse& response = ended.emplace_back(std::move(mTransfers.extract(handle).mapped()))->response;
        // A 404 counts as CURLE_OK: its status and body are passed on. After a failure the whole
        // response is replaced, which drops a partial body and leaves status 0.
        if (message->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
        } else {
            response = {.error = curl_easy_strerror(message->data.result)};
        }
        // Ends the life of the message as well, so its result has to be read before this.
        curl_multi_remove_handle(mMulti, handle);
    }
    for (const auto& transfer : ended)
        transfer->callback(std::move(transfer->response));
}

} // namespace rt
