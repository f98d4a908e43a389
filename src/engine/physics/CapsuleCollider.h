#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one of the object's axes: `height` end to end, never less than two radii.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    // The axis: 0 x, 1 y, 2 z.
    int direction = 1;

    ColliderShape Shape() const override;
    static void Describe(Fields<CapsuleCollider>& f);
};

}  // namespace engine
