#pragma once
#include <functional>
#include <optional>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Relay.h"
#include "engine/nav/NavAgent.h"

// The one way characters and devices walk the house: a move to a point with a call on arrival,
// start and arrival relays, switching the engine agent off while idle, and smooth turns.
class QLNavMeshAgent : public QLMonoBehaviour {
public:
    // The engine agent driven; taken from the same object when the content leaves it empty.
    engine::Ref<engine::NavAgent> Agent;
    // Switch the engine agent off on arrival.
    bool disableAgentWhenIdle = false;
    // Raised when a move starts and on arrival.
    engine::Relay<> onStartMoving;
    engine::Relay<> onDestinationReached;

    // The length of the engine agent's velocity.
    float Speed() const;
    bool IsMoving() const { return _isMoving; }

    // Walks to the point; onDestinationReach (may be empty) runs on arrival and replaces the
    // callback of a move still under way. snapDestination stops within 0.1 instead of the agent's
    // own stopping distance.
    void GoTo(const engine::Vec3& targetPos, std::function<void()> onDestinationReach = {},
              bool snapDestination = false);
    // Walks after an object, the destination tracking it every frame.
    void Follow(engine::SceneObject* target, std::function<void()> onDestinationReach = {},
                bool snapDestination = false);
    void SetDestination(const engine::Vec3& targetPos);
    // Stores the follow target (or none), switches the agent on and starts a move.
    void SetTarget(engine::SceneObject* target);
    // Switches the engine agent on or off; either way the pending arrival callback is forgotten.
    void SetAgentEnable(bool enable);
    // Turns to the target's heading (its forward), about the world up axis, in 0.3 s.
    void RotateAlong(const engine::Transform& target);
    // Turns to face the target's position, about the world up axis, in 0.3 s.
    void LookAt(const engine::Transform& target);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<QLNavMeshAgent>& f);

private:
    void OnStartMove(std::function<void()> onDestinationReach, bool snapDestination);
    void ArriveDestination();
    void TurnTo(const engine::Vec3& direction);

    engine::Ref<engine::SceneObject> _currentTargetTrans;
    // Where the follow target was when the destination was last set.
    std::optional<engine::Vec3> _followedPosition;
    float _initStoppingDistance = 0;
    bool _isMoving = false;
    std::function<void()> _onDestinationReached;
};
