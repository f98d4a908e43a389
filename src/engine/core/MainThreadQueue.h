#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the game thread by other threads; drained once per frame, in posting order.
class MainThreadQueue {
public:
    // Safe from any thread.
    void Post(std::function<void()> fn);
    // Runs everything posted so far; work posted while draining waits for the next drain.
    int Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
