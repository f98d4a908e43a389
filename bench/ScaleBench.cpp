// The engine at the size of the full house, each figure beside its anchor from the same run: the
// library underneath doing the same work by hand (raw Bullet, raw dtCrowd, a plain virtual loop),
// or the same engine path at a tenth of the size. Each benchmark alternates engine and anchor
// in rounds and reports the median round of each (`engine_us`, `anchor_us`) and their `ratio`.
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double Micros(const std::function<void()>& fn) {
    const auto start = Clock::now();
    fn();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The time this thread ran, in microseconds: on a machine shared with other work a pinned thread
// waits for the core now and then, and that wait is no part of the frame.
double ThreadMicros(const std::function<void()>& fn) {
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    const double start = now();
    fn();
    return now() - start;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs `rounds` rounds of engine and anchor and reports the medians. With `takeTurns` the two
// alternate which goes first, for work where the second finds the memory the first just warmed
// (two crowds walking the same agents over one mesh).
void Compare(benchmark::State& state, int rounds, const std::function<void()>& engine,
             const std::function<void()>& anchor, bool takeTurns = false) {
    std::vector<double> e, a;
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r) {
            const bool anchorFirst = takeTurns && r % 2 == 1;
            if (!anchorFirst) e.push_back(Micros(engine));
            a.push_back(Micros(anchor));
            if (anchorFirst) e.push_back(Micros(engine));
        }
    }
    const double em = Median(e), am = Median(a);
    state.counters["engine_us"] = em;
    state.counters["anchor_us"] = am;
    state.counters["ratio"] = am > 0 ? em / am : 0;
}

SceneObject* Box(const char* name, const Vec3& at, const Vec3& size) {
    SceneObject* obj = CreateObject(name);
    obj->GetTransform().SetPosition(at);
    obj->AddComponent<BoxCollider>()->size = size;
    return obj;
}

// Grid places for n unit boxes, 1.5 m apart.
Vec3 GridPlace(int i, int n) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    return {1.5f * static_cast<float>(i % side), 0, 1.5f * static_cast<float>(i / side)};
}

// The least Bullet can do for n boxes of level geometry: proxies in a broadphase of its own, no
// world, no objects list. What this costs is a floor under any engine on top of Bullet.
struct BroadphaseOnly {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btBoxShape shape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<btCollisionObject> objects;

    BroadphaseOnly(int n, float spacing) : objects(static_cast<size_t>(n)) {
        for (int i = 0; i < n; ++i) {
            const Vec3 at = GridPlace(i, n) * spacing;
            btCollisionObject& o = objects[static_cast<size_t>(i)];
            o.setCollisionShape(&shape);
            o.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            btVector3 lo, hi;
            shape.getAabb(o.getWorldTransform(), lo, hi);
            o.setBroadphaseHandle(broadphase.createProxy(lo, hi, BOX_SHAPE_PROXYTYPE, &o,
                                                         btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter,
                                                         &dispatcher));
        }
        broadphase.calculateOverlappingPairs(&dispatcher);
    }
    ~BroadphaseOnly() { RemoveAll(); }
    void Move(size_t i, const btVector3& to) {
        btCollisionObject& o = objects[i];
        o.setWorldTransform(btTransform(btQuaternion::getIdentity(), to));
        btVector3 lo, hi;
        shape.getAabb(o.getWorldTransform(), lo, hi);
        broadphase.setAabb(o.getBroadphaseHandle(), lo, hi, &dispatcher);
    }
    void RemoveAll() {
        for (auto& o : objects) {
            if (!o.getBroadphaseHandle()) continue;
            broadphase.destroyProxy(o.getBroadphaseHandle(), &dispatcher);
            o.setBroadphaseHandle(nullptr);
        }
    }
};

