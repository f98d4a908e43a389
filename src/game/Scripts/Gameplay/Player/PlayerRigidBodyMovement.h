#pragma once
#include "Scripts/Gameplay/Player/PlayerMovementBase.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine
class PoolHeadBobSystem;

// The mother swimming: a floating physics body that the stick pushes across the water relative
// to her facing while the water and gravity keep the vertical motion; looking as on foot. The
// body takes part in the simulation only while she swims.
class PlayerRigidBodyMovement : public PlayerMovementBase {
public:
    engine::Ref<engine::RigidBody> rigidBody;
    // The swimmer's collider, on only while swimming.
    engine::Ref<engine::Collider> standCollider;
    engine::Ref<PoolHeadBobSystem> poolHeadBobSystem;

    // Horizontal speeds whose square is at or below this are floating still.
    static constexpr float kMoveThresholdSquared = 0.1f;

    float Pitch() const { return _pitch; }
    float Yaw() const { return _yaw; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<PlayerRigidBodyMovement>& f);

protected:
    void UpdatePosition() override;
    void UpdateRotation() override;
    void UpdateMoveAnim() override;

private:
    float _pitch = 0;
    float _yaw = 0;
};
