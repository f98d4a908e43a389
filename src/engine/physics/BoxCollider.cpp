/*
 * Describes a box collider as a shape of kind Box carrying its current size, and lists that size
 * as a field beside those inherited from Collider.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/Fields.h"

namespace engine {

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.size = size;
    return s;
}

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    f.Inherit<Collider>();
    f("size", &BoxCollider::size);
}

ENGINE_REGISTER(BoxCollider);

}  // namespace engine
