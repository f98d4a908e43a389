/*
 * Builds a sphere shape from the unscaled radius, and describes that field on top of the ones
 * inherited from Collider.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/content/Fields.h"

namespace engine {

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.radius = radius;
    return s;
}

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    f.Inherit<Collider>();
    f("radius", &SphereCollider::radius);
}

ENGINE_REGISTER(SphereCollider);

}  // namespace engine
