#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around the collider's centre, turned with its object.
class BoxCollider : public Collider {
public:
    SyncedField<Vec3> size = Vec3(1, 1, 1);

    ColliderShape Shape() const override;
    static void Describe(Fields<BoxCollider>& f);
};

}  // namespace engine
