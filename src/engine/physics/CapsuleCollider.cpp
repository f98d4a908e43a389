/*
 * Copies the capsule's synced fields into the plain shape the physics works from, and registers
 * them on top of the inherited collider fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/content/Fields.h"

namespace engine {

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    // An axis outside 0 to 2 becomes y: 3 or -1 stands upright.
    s.direction = direction < 0 || direction > 2 ? 1 : direction.Get();
    return s;
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
    f.Inherit<Collider>();
    f("radius", &CapsuleCollider::radius)("height", &CapsuleCollider::height)("direction", &CapsuleCollider::direction);
}

ENGINE_REGISTER(CapsuleCollider);

}  // namespace engine
