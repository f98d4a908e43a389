#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the collider's centre; the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    SyncedField<float> radius = 0.5f;

    ColliderShape Shape() const override;
    static void Describe(Fields<SphereCollider>& f);
};

}  // namespace engine
