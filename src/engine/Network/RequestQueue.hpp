// What all ResourceLoaders share: the pending and in-flight lists, the count of transfers, and the cache.
// Callbacks run inside its steps and may queue more, so no step keeps a position in a list across a callback.
#pragma once

#include "engine/Network/ImageCache.hpp"
#include "engine/Network/ResourceLoader.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/net/HttpClient.hpp"

#include <list>

namespace engine {

class RequestQueue : public rt::Owner {
public:
    static constexpr double FIRST_PAUSE_SECONDS = 0.25;
    static constexpr double LONGEST_PAUSE_SECONDS = 5;

    struct Request {
        ResourceLoader::Type type;
        std::string url;
        std::string key; ///< requests of one type and key never run at the same time
        ResourceLoader::DataCallback onData;
        ResourceLoader::ImageCallback onImage;
        int id = 0;
        /// A data request that has gone unanswered for this long says so to onOverdue, and goes on.
        double patienceSeconds = 0;
        ResourceLoader::OverdueCallback onOverdue;
        bool isOneOff = false; ///< its reply is kept only among the latest
        double pauseSeconds = FIRST_PAUSE_SECONDS;
        rt::TimerId timeoutTimer = rt::TimerId::None;
        rt::TimerId pauseTimer = rt::TimerId::None;
        rt::TimerId patienceTimer = rt::TimerId::None;
    };

    [[nodiscard]] static RequestQueue& getInstance();

    void add(Request request);
    /// What the replies of the run take in memory.
    [[nodiscard]] std::size_t cachedBytes() const { return mImageCache.bytes(); }
    /// What the latest of the replies that are never asked for again take.
    [[nodiscard]] std::size_t cachedLatestBytes() const { return mImageCache.latestDataBytes(); }

private:
    using RequestPtr = std::shared_ptr<Request>;

    void doRequestList();
    [[nodiscard]] bool mayStart(const Request& request) const;
    template <class Predicate>
    [[nodiscard]] RequestPtr takePending(Predicate wanted);
    /// Return whether the cache answered. Otherwise a transfer has begun.
    bool start(const RequestPtr& request);
    bool doLoadData(const RequestPtr& request);
    bool doLoadImage(const RequestPtr& request);
    void removeFromCurrentList(const RequestPtr& request);
    void endTransfer(const RequestPtr& request);

    /// Calls the data callback, once.
    static void answer(const RequestPtr& request, const std::string& bytes);
    void handleGetDataComplete(const RequestPtr& request, const std::string& bytes);
    void handleGetDataError(const RequestPtr& request, const std::string& error);
    void loadImageHandler(const RequestPtr& request, std::string bytes);
    void completeImageHandler(const RequestPtr& request, rt::Bitmap bitmap);
    void completeImageError(const RequestPtr& request, const std::string& error);
    void onImageTimeout(const RequestPtr& request);
    static void tellOverdue(const RequestPtr& request);

    std::list<RequestPtr> mLoadRequest;
    std::list<RequestPtr> mCurrentRequest;
    int mActiveRequests = 0;
    ImageCache mImageCache;
};

} // namespace engine