// The same Bullet setup the engine uses, by hand.
struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
    }
    ~RawWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    void AddStatic(const Vec3& at, const Vec3& size) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        auto obj = std::make_unique<btCollisionObject>();
        obj->setCollisionShape(shapes.back().get());
        obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        world.addCollisionObject(obj.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(obj));
    }
    btRigidBody* AddBox(const Vec3& at, const Vec3& size, float mass, bool kinematic = false) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        btVector3 inertia(0, 0, 0);
        shapes.back()->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get(), inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z));
        auto body = std::make_unique<btRigidBody>(info);
        body->setSleepingThresholds(0.15f, 0.2f);
        if (kinematic) {
            body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        btRigidBody* raw = body.get();
        world.addRigidBody(raw);
        objects.push_back(std::move(body));
        return raw;
    }
};

// ---- Rays among static colliders ----

void RaycastAmong(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    RawWorld raw;
    for (int i = 0; i < n; ++i) {
        Box("Static", GridPlace(i, n), {1, 1, 1});
        raw.AddStatic(GridPlace(i, n), {1, 1, 1});
    }
    // Both broadphases settle their trees over a few steps.
    runtime.RunFrames(10);
    for (int i = 0; i < 10; ++i) raw.world.stepSimulation(0.02f, 0, 0.02f);
    // 256 rays straight down onto random places of the grid (some between boxes).
    Random rng(7);
    const float extent = GridPlace(n - 1, n).z + 1;
    std::vector<Vec3> origins;
    for (int i = 0; i < 256; ++i) origins.push_back({rng.Range(-0.5f, extent), 5, rng.Range(-0.5f, extent)});
    int engineHits = 0, rawHits = 0, mismatches = 0;
    for (const Vec3& o : origins) {
        const auto hit = Physics::Raycast(o, {0, -1, 0}, 10);
        btCollisionWorld::ClosestRayResultCallback cb(btVector3(o.x, o.y, o.z), btVector3(o.x, o.y - 10, o.z));
        raw.world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
        engineHits += hit ? 1 : 0;
        rawHits += cb.hasHit() ? 1 : 0;
        if (hit.has_value() != cb.hasHit() || (hit && std::abs(hit->point.y - cb.m_hitPointWorld.y()) > 1e-4f)) {
            ++mismatches;
            if (std::getenv("HEARTH_BENCH_VERBOSE")) {
                const btVector3 c =
                    cb.m_collisionObject ? cb.m_collisionObject->getWorldTransform().getOrigin() : btVector3(0, 0, 0);
                std::fprintf(stderr, "ray at (%g, %g): engine %s %g, raw %s %g (box at %g, %g)\n", o.x, o.z,
                             hit ? "hit" : "miss", hit ? hit->point.y : 0.0f, cb.hasHit() ? "hit" : "miss",
                             cb.m_hitPointWorld.y(), c.x(), c.z());
            }
        }
    }
    Compare(
        state, 30,
        [&] {
            for (const Vec3& o : origins) benchmark::DoNotOptimize(Physics::Raycast(o, {0, -1, 0}, 10));
        },
        [&] {
            for (const Vec3& o : origins) {
                btCollisionWorld::ClosestRayResultCallback cb(btVector3(o.x, o.y, o.z), btVector3(o.x, o.y - 10, o.z));
                raw.world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
                benchmark::DoNotOptimize(cb.m_closestHitFraction);
            }
        });
    state.counters["hits"] = engineHits;
    state.counters["raw_hits"] = rawHits;
    state.counters["mismatches"] = mismatches;
}
BENCHMARK(RaycastAmong)->Arg(1000)->Arg(10000)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- Moving objects ----

// Walks its object round a small circle every frame.
// Where a moving box is at `phase` of its small circle around `home`: the engine's boxes, Bullet
// alone and the broadphase alone all move this way.
Vec3 WanderPlace(const Vec3& home, float phase) {
    return home + Vec3(std::cos(phase) * 0.2f, 0, std::sin(phase) * 0.2f);
}

class Wanderer : public Component {
public:
    Vec3 home{0, 0, 0};
    float phase = 0;
    void OnUpdate() override {
        phase += 0.05f;
        GetTransform().SetPosition(WanderPlace(home, phase));
    }
};

