/*
 * Collects work from any thread under a mutex and runs it in batches on the thread that calls
 * RunPending.
 */
#include "platform/main_thread_queue.h"

#include <utility>

namespace Game::Platform {

void MainThreadQueue::Post(std::function<void()> action) {
    // Calling an empty function would throw in RunPending.
    if (!action) return;
    std::lock_guard<std::mutex> guard(_lock);
    _pending.push_back(std::move(action));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> guard(_lock);
        // Taking the batch out lets actions run unlocked, so one that posts does not deadlock.
        ready.swap(_pending);
    }
    for (auto& action : ready) action();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard<std::mutex> guard(_lock);
    return _pending.size();
}

}  // namespace Game::Platform
