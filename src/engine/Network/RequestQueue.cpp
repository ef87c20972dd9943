/*
 * Carries out the data and image requests of the whole program. add() puts a request in the
 * pending list, takePending() moves it to the running list, and start() answers it from the cache
 * or begins a transfer. A good reply is cached and handed to the caller, then endTransfer() lets
 * requests waiting for that URL go ahead, and others after them. mActiveRequests also counts
 * transfers that pause or decode, so each increment in a load needs one decrement on every way
 * out.
 */
#include "engine/Network/RequestQueue.hpp"

#include "runtime/core/Immortal.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Workers.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Only data requests use this limit: a 503 is sent again, while a 404 counts as a reply and its
// body is cached.
constexpr int FIRST_SERVER_ERROR_STATUS = 500;
constexpr double MILLISECONDS_PER_SECOND = 1000;

} // namespace

RequestQueue& RequestQueue::getInstance() {
    static rt::Immortal<RequestQueue> queue;
    return *queue;
}

void RequestQueue::add(Request request) {
    auto pending = std::make_shared<Request>(std::move(request));
    // The timer is set before the request can start, because the cache may answer it inside
    // doRequestList(), and answer() must find the timer to cancel it. Time spent in the pending
    // list counts too.
    if (pending->type == ResourceLoader::TYPE_DATA && pending->patienceSeconds > 0 && pending->onOverdue)
        pending->patienceTimer =
            rt::Clock::get().after(pending->patienceSeconds, this, [pending] { tellOverdue(pending); });
    mLoadRequest.push_back(std::move(pending));
    doRequestList();
}

// A data key includes the form variables, so requests for one URL with different variables may run
// together, while those with equal ones wait for each other.
bool RequestQueue::mayStart(const Request& request) const {
    return std::ranges::none_of(mCurrentRequest, [&](const RequestPtr& running) {
        return running->type == request.type && running->key == request.key;
    });
}

template <class Predicate>
RequestQueue::RequestPtr RequestQueue::takePending(Predicate wanted) {
    const auto found =
        std::ranges::find_if(mLoadRequest, [&](const RequestPtr& each) { return wanted(*each) && mayStart(*each); });
    if (found == mLoadRequest.end())
        return nullptr;
    // The request is on the running list before start() sees it, so a callback that queues the
    // same one again cannot start it a second time alongside.
    mCurrentRequest.splice(mCurrentRequest.end(), mLoadRequest, found);
    return mCurrentRequest.back();
}

void RequestQueue::doRequestList() {
    // Answers from the cache take no slot, so one call may serve many requests. Each round
    // searches from the front again, since callbacks may have changed the lists.
    while (mActiveRequests < ResourceLoader::MAX_REQUEST) {
        const RequestPtr request = takePending([](const Request&) { return true; });
        if (!request)
            return;
        if (start(request))
            removeFromCurrentList(request);
    }
}

bool RequestQueue::start(const RequestPtr& request) {
    return request->type == ResourceLoader::TYPE_DATA ? doLoadData(request) : doLoadImage(request);
}

// Those that waited for the same URL are served before any other request starts.
void RequestQueue::removeFromCurrentList(const RequestPtr& request) {
    mCurrentRequest.remove(request);
    // The match is by URL and not by key, because the cache is looked up by URL.
    while (const RequestPtr twin = takePending([&](const Request& each) { return each.url == request->url; }))
        if (start(twin))
            mCurrentRequest.remove(twin);
}

void RequestQueue::endTransfer(const RequestPtr& request) {
    removeFromCurrentList(request);
    --mActiveRequests;
    doRequestList();
}

bool RequestQueue::doLoadData(const RequestPtr& request) {
    if (const auto bytes = mImageCache.findData(request->url)) {
        answer(request, *bytes);
        return true;
    }
    ++mActiveRequests;
    rt::HttpClient::get().fetch(request->url, rt::tied(this, [this, request](const rt::HttpResponse& response) {
                                    if (response.status == 0 || response.status >= FIRST_SERVER_ERROR_STATUS)
                                        handleGetDataError(request, response.problem());
                                    else
                                        handleGetDataComplete(request, response.body);
                                }));
    return false;
}

