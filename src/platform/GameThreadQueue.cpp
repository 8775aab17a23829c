/*
 * Passes tasks between threads through two lists that trade places; Drain clears the one it ran,
 * ready for the next swap.
 */
#include "platform/GameThreadQueue.h"

namespace td {

void GameThreadQueue::Post(Task task) {
    const std::lock_guard guard(lock);
    posted.push_back(std::move(task));
}

void GameThreadQueue::Drain() {
    {
        const std::lock_guard guard(lock);
        if (posted.empty()) return;
        std::swap(running, posted);
    }
    for (const Task& task : running) task();
    running.clear();
}

} // namespace td
