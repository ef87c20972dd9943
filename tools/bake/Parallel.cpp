#include "bake/Parallel.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(cores, count)) {
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic increment hands each index to just one worker, and a slow piece holds up
            // only its own.
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        }));
    }
    // get() rethrows a worker's error; the other futures still wait for their threads when they
    // are destroyed.
    for (auto& worker : workers) {
        worker.get();
    }
}

} // namespace bake
