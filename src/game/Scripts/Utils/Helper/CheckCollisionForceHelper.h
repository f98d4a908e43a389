#pragma once
#include <cstdint>

#include "engine/content/SceneEvent.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

// Raises its events when its body hits something on the chosen layers hard enough.
class CheckCollisionForceHelper : public engine::Component {
public:
    engine::Ref<engine::RigidBody> rb;
    // The own body's speed at which a hit counts (inclusive).
    float minVelocity = 1;
    engine::SceneEvent<engine::Collision> onCollide;
    // With the point of the other collider closest to this object.
    engine::SceneEvent<engine::Vec3> onCollideClosest;
    uint32_t collisionLayerMask = 0;

    void OnCollisionEnter(const engine::Collision& collision) override;
    static void Describe(engine::Fields<CheckCollisionForceHelper>& f);
};
