/*
 * Lets coroutines be awaited by other coroutines and turns each wait into an entry in the
 * scheduler. A wait's await_suspend hands its handle, a wait kind and any deadline or condition to
 * Suspend, and the scheduler resumes it in a later pass. The free functions forward to the bound
 * scheduler.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// An awaited child passes control straight back to its parent. Only a root, having no
// continuation, marks the task finished, and the frame stays suspended so that its error can still
// be read.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

// The child takes over the parent's task, so a wait inside it makes the child the handle to
// resume. Returning its handle starts it at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.task = parent.promise().task;
    child.continuation = parent;
    return handle_;
}

// Rethrows in the parent what escaped the child, so the parent can catch it.
void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace {
RoutineScheduler& Scheduler() { return RoutineScheduler::Current(); }
const TimeState& State() { return Time::State(); }
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { Scheduler().Suspend(h, WaitKind::NextFrame, 0); }

void Wait::await_suspend(Routine::Handle h) const {
    Scheduler().Suspend(h, WaitKind::Seconds, Time::GameTime() + seconds);
}

// The deadline is on the unscaled clock, the one AfterUpdate compares this kind with.
void WaitRealtime::await_suspend(Routine::Handle h) const {
    Scheduler().Suspend(h, WaitKind::Realtime, State().unscaledTime + seconds);
}

void NextFixedStep::await_suspend(Routine::Handle h) const { Scheduler().Suspend(h, WaitKind::FixedStep, 0); }

void EndOfFrame::await_suspend(Routine::Handle h) const { Scheduler().Suspend(h, WaitKind::EndOfFrame, 0); }

void WaitUntil::await_suspend(Routine::Handle h) const {
    Scheduler().Suspend(h, WaitKind::Until, 0, condition, true);
}

// Shares the Until kind with WaitUntil, but waits for false.
void WaitWhile::await_suspend(Routine::Handle h) const {
    Scheduler().Suspend(h, WaitKind::Until, 0, condition, false);
}

RoutineHandle StartRoutine(Component* owner, Routine routine) { return Scheduler().Start(owner, std::move(routine)); }

// Does nothing when no scheduler is bound, unlike starting, which asserts one.
void StopRoutine(RoutineHandle handle) {
    if (RoutineScheduler* s = RoutineScheduler::TryCurrent()) s->Stop(handle);
}

void StopAllRoutines(Component* owner) {
    if (RoutineScheduler* s = RoutineScheduler::TryCurrent()) s->StopOwnedBy(owner);
}

bool IsRoutineRunning(RoutineHandle handle) { return Scheduler().IsRunning(handle); }

namespace {
// The parameters live in the coroutine's frame, so fn survives the wait, and stopping the routine
// destroys it uncalled.
Routine DelayRoutine(float seconds, bool realtime, std::function<void()> fn) {
    if (realtime) {
        co_await WaitRealtime(seconds);
    } else {
        co_await Wait(seconds);
    }
    fn();
}
}  // namespace

RoutineHandle Delay(Component* owner, float seconds, std::function<void()> fn, bool realtime) {
    return Scheduler().Start(owner, DelayRoutine(seconds, realtime, std::move(fn)));
}

RoutineHandle Routines::Start(Routine routine) { return Scheduler().Start(nullptr, std::move(routine)); }

}  // namespace engine
