#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one of the object's axes: `height` end to end, never less than two radii.
class CapsuleCollider : public Collider {
public:
    SyncedField<float> radius = 0.5f;
    SyncedField<float> height = 2.0f;
    // The axis: 0 x, 1 y, 2 z.
    SyncedField<int> direction = 1;

    ColliderShape Shape() const override;
    static void Describe(Fields<CapsuleCollider>& f);
};

}  // namespace engine
