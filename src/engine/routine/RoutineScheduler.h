#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler;

// The state of one started routine: what it waits for and which coroutine to resume.
struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    Component* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    Routine::Handle root;
    std::coroutine_handle<> resume;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> condition;
    bool conditionValue = true;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// Runs routines at the points of the frame loop that their waits name.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler the game loop bound (Bound<RoutineScheduler>).
    static RoutineScheduler& Current();
    static RoutineScheduler* TryCurrent();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    void StopAll();

    // Frame-loop phases.
    void AfterFixedStep();
    void AfterUpdate();
    void AtEndOfFrame();

    void Suspend(Routine::Handle h, WaitKind kind, double until, std::function<bool()> condition = {},
                 bool conditionValue = true);
    int Count() const;

private:
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Collect();
    template <class Pred>
    void ResumeWhere(Pred ready);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    bool dirty_ = false;
};

}  // namespace engine
