// Threads for slow work such as decoding files. A job touches nothing of the game; its result is handed over on
// the game's thread, between frames.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace rt {

class Workers {
public:
    [[nodiscard]] static Workers& get();
    ~Workers();

    /// Runs `work()` on a worker, and later `done(result)` from deliver().
    template <class Work, class Done>
    void run(Work work, Done done) {
        auto result = std::make_shared<std::optional<decltype(work())>>();
        enqueue([result, work = std::move(work)]() mutable { result->emplace(work()); },
                [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }

    /// Hands over the results that are ready, oldest job first.
    void deliver();
    /// Blocks until every job has finished, after which the order of delivery is always the same.
    void wait();
    [[nodiscard]] bool isBusy() const { return !mUndelivered.empty(); }

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
        bool finished = false;
    };

    Workers();
    void enqueue(std::function<void()> work, std::function<void()> done);
    void serve();
    [[nodiscard]] std::vector<std::unique_ptr<Job>> takeFinished();

    std::vector<std::unique_ptr<Job>> mUndelivered; // the game thread's alone
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Job*> mWaiting;
    bool mStopping = false;
    std::vector<std::thread> mThreads;
};

} // namespace rt
