/*
 * Turns a loader's settings into requests for the shared RequestQueue, which does the rest; the
 * loader itself need not outlive the call.
 */
#include "engine/Network/ResourceLoader.hpp"

#include "engine/Network/RequestQueue.hpp"
#include "runtime/core/Text.hpp"

namespace engine {

void ResourceLoader::getData(const std::string& url, DataCallback callback, int id) const {
    // The key only decides which requests may run together; the URL is fetched as given. For a URL
    // U, variables a=1 and b=2 give "U/a=1&b=2", in name order whatever order they were set in.
    std::string key = url;
    char separator = '/';
    for (const auto& [name, value] : mVars) {
        key.append(1, separator).append(rt::percentEncode(name)).append("=").append(rt::percentEncode(value));
        separator = '&';
    }
    RequestQueue::getInstance().add({.type = TYPE_DATA,
                                     .url = url,
                                     .key = key,
                                     .onData = std::move(callback),
                                     .id = id,
                                     .patienceSeconds = mPatienceSeconds,
                                     .onOverdue = mOnOverdue,
                                     .isOneOff = mIsOneOff});
}

void ResourceLoader::loadImage(const std::string& url, ImageCallback callback) const {
    if (!url.empty())
        RequestQueue::getInstance().add({.type = TYPE_IMAGE, .url = url, .key = url, .onImage = std::move(callback)});
}

} // namespace engine
