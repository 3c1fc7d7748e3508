#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace engine {

// Runs work(worker, workers) on workers threads at once, this one among them as worker 0; worker k
// takes the items k, k + workers, ... of what it shares out. Returns when all are done.
template <typename Work>
void RunOnWorkers(std::size_t workers, const Work& work) {
    workers = std::max<std::size_t>(workers, 1);
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    for (std::size_t k = 1; k < workers; ++k) {
        threads.emplace_back([&work, k, workers] { work(k, workers); });
    }
    work(0, workers);
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace engine
