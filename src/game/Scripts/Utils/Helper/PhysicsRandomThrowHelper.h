#pragma once
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

// Throws its body in a random direction within a box of forces, spinning.
class PhysicsRandomThrowHelper : public engine::Component {
public:
    engine::Ref<engine::RigidBody> rb;
    engine::Vec3 minMoveForce{0, 0, 0};
    engine::Vec3 maxMoveForce{0, 0, 0};

    void Throw();
    // Stops the body dead.
    void End();
    void OnCreate() override;
    static void Describe(engine::Fields<PhysicsRandomThrowHelper>& f);
};