void RequestQueue::answer(const RequestPtr& request, const std::string& bytes) {
    // Cancelled before the callback runs, so that an answered request is not reported overdue
    // afterwards.
    rt::Clock::get().cancel(std::exchange(request->patienceTimer, rt::TimerId::None));
    if (request->onData)
        request->onData(bytes, request->id);
}

void RequestQueue::handleGetDataComplete(const RequestPtr& request, const std::string& bytes) {
    mImageCache.addImage(request->url, bytes,
                         request->isOneOff ? ImageCache::Kept::AmongTheLatest : ImageCache::Kept::ForTheRun);
    answer(request, bytes);
    endTransfer(request);
}

// The request keeps its place among the running transfers while it pauses. Its URL may hold a token, and is not logged.
void RequestQueue::handleGetDataError(const RequestPtr& request, const std::string& error) {
    // exchange() returns the current pause and stores the next one: 0.25, 0.5, 1, 2, 4, then 5 s
    // from there on.
    const double pause =
        std::exchange(request->pauseSeconds, std::min(request->pauseSeconds * 2, LONGEST_PAUSE_SECONDS));
    rt::log::debug("A request failed ({}); sending it again in {} s", error, pause);
    request->pauseTimer = rt::Clock::get().after(pause, this, [this, request] {
        request->pauseTimer = rt::TimerId::None;
        // The slot is given back first, because doLoadData() counts the new attempt itself. It may
        // also find a reply that a request with another key has cached during the pause.
        --mActiveRequests;
        if (doLoadData(request)) {
            removeFromCurrentList(request);
            doRequestList();
        }
    });
}

bool RequestQueue::doLoadImage(const RequestPtr& request) {
    if (const rt::Bitmap* bitmap = mImageCache.findImage(request->url)) {
        if (request->onImage)
            request->onImage(*bitmap);
        return true;
    }
    ++mActiveRequests;
    rt::HttpClient::get().fetch(request->url, rt::tied(this, [this, request](rt::HttpResponse response) {
                                    if (response.isSuccess())
                                        loadImageHandler(request, std::move(response.body));
                                    else
                                        completeImageError(request, response.problem());
                                }));
    return false;
}

void RequestQueue::loadImageHandler(const RequestPtr& request, std::string bytes) {
    // Set only once the bytes are here, so a slow download does not use up the time for decoding.
    request->timeoutTimer = rt::Clock::get().after(ResourceLoader::TIMEOUT_LENGTH / MILLISECONDS_PER_SECOND, this,
                                                   [this, request] { onImageTimeout(request); });
    const auto decoded = [this, request](std::optional<rt::Bitmap> bitmap) {
        if (request->timeoutTimer == rt::TimerId::None)
            return; // the attempt has timed out
        rt::Clock::get().cancel(request->timeoutTimer);
        if (bitmap)
            completeImageHandler(request, std::move(*bitmap));
        else
            completeImageError(request, "not a picture");
    };
    rt::Workers::get().run([bytes = std::move(bytes)] { return rt::Bitmap::decode(bytes); }, rt::tied(this, decoded));
}

void RequestQueue::completeImageHandler(const RequestPtr& request, rt::Bitmap bitmap) {
    mImageCache.addImage(request->url, bitmap);
    if (request->onImage)
        request->onImage(std::move(bitmap));
    endTransfer(request);
}

void RequestQueue::completeImageError(const RequestPtr& request, const std::string& error) {
    --mActiveRequests;
    rt::log::debug("completeImageError: {} - {}", error, request->url);
    // Nothing was cached, so requests waiting for this URL get no precedence here: doRequestList()
    // takes them in their turn, and the next one makes its own attempt.
    mCurrentRequest.remove(request);
    doRequestList();
}

// Whether it waits in the pending list, runs or pauses between attempts, it goes on: a late reply still counts.
void RequestQueue::tellOverdue(const RequestPtr& request) {
    request->patienceTimer = rt::TimerId::None;
    rt::log::debug("A request has gone unanswered for {} s; its caller hears of it", request->patienceSeconds);
    request->onOverdue();
}

void RequestQueue::onImageTimeout(const RequestPtr& request) {
    request->timeoutTimer = rt::TimerId::None;
    --mActiveRequests;
    removeFromCurrentList(request);
    // The copy becomes a new Request at the back of the pending list. The old object keeps a
    // timeoutTimer of None, by which a late decoding result is recognised and dropped.
    add(*request);
}

} // namespace engine
