#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/runtime/Runtime.h"

namespace services {

template <class T>
class Promise;

// The reading end of one asynchronous answer of a service. Answers are set on the main thread,
// and continuations run there: those waiting when the answer comes run with it, one added
// afterwards runs at the next drain of the main-thread queue. Routines wait for one with
// `auto done = [f] { return f.IsDone(); }; co_await engine::WaitUntil(done);` (a named lambda:
// see WaitUntil).
template <class T>
class Future {
public:
    Future() = default;

    bool Valid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->done; }
    // The answer; only meaningful once IsDone().
    const T& Value() const { return state_->value; }
    void Then(std::function<void(const T&)> fn) const {
        if (!state_ || !fn) return;
        if (!state_->done) {
            state_->then.push_back(std::move(fn));
            return;
        }
        auto* runtime = engine::Runtime::TryCurrent();
        if (!runtime) return;
        runtime->MainQueue().Post([state = state_, fn = std::move(fn)] { fn(state->value); });
    }

private:
    friend class Promise<T>;
    struct State {
        bool done = false;
        T value{};
        std::vector<std::function<void(const T&)>> then;
    };
    explicit Future(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// The writing end: a service keeps it and resolves it once, on the main thread.
template <class T>
class Promise {
public:
    Promise() : state_(std::make_shared<typename Future<T>::State>()) {}

    Future<T> GetFuture() const { return Future<T>(state_); }
    bool IsDone() const { return state_->done; }
    // Sets the answer and runs the waiting continuations; a second answer is ignored.
    void Resolve(T value) const {
        if (state_->done) return;
        state_->done = true;
        state_->value = std::move(value);
        auto waiting = std::move(state_->then);
        state_->then.clear();
        for (auto& fn : waiting) fn(state_->value);
    }

private:
    std::shared_ptr<typename Future<T>::State> state_;
};

}  // namespace services
