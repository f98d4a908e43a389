#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/LocalizedString.h"
#include "engine/core/Bound.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneHost.h"

namespace engine {

class Component;
class Content;
class Localization;
class ObjectIndex;
class Prefs;
class RoutineScheduler;
class SceneManager;
class SceneObject;
class UpdateList;

struct RuntimeOptions {
    uint64_t seed = 1;
    // Virtual frames of exactly frameSeconds (deterministic); otherwise the wall clock times frames.
    bool virtualTime = true;
    float frameSeconds = 0.02f;
    // Root of the game's content; empty for a runtime that loads nothing from disk.
    std::string contentDir;
    // Where prefs are kept; empty keeps them in memory only.
    std::string dataDir;
    // Calendar clock; null means the machine's clock.
    std::shared_ptr<Clock> clock;
    // Target frames per second (0: as fast as possible): each frame starts one share of the second
    // after the one before it, so everything done between two steps (drawing, presenting) counts
    // against that share; a frame that overran is followed at once. Virtual frames keep their
    // length, so a machine too slow for the target plays the same game, only slower than the clock.
    int targetFrameRate = 0;
    // The clock frames are timed and paced by; null means the machine's steady clock.
    std::shared_ptr<FrameTimer> frameTimer;
};

// A subsystem driven by the frame loop (physics, tweens, rendering...). Each hook runs at its point
// of the frame, for systems in the order of their `order` value.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void FrameStart() {}
    // After every component's OnFixedUpdate, once per fixed step.
    virtual void FixedStep(float /*dt*/) {}
    // After OnUpdate and the routines, before OnLateUpdate.
    virtual void AfterUpdate() {}
    // After OnLateUpdate.
    virtual void Render() {}
    // An object is about to be destroyed (its components are still there).
    virtual void ObjectDestroying(SceneObject& /*obj*/) {}
};

// The game loop: owns the scenes, the update lists, the routines, the content, prefs and clocks.
// One runtime exists at a time; engine calls reach it through Runtime::Current(). The layers
// below it reach what they need through the bindings it makes (its clocks, routines, prefs,
// localisation) and through SceneHost, which it implements.
class Runtime : public SceneHost {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // Runs one frame: the wait for its start when paced, queued main-thread work, fixed steps,
    // OnUpdate, routines, systems, OnLateUpdate, rendering, end-of-frame routines, then the destroys
    // asked for in the frame.
    void Step();
    void RunFrames(int64_t frames);
    // Runs frames until that much game time has passed (or quit was asked).
    void RunSeconds(double seconds);
    bool InFrame() const { return inFrame_; }

    // Sends OnAppPause/OnAppFocus to every active component and raises the application relays.
    void SendPause(bool paused);
    void SendFocus(bool focused);
    // Asks the loop to stop after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Sends OnAppQuit once, raises the quit relay and saves prefs. Called by the app before exit.
    void Shutdown();
    bool IsQuitting() const { return quitting_; }

    TimeState& GetTime() { return time_; }
    const Clock& GetClock() const { return *clock_; }
    FrameTimer& GetFrameTimer() { return *frameTimer_; }
    // When the current (or last) frame began on the frame timer, after its pacing wait.
    std::chrono::nanoseconds FrameStartTime() const { return frameStart_; }
    void SetClock(std::shared_ptr<Clock> clock);
    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return *routines_; }
    ObjectIndex& Index() override { return *index_; }
    Content& GetContent() { return *content_; }
    Prefs& GetPrefs() { return *prefs_; }
    Localization& GetLocalization() { return *localization_; }
    MainThreadQueue& MainQueue() { return mainQueue_; }
    Random& GetRandom() { return Random::Global(); }
    const RuntimeOptions& Options() const { return options_; }

    void AddSystem(RuntimeSystem* system, int order = 0);
    void RemoveSystem(RuntimeSystem* system);
    // The runtime's own instance of a system, made (and added at `order`) on first use and
    // destroyed with the runtime. Engine areas reach their system this way.
    template <class T>
    T& GetOrCreateSystem(int order = 0) {
        if (T* existing = FindSystem<T>()) return *existing;
        auto made = std::make_unique<T>();
        T& ref = *made;
        ownedSystems_.push_back(std::move(made));
        AddSystem(&ref, order);
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.system)) return t;
        }
        return nullptr;
    }

    // Plumbing for the object model.
    void RegisterEnabled(Component* c) override;
    void UnregisterEnabled(Component* c) override;
    void StopRoutinesOf(const Component* c) override;
    void QueueDestroy(Object* obj);
    void DestroyObjectNow(SceneObject* obj);
    void DestroyComponentNow(Component* c);
    // Increases with every runtime made in this process, so per-runtime flags can tell stale ones.
    static uint64_t Generation();
    // Suspends lifecycle hooks while content builds objects (nested calls count).
    void BeginBuild() override { ++building_; }
    void EndBuild() override { --building_; }
    bool Building() const override { return building_ > 0; }
    int64_t FramesRun() const { return time_.frameCount; }

private:
    // Reads this runtime's sections of the project settings: layers, tags, scenes, localisation.
    void ReadProjectSettings();
    // Waits until the frame is due (when paced) and notes when it starts.
    void StartFrame();
    void AdvanceClocks();
    void RunPendingStarts();
    void JoinUpdates(Component* c);
    void FixedSteps();
    void DestroyQueued();
    template <class Fn>
    void ForEachActiveComponent(Fn fn);

    struct SystemEntry {
        RuntimeSystem* system;
        int order;
    };

    RuntimeOptions options_;
    Runtime* previous_ = nullptr;
    TimeState time_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<FrameTimer> frameTimer_;
    MainThreadQueue mainQueue_;
    std::unique_ptr<ObjectIndex> index_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<UpdateList> updates_[3];
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::shared_ptr<ObjectLife>> destroyQueue_;
    std::vector<SystemEntry> systems_;
    std::vector<std::unique_ptr<RuntimeSystem>> ownedSystems_;
    // Declared after what they point at, so they end (restoring the previous runtime's) first.
    Bound<TimeState> boundTime_{nullptr};
    Bound<const Clock> boundClock_{nullptr};
    Bound<SceneHost> boundHost_{nullptr};
    Bound<RoutineScheduler> boundRoutines_{nullptr};
    Bound<Prefs> boundPrefs_{nullptr};
    Bound<Localization> boundLocalization_{nullptr};
    Bound<const TextSource> boundText_{nullptr};
    double fixedAccumulator_ = 0;
    std::chrono::nanoseconds frameStart_{0};
    // The previous frame's start to this one's; negative before the second frame.
    std::chrono::nanoseconds frameInterval_{-1};
    bool frameStarted_ = false;
    int building_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitting_ = false;
};

}  // namespace engine
