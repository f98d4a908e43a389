#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around the collider's centre, turned with its object.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    ColliderShape Shape() const override;
    static void Describe(Fields<BoxCollider>& f);
};

}  // namespace engine
