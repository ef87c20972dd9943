#include "runtime/core/Workers.hpp"

#include <algorithm>

namespace rt {

Workers& Workers::get() {
    static Workers workers;
    return workers;
}

Workers::Workers() {
    constexpr unsigned MOST_THREADS = 4;
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS); ++i)
        mThreads.emplace_back([this] { serve(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    for (std::thread& thread : mThreads)
        thread.join();
}

void Workers::enqueue(std::function<void()> work, std::function<void()> done) {
    mUndelivered.push_back(std::make_unique<Job>(Job{std::move(work), std::move(done)}));
    const std::lock_guard lock(mMutex);
    mWaiting.push_back(mUndelivered.back().get());
    mChanged.notify_all();
}

void Workers::serve() {
    std::unique_lock lock(mMutex);
    while (true) {
        mChanged.wait(lock, [this] { return mStopping || !mWaiting.empty(); });
        if (mStopping)
            return;
        Job* job = mWaiting.front();
        mWaiting.pop_front();
        lock.unlock();
        job->work();
        lock.lock();
        job->finished = true;
        mChanged.notify_all();
    }
}

bool Workers::isOldestFinished() {
    const std::lock_guard lock(mMutex);
    return isBusy() && mUndelivered.front()->finished;
}

void Workers::deliver() {
    while (isOldestFinished()) {
        const auto job = std::move(mUndelivered.front());
        mUndelivered.pop_front();
        job->done();
    }
}

void Workers::wait() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return !isBusy() || mUndelivered.front()->finished; });
}

} // namespace rt
