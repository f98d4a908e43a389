/*
 * Owns the started routines and resumes each in the frame phase its wait names. Start runs a
 * routine to its first wait, where Suspend records what it waits for; the phase methods then go
 * through ResumeWhere to pick the ready tasks and Resume them. Ending is in two steps: Finish
 * destroys the coroutine and marks the list dirty, and Collect later drops the empty tasks.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// Takes the coroutine over from the Routine, so a refused start must destroy it here. An empty
// routine or an inactive owner gives an invalid handle.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (owner && !owner->Object().ActiveInHierarchy()) {
        Log::Error("StartRoutine: '" + owner->Object().name + "' is inactive; the routine was not started");
        h.destroy();
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->scheduler = this;
    task->id = nextId_++;
    task->owner = owner;
    if (owner) task->ownerLife = owner->Life();
    task->root = h;
    task->resume = h;
    // Must be set before the first Resume, since Suspend finds the task through the promise.
    h.promise().task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    const RoutineHandle handle{ref.id};
    Resume(ref);  // runs up to its first wait
    return handle;
}

RoutineScheduler& RoutineScheduler::Current() {
    RoutineScheduler* scheduler = TryCurrent();
    assert(scheduler && "no game loop has bound its routines");
    return *scheduler;
}

RoutineScheduler* RoutineScheduler::TryCurrent() { return Bound<RoutineScheduler>::Get(); }

// Only records the wait; nothing is resumed here. The handle may be a nested child's, which is why
// resume is kept apart from root.
void RoutineScheduler::Suspend(Routine::Handle h, WaitKind kind, double until, std::function<bool()> condition,
                               bool conditionValue) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->resume = h;
    task->wait = kind;
    task->until = until;
    task->frame = Time::State().frameCount;
    task->condition = std::move(condition);
    task->conditionValue = conditionValue;
}

// Runs the task until it suspends again or ends. Errors of awaited children reach the root through
// await_resume unless a parent catches them, so checking the root's promise is enough.
void RoutineScheduler::Resume(RoutineTask& task) {
    task.wait = WaitKind::None;
    task.running = true;
    task.resume.resume();
    task.running = false;
    if (task.root.promise().error) {
        try {
            std::rethrow_exception(task.root.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine failed: ") + e.what());
        } catch (...) {
            Log::Error("routine failed");
        }
        task.finished = true;
    }
    if (task.finished || task.stopRequested) Finish(task);
}

// Safe to repeat, as a task without a root is left alone.
void RoutineScheduler::Finish(RoutineTask& task) {
    if (!task.root) return;
    task.finished = true;
    if (task.running) {
        // Stopped from inside itself: destroyed once it suspends.
        task.stopRequested = true;
        return;
    }
    // The root is cleared before the destroy, so destructors in the frame that stop this same
    // routine find nothing left to do. Child routines held in the frame go with it.
    auto root = std::exchange(task.root, {});
    root.destroy();
    dirty_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_) {
        if (t->id == handle.id && t->root) {
            Finish(*t);
            return;
        }
    }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    if (!owner) return;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.owner == owner && t.root) Finish(t);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& t : tasks_) {
        if (t->id == handle.id) return t->root && !t->finished;
    }
    return false;
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->root) Finish(*tasks_[i]);
    }
    Collect();
}

int RoutineScheduler::Count() const {
    int n = 0;
    for (const auto& t : tasks_) n += (t->root && !t->finished) ? 1 : 0;
    return n;
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred ready) {
    // Routines started during the pass wait for the next one.
    const size_t count = tasks_.size();
    // Goes by index because a resumed routine may start others and make the vector reallocate; the
    // tasks themselves are held by pointer and do not move.
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (!t.root || t.finished || t.running) continue;
        // Asks the shared life record instead of the owner pointer, which may dangle once the
        // component is gone.
        if (t.ownerLife && !t.ownerLife->object) {
            Finish(t);
            continue;
        }
        if (ready(t)) Resume(t);
    }
    Collect();
}

void RoutineScheduler::Collect() {
    if (!dirty_) return;
    // A running task is kept, as Resume still uses it after the coroutine returns.
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return !t->root && !t->running; });
    dirty_ = false;
}

void RoutineScheduler::AfterFixedStep() {
    ResumeWhere([](const RoutineTask& t) { return t.wait == WaitKind::FixedStep; });
}

void RoutineScheduler::AfterUpdate() {
    const TimeState& s = Time::State();
    ResumeWhere([&s](const RoutineTask& t) {
        // A wait begun in this frame is not ready in the same frame: one suspended in frame 10 is
        // first tested in frame 11, even for a wait of zero seconds.
        if (t.frame >= s.frameCount && t.wait != WaitKind::None) return false;
        switch (t.wait) {
            case WaitKind::NextFrame: return true;
            // The small margin absorbs rounding in the clock: with until at 2.5, a time of
            // 2.4999995 already counts as reached.
            case WaitKind::Seconds: return s.time + 1e-6 >= t.until;
            case WaitKind::Realtime: return s.unscaledTime + 1e-6 >= t.until;
            case WaitKind::Until: return t.condition() == t.conditionValue;
            default: return false;
        }
    });
}

void RoutineScheduler::AtEndOfFrame() {
    ResumeWhere([](const RoutineTask& t) { return t.wait == WaitKind::EndOfFrame; });
}

}  // namespace engine
