// The cost of a frame with the physics and navigation the house needs at its busiest: 200 bodies
// dropped onto a floor among furniture, and 30 agents walking between random points, for 10 s of
// game time (500 frames of one fixed step each). And the cost of one ray among 1000 static
// colliders, which the game casts many of each frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

constexpr int kFrames = 500;

SceneObject* Box(const char* name, const Vec3& at, const Vec3& size) {
    SceneObject* obj = CreateObject(name);
    obj->GetTransform().SetPosition(at);
    obj->AddComponent<BoxCollider>()->size = size;
    return obj;
}

// The floor is 1 thick and centred at y -0.5, which puts its top at y 0, where the furniture
// stands and the agents start.
void BuildRoom() {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    for (int i = 0; i < 12; ++i) {
        // Four columns by three rows, 10 apart: piece 6 is in column 2, row 1, at x 5, z 0.
        Box("Furniture", {-15.0f + 10.0f * (i % 4), 0.5f, -10.0f + 10.0f * (i / 4)}, {2, 1, 1});
    }
}

void DropBodies(int count) {
    for (int i = 0; i < count; ++i) {
        // Ten crates a row, 2 apart, with the height going up 1.2 every hundred. Crate 137 starts
        // at x 5, y 2.2, z 7. For 200 crates the rows fill z -19 to 19 without repeating; from
        // crate 200 on, they would start above the first ones.
        SceneObject* b = Box("Crate", {-9.0f + 2.0f * (i % 10), 1.0f + 1.2f * (i / 100), -19.0f + 2.0f * (i / 10 % 20)},
                             {0.6f, 0.6f, 0.6f});
        b->AddComponent<RigidBody>();
    }
}

// Stays 2 units inside the floor's edges at 20. The braces fix the order of the two draws, x
// before z, so a given random sequence yields the same points.
Vec3 RandomPoint() { return {Random::Global().Range(-18.0f, 18.0f), 0, Random::Global().Range(-18.0f, 18.0f)}; }

// The pointers are borrowed from the scene's objects and are good only as long as the runtime that
// holds them.
std::vector<NavAgent*> SpawnAgents(int count) {
    std::vector<NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        SceneObject* npc = CreateObject("Npc");
        npc->GetTransform().SetPosition(RandomPoint());
        agents.push_back(npc->AddComponent<NavAgent>());
    }
    return agents;
}

// Each iteration simulates a fresh world. Building and tearing it down are paused out of the
// library's time, and totalMs covers the frame loop alone.
void Run(benchmark::State& state, int bodies, int agentCount) {
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<Runtime>();
        runtime->Scenes().CreateScene("Bench");
        BuildRoom();
        DropBodies(bodies);
        std::vector<NavAgent*> agents = SpawnAgents(agentCount);
        // Comes after the room is built, so the floor and furniture are there for the mesh, and is
        // skipped when nobody will walk.
        if (agentCount > 0) NavMesh::Build();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            for (NavAgent* a : agents) {
                // An agent gets a new target only once it has neither a path nor a request under
                // way, so walks are not cut short.
                if (!a->PathPending() && !a->HasPath()) a->SetDestination(RandomPoint());
            }
            runtime->Step();
        }
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    // With 3 iterations the total is divided by 1,500 frames.
    state.counters["ms_per_frame"] = totalMs / (kFrames * static_cast<double>(state.iterations()));
}

// The boxes form a 40 by 25 grid of touching unit cubes. The ray drops from y 5 at x 0.5, z 0.5,
// where four of them meet.
void BM_RaycastAmong1000Colliders(benchmark::State& state) {
    Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    for (int i = 0; i < 1000; ++i)
        Box("Static", {static_cast<float>(i % 40), 0, static_cast<float>(i / 40)}, {1, 1, 1});
    runtime.Step();
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({0.5f, 5, 0.5f}, {0, -1, 0}));
}

// Bodies alone, agents alone, then both, so the combined cost can be set against its parts.
void BM_Bodies200(benchmark::State& state) { Run(state, 200, 0); }
void BM_Agents30(benchmark::State& state) { Run(state, 0, 30); }
void BM_Bodies200Agents30(benchmark::State& state) { Run(state, 200, 30); }

}  // namespace

// The count is fixed because one iteration is already 500 frames; the raycast below leaves its
// count to the library.
BENCHMARK(BM_Bodies200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Agents30)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Bodies200Agents30)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RaycastAmong1000Colliders)->Unit(benchmark::kMicrosecond);
