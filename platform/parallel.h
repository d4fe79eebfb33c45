// Shares out independent jobs among the machine's cores, for drawing and baking. The game itself runs on one
// thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace zandrel {

// Calls job(0) to job(count - 1), and returns when all are done. Put the longest first: it falls to the
// calling thread, which need not wait for a core, and the rest are begun in order.
template <class Job>
void inParallel(std::size_t count, const Job& job, std::size_t mostThreads = SIZE_MAX) {
    if (count == 0) return;
    std::atomic<std::size_t> next = 1;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    std::vector<std::future<void>> others;
    const auto threads = std::min<std::size_t>({count, mostThreads, std::thread::hardware_concurrency()});
    while (others.size() + 1 < threads) others.push_back(std::async(std::launch::async, work));
    job(0);
    work();
    for (std::future<void>& other : others) other.get();
}

}  // namespace zandrel
