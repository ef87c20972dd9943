/*
 * Runs queued jobs on a few threads and returns their results on the game's thread. mUndelivered
 * owns the jobs in the order they came, while mWaiting holds bare pointers for the workers. The
 * mutex guards the queue, the stop flag and each job's finished flag.
 */
#include "runtime/core/Workers.hpp"

#include <algorithm>

namespace rt {

Workers& Workers::get() {
    static Workers workers;
    return workers;
}

Workers::Workers() {
    constexpr unsigned MOST_THREADS = 4;
    // The lower bound matters because hardware_concurrency may return 0.
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS); ++i)
        mThreads.emplace_back([this] { serve(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mMutex);
        // Jobs still waiting are dropped; a running one ends before its thread is joined.
        mStopping = true;
    }
    mChanged.notify_all();
    for (std::thread& thread : mThreads)
        thread.join();
}

void Workers::enqueue(std::function<void()> work, std::function<void()> done) {
    // Each job has its own allocation, so the workers' pointers survive growth of this vector.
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
        // Unlocked so that other workers can take jobs meanwhile.
        lock.unlock();
        job->work();
        lock.lock();
        job->finished = true;
        mChanged.notify_all();
    }
}

std::vector<std::unique_ptr<Workers::Job>> Workers::takeFinished() {
    const std::lock_guard lock(mMutex);
    std::vector<std::unique_ptr<Job>> finished;
    for (auto& job : mUndelivered)
        if (job->finished)
            finished.push_back(std::move(job));
    // Removes the slots emptied by the moves and keeps the order of the rest.
    std::erase(mUndelivered, nullptr);
    return finished;
}

void Workers::deliver() {
    // The lock is already released here, so a callback may queue new work.
    for (const auto& job : takeFinished())
        job->done();
}

void Workers::wait() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return std::ranges::all_of(mUndelivered, &Job::finished); });
}

} // namespace rt
