#include "Scripts/Gameplay/Interact/InteractItems/Pet/FishTank.h"

#include "Scripts/Gameplay/Interact/BasicPet/AmbientRandom.h"
#include "Scripts/Gameplay/Interact/BasicPet/Fish.h"
#include "Scripts/Utils/Helper/ConnectedPoint.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

bool FishTank::IsTargeted(const ConnectedPoint* point) const { return targetingPoint.count(point) > 0; }

void FishTank::OnStart() {
    SeedAmbientRandom(_random, Object());
    PlaceFish();
}

// Each fish in turn on a point of its own, drawn among those left; fish beyond the points stay
// where they are and never wander. A point is held by the one fish resting at it or heading for
// it, so fish never meet at a point.
void FishTank::PlaceFish() {
    std::vector<ConnectedPoint*> candidates;
    for (const auto& p : wanderPoints) {
        if (p) candidates.push_back(p.Get());
    }
    fishLastPointMap.clear();
    targetingPoint.clear();
    for (const auto& fish : fishs) {
        if (candidates.empty()) break;
        const int index = _random.Range(0, static_cast<int>(candidates.size()));
        if (!fish) continue;
        ConnectedPoint* point = candidates[index];
        fish->SetPosition(point->Position());
        candidates.erase(candidates.begin() + index);
        fishLastPointMap.push_back({fish, FishWanderData{point, 0}});
        // Held like a goal: another fish heading here would share the point and lose its hold
        // when this one leaves.
        targetingPoint.insert(point);
    }
}

void FishTank::OnUpdate() {
    if (wanderPoints.size() < 2) return;
    const float dt = engine::Time::DeltaTime();
    for (auto& [fish, data] : fishLastPointMap) {
        if (!fish || fish->IsMoving()) continue;
        if (data.cooldownTimer > 0) {
            data.cooldownTimer -= dt;
            continue;
        }
        ConnectedPoint* next = nullptr;
        const bool found = data.lastPoint && data.lastPoint->TryGetRandomConnectedPoint(
                                                 next, [this](const ConnectedPoint& p) { return !IsTargeted(&p); }, &_random);
        if (!found) continue;
        targetingPoint.erase(data.lastPoint.Get());
        fish->MoveTo(next->Position());
        data.lastPoint = next;
        data.cooldownTimer = _random.Range(wanderCooldownMin, wanderCooldownMax);
        targetingPoint.insert(next);
    }
}

void FishTank::Describe(engine::Fields<FishTank>& f) {
    f("fishs", &FishTank::fishs);
    f("wanderPoints", &FishTank::wanderPoints);
    f("wanderCooldownMin", &FishTank::wanderCooldownMin);
    f("wanderCooldownMax", &FishTank::wanderCooldownMax);
}

ENGINE_REGISTER(FishTank);
