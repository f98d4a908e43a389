/*
 * Moves and turns a swimming player through a physics body. Enabling wakes the body and its
 * collider, takes the current view as the starting look angles and starts the pool effects;
 * disabling reverses the body, collider and effects. In between, the updates turn the stick into
 * velocity, the look input into rotation and the body's speed into an animator flag.
 */
#include "Scripts/Gameplay/Player/PlayerRigidBodyMovement.h"

#include "Scripts/Gameplay/Player/PoolHeadBobSystem.h"
#include "Scripts/Utils/AnimatorParam.h"
#include "engine/anim/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

void PlayerRigidBodyMovement::OnEnable() {
    // On foot the player has no body at all, so her triggers and colliders behave as a walking
    // character's; swimming, the body carries her.
    if (engine::RigidBody* body = rigidBody.Get()) {
        body->isKinematic = false;
        body->SetEnabled(true);
    }
    if (engine::Collider* c = standCollider.Get()) c->SetEnabled(true);
    // Start from where the view already points; angles left from an earlier swim would make the
    // first TurnByLook snap the camera away.
    if (const engine::Transform* cam = Camera()) _pitch = SignedPitch(cam->LocalEulerAngles().x);
    _yaw = GetTransform().EulerAngles().y;
    UpdateRotateSpeed();
    if (PoolHeadBobSystem* bob = poolHeadBobSystem.Get()) bob->EnterPool();
}

void PlayerRigidBodyMovement::OnDisable() {
    if (engine::RigidBody* body = rigidBody.Get()) {
        body->isKinematic = true;
        body->SetEnabled(false);
    }
    if (engine::Collider* c = standCollider.Get()) c->SetEnabled(false);
    if (PoolHeadBobSystem* bob = poolHeadBobSystem.Get()) bob->ExitPool();
}

void PlayerRigidBodyMovement::UpdatePosition() {
    engine::RigidBody* body = rigidBody.Get();
    if (!body || !body->IsActiveAndEnabled()) return;
    const engine::Vec2 stick = ReadMoveStick();
    const engine::Vec3 d = GetTransform().TransformDirection(engine::Vec3(stick.x, 0, stick.y));
    const engine::Vec3 v = body->Velocity();
    // x and z are overwritten, so a centred stick stops the drift at once. v.y is carried over, or
    // gravity and the water could not act.
    body->SetVelocity({d.x * moveSpeed, v.y + d.y * moveSpeed, d.z * moveSpeed});
}

void PlayerRigidBodyMovement::UpdateRotation() { TurnByLook(_pitch, _yaw); }

void PlayerRigidBodyMovement::UpdateMoveAnim() {
    if (!animator) return;
    const engine::Vec3 v = rigidBody ? rigidBody->Velocity() : engine::Vec3(0);
    // Squares are compared, so no root is needed: a speed of 0.3 gives 0.09 and is still, 0.4
    // gives 0.16 and is moving.
    animator->SetBool(AnimatorParam::IsMoving, v.x * v.x + v.z * v.z > kMoveThresholdSquared);
}

void PlayerRigidBodyMovement::Describe(engine::Fields<PlayerRigidBodyMovement>& f) {
    f.Inherit<PlayerMovementBase>();
    f("rigidBody", &PlayerRigidBodyMovement::rigidBody)("standCollider", &PlayerRigidBodyMovement::standCollider)(
        "poolHeadBobSystem", &PlayerRigidBodyMovement::poolHeadBobSystem);
}

ENGINE_REGISTER(PlayerRigidBodyMovement);
