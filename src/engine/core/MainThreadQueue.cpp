/*
 * Passes callables between threads through one mutex-guarded vector.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets the batch run unlocked, so a callback can call Post without deadlocking.
        batch.swap(pending_);
    }
    for (auto& fn : batch) fn();
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    // Already true while Drain is still running its batch.
    return pending_.empty();
}

}  // namespace engine
