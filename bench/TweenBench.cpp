/*
 * Times whole runtime steps under a fixed set of tweens started before the timed loop, so each
 * figure includes the frame's other work.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/World.h"
#include "engine/tween/Tweens.h"

namespace {

// Frames of a runtime whose only work is N endless float tweens.
void BM_FloatTweensPerFrame(benchmark::State& state) {
    engine::Runtime runtime;
    const auto n = static_cast<size_t>(state.range(0));
    // Sized once and never resized, because the lambdas below keep references to its elements.
    std::vector<float> values(n);
    for (float& v : values) {
        // Endless loops keep the load constant however many iterations the library runs.
        engine::Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 2)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // One untimed step keeps first-frame work out of the measurement.
    runtime.Step();
    for (auto _ : state) runtime.Step();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_FloatTweensPerFrame)->Arg(1000)->Arg(10000);

// Frames of N objects each moving in an endless local move.
void BM_TransformMovesPerFrame(benchmark::State& state) {
    engine::Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* obj = engine::CreateObject("mover");
        engine::Tweens::LocalMove(obj->GetTransform(), {1, 2, 3}, 2).SetLoops(-1, engine::LoopType::Yoyo);
    }
    runtime.Step();
    for (auto _ : state) runtime.Step();
    // An item is one object for one frame: 500 iterations with 1000 objects count as 500,000.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_TransformMovesPerFrame)->Arg(1000);

}  // namespace