struct MovingScene {
    std::unique_ptr<Runtime> runtime;
    explicit MovingScene(int n, bool kinematic) {
        runtime = std::make_unique<Runtime>();
        runtime->Scenes().CreateScene("Bench");
        for (int i = 0; i < n; ++i) {
            SceneObject* o = Box("Moving", GridPlace(i, n) * 2.0f, {1, 1, 1});
            auto* w = o->AddComponent<Wanderer>();
            w->home = GridPlace(i, n) * 2.0f;
            w->phase = static_cast<float>(i);
            if (kinematic) o->AddComponent<RigidBody>()->isKinematic = true;
        }
        runtime->RunFrames(3);
    }
};

// The anchor is the same frame at a tenth of the objects: `ratio` is the cost per object at
// 10,000 over that at 1,000; `raw_ratio` the same for Bullet by itself; `floor_ratio` the same
// for Bullet's broadphase alone (the least any engine on Bullet must do). `vs_raw_1k` and
// `vs_raw_10k` are the engine's cost per object over Bullet's alone (`raw_small_ns`, `raw_ns`)
// at each size. Frames come in a cycle
// (every few frames Bullet puts the boxes that left their fattened bounds back into its tree),
// so each size is timed as the mean over many cycles, with the same number of object-frames at
// both sizes (100 frames of 10,000, 1,000 of 1,000). One runtime exists at a time, so the two
// sizes run one after the other.
constexpr int kMovingFrames = 100;
// The mean cost per object of `kMovingFrames` frames of 10,000 objects' worth, in nanoseconds of
// the thread's own time.
template <class Frame>
double NanosPerObjectFrame(int n, Frame&& frame) {
    const int count = kMovingFrames * 10000 / n;
    const double us = ThreadMicros([&] {
        for (int r = 0; r < count; ++r) frame();
    });
    return us * 1000 / (static_cast<double>(count) * n);
}
void MovingObjects(benchmark::State& state) {
    const bool kinematic = state.range(0) != 0;
    std::vector<double> e, a;
    // Per object and frame, in nanoseconds.
    auto frames = [&](int n, std::vector<double>& out) {
        MovingScene scene(n, kinematic);
        scene.runtime->RunFrames(7);
        out.push_back(NanosPerObjectFrame(n, [&] { scene.runtime->Step(); }));
    };
    // Bullet alone, moving the same shapes each step the way the engine does.
    std::vector<double> rawBig, rawSmall;
    auto rawFrames = [&](int n, std::vector<double>& out) {
        RawWorld raw;
        std::vector<btCollisionObject*> moving;
        for (int i = 0; i < n; ++i) {
            if (kinematic) {
                moving.push_back(raw.AddBox(GridPlace(i, n) * 2.0f, {1, 1, 1}, 0, true));
            } else {
                raw.AddStatic(GridPlace(i, n) * 2.0f, {1, 1, 1});
                moving.push_back(raw.objects.back().get());
            }
        }
        float phase = 0;
        auto step = [&] {
            phase += 0.05f;
            for (size_t i = 0; i < moving.size(); ++i) {
                const Vec3 at = WanderPlace(GridPlace(static_cast<int>(i), n) * 2.0f, phase + static_cast<float>(i));
                moving[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
                if (!kinematic) raw.world.updateSingleAabb(moving[i]);
            }
            raw.world.stepSimulation(0.02f, 0, 0.02f);
        };
        for (int r = 0; r < 10; ++r) step();
        out.push_back(NanosPerObjectFrame(n, step));
    };
    // Only the broadphase, moving the same boxes and updating its pairs.
    std::vector<double> floorBig, floorSmall;
    auto floorFrames = [&](int n, std::vector<double>& out) {
        BroadphaseOnly bp(n, 2.0f);
        float phase = 0;
        auto step = [&] {
            phase += 0.05f;
            for (size_t i = 0; i < bp.objects.size(); ++i) {
                const Vec3 at = WanderPlace(GridPlace(static_cast<int>(i), n) * 2.0f, phase + static_cast<float>(i));
                bp.Move(i, btVector3(at.x, at.y, at.z));
            }
            bp.broadphase.calculateOverlappingPairs(&bp.dispatcher);
        };
        for (int r = 0; r < 10; ++r) step();
        out.push_back(NanosPerObjectFrame(n, step));
    };
    for (auto _ : state) {
        frames(10000, e);
        frames(1000, a);
        rawFrames(10000, rawBig);
        rawFrames(1000, rawSmall);
        floorFrames(10000, floorBig);
        floorFrames(1000, floorSmall);
    }
    state.counters["engine_ns"] = Median(e);
    state.counters["anchor_ns"] = Median(a);
    state.counters["ratio"] = Median(e) / Median(a);
    state.counters["raw_ns"] = Median(rawBig);
    state.counters["raw_small_ns"] = Median(rawSmall);
    state.counters["raw_ratio"] = Median(rawBig) / Median(rawSmall);
    state.counters["floor_ratio"] = Median(floorBig) / Median(floorSmall);
    // The engine against Bullet alone doing the same moves, per object and frame, at each size.
    state.counters["vs_raw_1k"] = Median(a) / Median(rawSmall);
    state.counters["vs_raw_10k"] = Median(e) / Median(rawBig);
}
BENCHMARK(MovingObjects)
    ->ArgName("kinematic")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// ---- Bodies at rest and awake ----

void SettledBodies(benchmark::State& state) {
    Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    RawWorld raw;
    Box("Floor", {0, -0.5f, 0}, {200, 1, 200});
    raw.AddStatic({0, -0.5f, 0}, {200, 1, 200});
    std::vector<RigidBody*> crates;
    for (int i = 0; i < 1000; ++i) {
        const Vec3 at = GridPlace(i, 1000) * 2.0f - Vec3(30, -0.5f, 30);
        crates.push_back(Box("Crate", at, {1, 1, 1})->AddComponent<RigidBody>());
        // The engine's default angular drag, as Bullet damping.
        raw.AddBox(at, {1, 1, 1}, 1)->setDamping(0, 1.0f - std::pow(1.0f + 0.05f * 0.02f, -1.0f / 0.02f));
    }
    // Long enough for every box to fall asleep in both.
    for (int i = 0; i < 400; ++i) {
        runtime.Step();
        raw.world.stepSimulation(0.02f, 0, 0.02f);
    }
    int awake = 0;
    const auto& objects = raw.world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) awake += objects[i]->isActive() ? 1 : 0;
    Compare(
        state, 200, [&] { runtime.Step(); }, [&] { raw.world.stepSimulation(0.02f, 0, 0.02f); });
    state.counters["raw_awake"] = awake;
    state.counters["engine_awake"] =
        static_cast<double>(std::count_if(crates.begin(), crates.end(), [](RigidBody* b) { return !b->IsSleeping(); }));
}
BENCHMARK(SettledBodies)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// Boxes apart in the air, turning and drifting without gravity: all awake, no contacts.
void AwakeBoxes(benchmark::State& state) {
    Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    RawWorld raw;
    raw.world.setGravity(btVector3(0, 0, 0));
    Random rng(3);
    for (int i = 0; i < 1000; ++i) {
        const Vec3 at = GridPlace(i, 1000) * 4.0f;
        const Vec3 v(rng.Range(-0.3f, 0.3f), rng.Range(-0.3f, 0.3f), rng.Range(-0.3f, 0.3f));
        const Vec3 w(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
        auto* body = Box("Crate", at, {1, 1, 1})->AddComponent<RigidBody>();
        body->useGravity = false;
        body->angularDrag = 0;
        body->SetVelocity(v);
        body->SetAngularVelocity(w);
        btRigidBody* rb = raw.AddBox(at, {1, 1, 1}, 1);
        rb->setLinearVelocity(btVector3(v.x, v.y, v.z));
        rb->setAngularVelocity(btVector3(w.x, w.y, w.z));
        rb->setActivationState(DISABLE_DEACTIVATION);
        body->WakeUp();
    }
    runtime.RunFrames(3);
    for (int i = 0; i < 3; ++i) raw.world.stepSimulation(0.02f, 0, 0.02f);
    Compare(
        state, 200, [&] { runtime.Step(); }, [&] { raw.world.stepSimulation(0.02f, 0, 0.02f); });
}
BENCHMARK(AwakeBoxes)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- Spawning and unloading ----

// A house-like mix: level geometry, with every tenth object a body resting on it.
void Spawn(int n) {
    for (int i = 0; i < n; ++i) {
        const Vec3 at = GridPlace(i, n);
        if (i % 10 == 0) {
            Box("Item", at + Vec3(0, 1.01f, 0), {0.5f, 0.5f, 0.5f})->AddComponent<RigidBody>();
        } else {
            Box("Furniture", at, {1, 1, 1});
        }
    }
}

// `ratio` is the cost at 10,000 objects over that at 1,000 (anchor): the goal is at most 12.
// Timed on the thread's own clock, as the moving objects are.
// `raw_ratio` is the same for Bullet by itself (adding the objects and one step, or removing
// them and one step), which bounds what the engine can reach; `floor_ratio` for unloading is
// the broadphase alone taking the same number of boxes out.
void SpawnAndUnload(benchmark::State& state, bool unload) {
    std::vector<double> e, a;
    auto once = [&](int n) {
        auto runtime = std::make_unique<Runtime>();
        Scene* scene = runtime->Scenes().CreateScene("Bench");
        Spawn(n);
        double us = 0;
        if (!unload) {
            us = ThreadMicros([&] { runtime->Step(); });
        } else {
            runtime->RunFrames(2);
            // With the first step after it, where what the level left in the broadphase goes.
            us = ThreadMicros([&] {
                runtime->Scenes().UnloadScene(scene);
                runtime->Step();
            });
        }
        runtime.reset();
        return us;
    };
    // Bullet alone: adding the same objects and stepping once, or removing them all.
    auto rawOnce = [&](int n) {
        RawWorld raw;
        double us = 0;
        auto add = [&] {
            for (int i = 0; i < n; ++i) {
                const Vec3 at = GridPlace(i, n);
                if (i % 10 == 0) {
                    raw.AddBox(at + Vec3(0, 1.01f, 0), {0.5f, 0.5f, 0.5f}, 1);
                } else {
                    raw.AddStatic(at, {1, 1, 1});
                }
            }
        };
        if (!unload) {
            us = ThreadMicros([&] {
                add();
                raw.world.stepSimulation(0.02f, 0, 0.02f);
            });
        } else {
            add();
            for (int i = 0; i < 3; ++i) raw.world.stepSimulation(0.02f, 0, 0.02f);
            us = ThreadMicros([&] {
                for (auto& o : raw.objects) raw.world.removeCollisionObject(o.get());
                raw.objects.clear();
                raw.world.stepSimulation(0.02f, 0, 0.02f);
            });
        }
        return us;
    };
    // Only the broadphase, taking the same number of boxes out (what any unload must do in
    // Bullet), with one pair update after.
    auto floorOnce = [&](int n) {
        BroadphaseOnly bp(n, 1.0f);
        return ThreadMicros([&] {
            bp.RemoveAll();
            bp.broadphase.calculateOverlappingPairs(&bp.dispatcher);
        });
    };
    std::vector<double> rawBig, rawSmall, floorBig, floorSmall;
    for (auto _ : state) {
        for (int r = 0; r < 3; ++r) {
            e.push_back(once(10000));
            a.push_back(once(1000));
            rawBig.push_back(rawOnce(10000));
            rawSmall.push_back(rawOnce(1000));
            if (unload) {
                floorBig.push_back(floorOnce(10000));
                floorSmall.push_back(floorOnce(1000));
            }
        }
    }
    state.counters["engine_us"] = Median(e);
    state.counters["anchor_us"] = Median(a);
    state.counters["ratio"] = Median(e) / Median(a);
    state.counters["raw_ratio"] = Median(rawBig) / Median(rawSmall);
    if (unload) state.counters["floor_ratio"] = Median(floorBig) / Median(floorSmall);
}
void FirstStepAfterSpawn(benchmark::State& state) { SpawnAndUnload(state, false); }
void UnloadScene(benchmark::State& state) { SpawnAndUnload(state, true); }
BENCHMARK(FirstStepAfterSpawn)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(UnloadScene)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- Crowds ----

Vec3 RoomPoint(Random& rng) { return {rng.Range(-18.0f, 18.0f), 0, rng.Range(-18.0f, 18.0f)}; }

void Crowd(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    for (int i = 0; i < 12; ++i)
        Box("Furniture", {-15.0f + 10.0f * (i % 4), 0.5f, -10.0f + 10.0f * (i / 4)}, {2, 1, 1});
    Random rng(11);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < n; ++i) {
        SceneObject* npc = CreateObject("Npc");
        npc->GetTransform().SetPosition(RoomPoint(rng));
        agents.push_back(npc->AddComponent<NavAgent>());
    }
    NavMesh::Build();
    runtime.Step();
    std::vector<Vec3> targets;
    for (int i = 0; i < n; ++i) targets.push_back(RoomPoint(rng));
    for (int i = 0; i < n; ++i) agents[static_cast<size_t>(i)]->SetDestination(targets[static_cast<size_t>(i)]);
    runtime.Step();

    // The same agents, on Detour's own crowd over the engine's mesh.
    NavSystem& nav = NavSystem::Get();
    auto* ours = const_cast<dtCrowd*>(nav.DetourCrowd());
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(nav.Settings().maxAgents, std::max(nav.Settings().agentRadius * 2, 1.0f),
                const_cast<dtNavMesh*>(nav.DetourMesh()));
    crowd->getEditableFilter(0)->setIncludeFlags(NavSystem::kWalkable);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(nav.DetourMesh(), 2048);
    dtQueryFilter filter;
    filter.setIncludeFlags(NavSystem::kWalkable);
    for (int i = 0; i < ours->getAgentCount(); ++i) {
        const dtCrowdAgent* ag = ours->getAgent(i);
        if (!ag->active) continue;
        const int idx = crowd->addAgent(ag->npos, &ag->params);
        const float ext[3] = {2, 2, 2};
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(ag->targetPos, ext, &filter, &ref, nearest);
        if (idx >= 0 && ref) crowd->requestMoveTarget(idx, ref, nearest);
    }
    crowd->update(0.02f, nullptr);
    // The two crowds walk the same agents over one mesh: whichever updates second finds the mesh
    // and the paths in the caches (at 50 agents about a twentieth of a frame), so they take turns.
    Compare(
        state, 100, [&] { runtime.Step(); }, [&] { crowd->update(0.02f, nullptr); }, true);
    dtFreeNavMeshQuery(query);
    dtFreeCrowd(crowd);
}
BENCHMARK(Crowd)->Arg(50)->Arg(200)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- Update dispatch ----

class Ticker : public Component {
public:
    int ticks = 0;
    void OnUpdate() override { ++ticks; }
};
class Still : public Component {};

void UpdateDispatchAt(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    // The anchor calls the same components from a plain vector.
    std::vector<Component*> plain;
    for (int i = 0; i < n; ++i) {
        SceneObject* o = CreateObject("o");
        plain.push_back(o->AddComponent<Ticker>());
        o->AddComponent<Still>();
    }
    runtime.Step();
    Compare(
        state, 200, [&] { runtime.Step(); },
        [&] {
            for (Component* c : plain) c->OnUpdate();
            benchmark::ClobberMemory();
        });
}
BENCHMARK(UpdateDispatchAt)->Arg(10000)->Arg(100000)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
