#pragma once
#include <set>
#include <utility>
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Random.h"

class Fish;
class ConnectedPoint;

// Where a fish of the tank last went, and how long it rests there before swimming on.
struct FishWanderData {
    engine::Ref<ConnectedPoint> lastPoint;
    float cooldownTimer = 0;
};

// The living room's aquarium: it puts its fish on its waypoints and sends every fish that has
// come to rest on along the waypoint graph, to a point no other fish is heading for, after a
// rest of its own. For now it is always open; its lock, feeding and focus come with the tank's
// own work.
class FishTank : public QLMonoBehaviour {
public:
    std::vector<engine::Ref<Fish>> fishs;
    std::vector<engine::Ref<ConnectedPoint>> wanderPoints;
    float wanderCooldownMin = 2;  // seconds a fish rests at a point, drawn between these
    float wanderCooldownMax = 5;

    // The fish the tank has placed, in the order of `fishs`, with their wander data.
    const std::vector<std::pair<engine::Ref<Fish>, FishWanderData>>& FishLastPointMap() const {
        return fishLastPointMap;
    }
    bool IsTargeted(const ConnectedPoint* point) const;

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(engine::Fields<FishTank>& f);

private:
    void PlaceFish();

    std::vector<std::pair<engine::Ref<Fish>, FishWanderData>> fishLastPointMap;
    std::set<const ConnectedPoint*> targetingPoint;
    engine::Random _random;
};
