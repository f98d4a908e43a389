/*
 * Times the engine's basic per-frame machinery: the component update pass, relay calls, routine
 * resumes and the liveness test of a Ref. Each benchmark sets up its own Runtime and scene before
 * creating objects, because CreateObject is given neither. The population is built outside the
 * timed loop, and the item count divides the result down to one component, listener, routine or
 * reference.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Relay.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

// The least work an update can do, so the figure is mostly the cost of reaching it.
class Spinner : public Component {
public:
    int ticks = 0;
    void OnUpdate() override { ++ticks; }
};

// Components that override nothing per frame: they must cost nothing in the update pass.
class Idle : public Component {};

void BM_UpdateDispatch(benchmark::State& state) {
    Runtime rt;
    rt.Scenes().CreateScene("bench");
    for (int i = 0; i < 10000; ++i) {
        SceneObject* o = CreateObject("o");
        o->AddComponent<Spinner>();
        o->AddComponent<Idle>();
    }
    // One frame runs untimed, so first-frame work on the 20,000 new components stays out of the
    // figure.
    rt.Step();
    for (auto _ : state) rt.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateDispatch);

// The floor: the same objects, one virtual call each from a plain vector.
void BM_PlainVirtualLoop(benchmark::State& state) {
    Runtime rt;
    rt.Scenes().CreateScene("bench");
    std::vector<Component*> list;
    for (int i = 0; i < 10000; ++i) {
        SceneObject* o = CreateObject("o");
        list.push_back(o->AddComponent<Spinner>());
        o->AddComponent<Idle>();
    }
    for (auto _ : state) {
        // Called through the base pointer, so this is the same override that the update pass
        // reaches in BM_UpdateDispatch.
        for (Component* c : list) c->OnUpdate();
        // Makes the compiler treat the tick counts as read, so it cannot drop or merge the
        // increments between passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainVirtualLoop);

class Listener : public Component {
public:
    int got = 0;
    void On(int v) { got += v; }
};

void BM_RelayDispatch1000(benchmark::State& state) {
    Runtime rt;
    rt.Scenes().CreateScene("bench");
    Relay<int> relay;
    for (int i = 0; i < 1000; ++i) relay.Add(CreateObject("l")->AddComponent<Listener>(), &Listener::On);
    for (auto _ : state) relay.Invoke(1);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RelayDispatch1000);

// Never finishes: it counts once per resume and suspends until the next frame. The counter is held
// by pointer, so it must outlive the last resume.
Routine Looper(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame{};
    }
}

// One frame resuming 1,000 routines.
void BM_RoutineResume1000(benchmark::State& state) {
    Runtime rt;
    rt.Scenes().CreateScene("bench");
    int counter = 0;
    for (int i = 0; i < 1000; ++i) Routines::Start(Looper(&counter));
    for (auto _ : state) rt.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RoutineResume1000);

void BM_RefDereference(benchmark::State& state) {
    Runtime rt;
    rt.Scenes().CreateScene("bench");
    std::vector<Ref<Spinner>> refs;
    for (int i = 0; i < 1000; ++i) refs.emplace_back(CreateObject("o")->AddComponent<Spinner>());
    for (auto _ : state) {
        int live = 0;
        // Only the reference's truth test is timed; the component behind it is not touched.
        for (const auto& r : refs) live += r ? 1 : 0;
        benchmark::DoNotOptimize(live);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RefDereference);

}  // namespace
