#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The started, enabled components that override one per-step hook, in the order they joined
// (at their start, or when enabled again after it). Removal leaves a hole that is closed at the
// end of the frame, so passes never skip or repeat; a pass reads nothing but the list itself.
class UpdateList {
public:
    explicit UpdateList(int which) : which_(which) {}
    void Add(Component* c) {
        if (c->slots_[which_] >= 0) return;
        c->slots_[which_] = static_cast<int>(items_.size());
        items_.push_back(c);
    }
    void Remove(Component* c) {
        int& slot = c->slots_[which_];
        if (slot < 0) return;
        items_[slot] = nullptr;
        slot = -1;
        holes_ = true;
    }
    template <class Fn>
    void Run(Fn fn) {
        // Components added during the pass wait for the next one.
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (Component* c = items_[i]) fn(c);
        }
    }
    void Compact() {
        if (!holes_) return;
        size_t out = 0;
        for (Component* c : items_) {
            if (!c) continue;
            c->slots_[which_] = static_cast<int>(out);
            items_[out++] = c;
        }
        items_.resize(out);
        holes_ = false;
    }

private:
    int which_;
    std::vector<Component*> items_;
    bool holes_ = false;
};

namespace {
Runtime* g_current = nullptr;
uint64_t g_generation = 0;
enum { kUpdate = 0, kLate = 1, kFixed = 2 };
// How many pending starts ahead the loop asks for the memory it will read.
constexpr size_t kStartAhead = 16;

// A scene frees thousands of small blocks at once. glibc keeps freed blocks of up to 128 bytes
// unmerged and merges all of them at the next large allocation or free, in memory gone cold by
// then: at 10,000 objects that one merge was a third of an unload. Only the smallest blocks are
// kept that way now; the others merge with their neighbours as they are freed.
void TuneAllocatorOnce() {
#if defined(__GLIBC__)
    static const bool tuned = [] { return mallopt(M_MXFAST, 64) == 1; }();
    (void)tuned;
#endif
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    TuneAllocatorOnce();
    previous_ = g_current;
    g_current = this;
    ++g_generation;
    time_.fixedDeltaTime = 0.02f;
    clock_ = options_.clock ? options_.clock : std::make_shared<SystemClock>();
    frameTimer_ = options_.frameTimer ? options_.frameTimer : std::make_shared<SteadyFrameTimer>();
    boundTime_.Rebind(&time_);
    boundClock_.Rebind(clock_.get());
    boundHost_.Rebind(this);
    Random::Global().Seed(options_.seed);
    index_ = std::make_unique<ObjectIndex>();
    routines_ = std::make_unique<RoutineScheduler>();
    boundRoutines_.Rebind(routines_.get());
    for (int i = 0; i < 3; ++i) updates_[i] = std::make_unique<UpdateList>(i);
    prefs_ = std::make_unique<Prefs>(options_.dataDir);
    boundPrefs_.Rebind(prefs_.get());
    localization_ = std::make_unique<Localization>();
    boundLocalization_.Rebind(localization_.get());
    boundText_.Rebind(localization_.get());
    content_ = std::make_unique<Content>(options_.contentDir);
    scenes_ = std::make_unique<SceneManager>();
    content_->SetTemplateScene(scenes_->Hidden());
    try {
        ReadProjectSettings();
    } catch (...) {
        // A runtime that fails to start leaves the one before it current.
        g_current = previous_;
        throw;
    }
    Application::ResetForRuntime();
}

Runtime::~Runtime() {
    routines_->StopAll();
    scenes_->Clear();
    routines_->StopAll();
    systems_.clear();
    ownedSystems_.clear();
    content_.reset();
    scenes_.reset();
    g_current = previous_;
}

Runtime& Runtime::Current() {
    assert(g_current && "no engine runtime exists");
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

uint64_t Runtime::Generation() { return g_generation; }

void Runtime::SetClock(std::shared_ptr<Clock> clock) {
    if (!clock) return;
    clock_ = std::move(clock);
    boundClock_.Rebind(clock_.get());
}

void Runtime::ReadProjectSettings() {
    Layers::Reset();
    std::vector<std::string> list;
    if (ProjectSettings layers(*content_, "layers"); layers) {
        FieldCodec<std::vector<std::string>>::Read(layers.Section(), list, layers.Context());
        if (list.size() > static_cast<size_t>(Layers::kCount)) layers.Context().Fail("at most 32 layers");
        Layers::SetNames(list);
    }
    if (ProjectSettings tags(*content_, "tags"); tags) {
        FieldCodec<std::vector<std::string>>::Read(tags.Section(), list, tags.Context());
        Layers::SetTags(list);
    }
    if (ProjectSettings scenes(*content_, "scenes"); scenes) {
        FieldCodec<std::vector<std::string>>::Read(scenes.Section(), list, scenes.Context());
        scenes_->SetBuildList(list);
    }
    // The content files the game cannot run without: one missing is broken content at start, not
    // a game that runs on without it.
    if (ProjectSettings required(*content_, "required"); required) {
        FieldCodec<std::vector<std::string>>::Read(required.Section(), list, required.Context());
        for (const auto& path : list) {
            if (!content_->Exists(path)) throw ContentError(path + ": a required content file is missing");
        }
    }
    localization_->ReadSettings(*content_);
}

void Runtime::AddSystem(RuntimeSystem* system, int order) {
    RemoveSystem(system);
    auto it = std::upper_bound(systems_.begin(), systems_.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    systems_.insert(it, {system, order});
}

void Runtime::RemoveSystem(RuntimeSystem* system) {
    std::erase_if(systems_, [system](const SystemEntry& e) { return e.system == system; });
}

void Runtime::JoinUpdates(Component* c) {
    const uint8_t hooks = c->Hooks();
    if (hooks & kHookUpdate) updates_[kUpdate]->Add(c);
    if (hooks & kHookLateUpdate) updates_[kLate]->Add(c);
    if (hooks & kHookFixedUpdate) updates_[kFixed]->Add(c);
}

void Runtime::RegisterEnabled(Component* c) {
    // Components not yet started join the per-step lists at their start.
    if (c->started_) JoinUpdates(c);
    if (!c->started_ && !c->pendingStart_) {
        c->pendingStart_ = true;
        pendingStarts_.emplace_back(c);
    }
}

void Runtime::UnregisterEnabled(Component* c) {
    for (auto& list : updates_) list->Remove(c);
}

void Runtime::StopRoutinesOf(const Component* c) { routines_->StopOwnedBy(c); }

void Runtime::RunPendingStarts() {
    // Starts may enable more components; those start in this same call.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStarts_);
        const size_t count = batch.size();
        for (size_t i = 0; i < count; ++i) {
            // A spawn of thousands starts them all in one step, long after they were made: the
            // component (its table and flags) and its life record are asked for a few ahead.
            if (i + kStartAhead < count) {
                Prefetch(batch[i + kStartAhead].Address(), 128);
                Prefetch(batch[i + kStartAhead].LifeAddress());
            }
            auto& ref = batch[i];
            Component* c = ref.Get();
            if (!c) continue;
            c->pendingStart_ = false;
            if (c->started_ || !c->registered_) continue;
            c->started_ = true;
            c->OnStart();
            if (ref.Get() && c->registered_) JoinUpdates(c);
        }
    }
}

void Runtime::StartFrame() {
    auto now = frameTimer_->Now();
    if (options_.targetFrameRate > 0 && frameStarted_) {
        // Due one share of the second after the previous frame began. A frame that overran starts
        // at once, and the one after it is due a share later (no burst to catch up). A sleep that
        // ends a little late is the scheduler's lateness, not the frame's: the frame counts as
        // started when due, so the next one makes the lateness up; a stall longer than a share
        // (the process was stopped) is not made up.
        const auto share = std::chrono::nanoseconds(1'000'000'000LL / options_.targetFrameRate);
        const auto due = frameStart_ + share;
        if (now < due) {
            frameTimer_->SleepUntil(due);
            const auto woke = frameTimer_->Now();
            now = woke - due < share ? due : woke;
        }
    }
    frameInterval_ = frameStarted_ ? now - frameStart_ : std::chrono::nanoseconds(-1);
    frameStart_ = now;
    frameStarted_ = true;
}

void Runtime::AdvanceClocks() {
    float unscaled = options_.frameSeconds;
    // A wall-clock frame lasts from the previous frame's start to its own.
    if (!options_.virtualTime && frameInterval_.count() >= 0) {
        unscaled = static_cast<float>(std::chrono::duration<double>(frameInterval_).count());
    }
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    time_.realtime += unscaled;
    time_.deltaTime = std::min(unscaled, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    if (auto* manual = dynamic_cast<ManualClock*>(clock_.get()); manual && manual->followFrames) {
        manual->Advance(std::chrono::duration<double>(unscaled));
    }
}

void Runtime::FixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    // Rounding must not drop a step when frame and fixed step are equal.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        time_.inFixedStep = true;
        time_.fixedTime += step;
        updates_[kFixed]->Run([](Component* c) { c->OnFixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep(time_.fixedDeltaTime);
        routines_->AfterFixedStep();
        time_.inFixedStep = false;
        RunPendingStarts();
    }
}

void Runtime::Step() {
    StartFrame();
    inFrame_ = true;
    AdvanceClocks();
    mainQueue_.Drain();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FrameStart();
    RunPendingStarts();
    FixedSteps();
    RunPendingStarts();
    updates_[kUpdate]->Run([](Component* c) { c->OnUpdate(); });
    routines_->AfterUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->AfterUpdate();
    updates_[kLate]->Run([](Component* c) { c->OnLateUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Render();
    routines_->AtEndOfFrame();
    DestroyQueued();
    inFrame_ = false;
    scenes_->Update();
    DestroyQueued();
    for (auto& list : updates_) list->Compact();
}

void Runtime::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Runtime::RunSeconds(double seconds) {
    // Frame deltas are floats: a whole number of frames must not fall just short of the span.
    const double end = time_.time + seconds - 1e-6;
    while (time_.time < end && !quitRequested_) Step();
}

void Runtime::QueueDestroy(Object* obj) {
    if (auto* so = dynamic_cast<SceneObject*>(obj)) so->destroying_ = true;
    destroyQueue_.push_back(obj->Life());
}

void Runtime::DestroyQueued() {
    // Destroys may queue more destroys (from OnDestroy); those go in the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<std::shared_ptr<ObjectLife>> batch;
        batch.swap(destroyQueue_);
        for (auto& life : batch) {
            if (life->object) DestroyImmediate(life->object);
        }
    }
}

namespace {
void MarkDestroying(SceneObject* obj, std::vector<SceneObject*>& subtree) {
    subtree.push_back(obj);
    for (const auto& child : obj->Children()) MarkDestroying(child.get(), subtree);
}
}  // namespace

void Runtime::DestroyObjectNow(SceneObject* obj) {
    std::vector<SceneObject*> subtree;
    MarkDestroying(obj, subtree);
    std::vector<Ref<SceneObject>> refs(subtree.begin(), subtree.end());
    for (SceneObject* o : subtree) o->destroying_ = true;
    for (auto& r : refs) {
        if (SceneObject* o = r.Get()) {
            for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->ObjectDestroying(*o);
        }
    }
    if (obj->activeInHierarchy_) obj->PropagateActive(false);
    for (auto& r : refs) {
        SceneObject* o = r.Get();
        if (!o) continue;
        std::vector<Ref<Component>> comps(o->components_.size());
        for (size_t i = 0; i < comps.size(); ++i) comps[i] = o->components_[i].get();
        for (auto& cr : comps) {
            Component* c = cr.Get();
            if (c && c->created_) {
                c->created_ = false;
                c->OnDestroy();
            }
        }
    }
    if (!refs[0]) return;
    auto owned = refs[0]->DetachFromOwner();
    owned.reset();
}

void Runtime::DestroyComponentNow(Component* c) {
    Ref<Component> ref(c);
    if (c->registered_) c->Disable();
    routines_->StopOwnedBy(c);
    if (ref && c->created_) {
        c->created_ = false;
        c->OnDestroy();
    }
    if (!ref) return;
    SceneObject& obj = c->Object();
    index_->Remove(c);
    auto& comps = obj.components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

template <class Fn>
void Runtime::ForEachActiveComponent(Fn fn) {
    std::vector<Ref<Component>> all;
    for (const auto& [id, c] : index_->All()) {
        if (c && c->IsActiveAndEnabled()) all.emplace_back(c);
    }
    for (auto& r : all) {
        if (Component* c = r.Get()) fn(c);
    }
}

void Runtime::SendPause(bool paused) {
    ForEachActiveComponent([paused](Component* c) { c->OnAppPause(paused); });
    Application::onPause.Invoke(paused);
}

void Runtime::SendFocus(bool focused) {
    ForEachActiveComponent([focused](Component* c) { c->OnAppFocus(focused); });
    Application::onFocus.Invoke(focused);
}

void Runtime::Shutdown() {
    if (quitting_) return;
    quitting_ = true;
    ForEachActiveComponent([](Component* c) { c->OnAppQuit(); });
    Application::onQuit.Invoke();
    if (!prefs_->Save()) Log::Error("could not save prefs on quit");
}

}  // namespace engine
