#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
struct RoutineTask;

// A routine: a coroutine that can wait for frames, time, the fixed step, the end of the frame, a
// condition or another routine. Start one with StartRoutine (owned by a component) or
// Routines::Start (global). Only a routine may co_await the waits below.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it as part of the awaiting one; it resumes when the child ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Names a started routine, for stopping it or asking whether it still runs.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, Seconds, Realtime, FixedStep, EndOfFrame, Until };

// Waits one frame (resumes after the next frame's OnUpdate).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for seconds of game time (scaled; stalls while the time scale is 0).
struct Wait {
    float seconds = 0;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for seconds of unscaled time.
struct WaitRealtime {
    float seconds = 0;
    explicit WaitRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for the end of the next fixed step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the current frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// g++ 12 destroys a lambda temporary that captures by value inside a co_await expression twice
// (once at a wrong address), so `co_await WaitUntil([ref] {...})` frees what the capture holds.
// The waits below refuse such a temporary at compile time: name the lambda first
// (`auto ready = [ref] {...}; co_await WaitUntil(ready);`). Lambdas capturing only by reference
// and std::function values are fine.
template <class F>
concept SafeWaitCondition = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

// Waits until the condition holds (checked now, then once per frame after OnUpdate).
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>) explicit WaitUntil(F&& c)
        : condition(std::forward<F>(c)) {
        static_assert(SafeWaitCondition<F>, "name a lambda that captures by value before co_await WaitUntil(...)");
    }
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits while the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>) explicit WaitWhile(F&& c)
        : condition(std::forward<F>(c)) {
        static_assert(SafeWaitCondition<F>, "name a lambda that captures by value before co_await WaitWhile(...)");
    }
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Starts a routine owned by a component: it stops when the component's object is deactivated
// or destroyed. It runs at once up to its first wait. An inactive owner starts nothing.
RoutineHandle StartRoutine(Component* owner, Routine routine);
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(Component* owner);
bool IsRoutineRunning(RoutineHandle handle);
// Calls fn after seconds of game time (or unscaled time), unless its owner stops it first.
RoutineHandle Delay(Component* owner, float seconds, std::function<void()> fn, bool realtime = false);

namespace Routines {
// Starts a routine that belongs to no object and runs until it ends or is stopped.
RoutineHandle Start(Routine routine);
}  // namespace Routines

}  // namespace engine
