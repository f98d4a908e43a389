/*
 * Builds every delay from Hop, which posts one step to the main queue. The shared counter holds
 * the number of waiting calls and also serves as a life token. Queued steps hold it weakly, so
 * they do nothing once it is replaced or destroyed.
 */
#include "services/core/Dispatcher.h"

#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"

namespace services {

Dispatcher::Dispatcher() : waiting_(std::make_shared<int>(0)) {}

Dispatcher::~Dispatcher() = default;

void Dispatcher::Hop(std::function<void()> step) {
    auto* runtime = engine::Runtime::TryCurrent();
    // With no current runtime the call is dropped and not counted.
    if (!runtime) return;
    ++*waiting_;
    runtime->MainQueue().Post([alive = std::weak_ptr<int>(waiting_), step = std::move(step)] {
        auto waiting = alive.lock();
        if (!waiting) return;
        --*waiting;
        step();
    });
}

void Dispatcher::Post(std::function<void()> fn) { Hop(std::move(fn)); }

void Dispatcher::AfterFrames(int frames, std::function<void()> fn) {
    if (frames <= 1) {
        Hop(std::move(fn));
        return;
    }
    // Three frames take three hops, with counts 3, 2 and 1; the last one runs `fn`.
    Hop([this, frames, fn = std::move(fn)]() mutable { AfterFrames(frames - 1, std::move(fn)); });
}

void Dispatcher::AfterSeconds(double seconds, std::function<void()> fn) {
    HopUntil(engine::Time::UnscaledTime() + seconds, std::move(fn));
}

// Re-posted every frame until due: the queue is the only way a service reaches the game.
void Dispatcher::HopUntil(double due, std::function<void()> fn) {
    Hop([this, due, fn = std::move(fn)]() mutable {
        if (engine::Time::UnscaledTime() + 1e-9 >= due) {
            fn();
        } else {
            HopUntil(due, std::move(fn));
        }
    });
}

// Swapping the counter expires the old token and restarts the count at zero.
void Dispatcher::CancelAll() { waiting_ = std::make_shared<int>(0); }

}  // namespace services
