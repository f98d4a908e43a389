#pragma once
#include <functional>
#include <memory>

namespace services {

// Delivers one service's callbacks through the engine's main-thread queue, at the next drain,
// after a number of frames, or after seconds of unscaled game time. Calls still waiting when the
// dispatcher is cancelled or destroyed are dropped, so a service never calls back after it is gone.
class Dispatcher {
public:
    Dispatcher();
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // At the next drain (the start of the next frame).
    void Post(std::function<void()> fn);
    // At the drain `frames` frames from now (at least one).
    void AfterFrames(int frames, std::function<void()> fn);
    // At the first drain when at least `seconds` of unscaled time have passed.
    void AfterSeconds(double seconds, std::function<void()> fn);
    // Drops every call still waiting.
    void CancelAll();
    // Calls posted and neither run nor dropped yet.
    int Waiting() const { return *waiting_; }

private:
    void Hop(std::function<void()> step);
    void HopUntil(double dueUnscaledTime, std::function<void()> fn);
    std::shared_ptr<int> waiting_;
};

}  // namespace services
