/*
 * Ties a collider's life to the physics world and answers geometric questions about it. Enabling
 * adds it to the world; disabling and destruction take it out, both through the world pointer in
 * state_, which is null outside a simulation. Bounds and closest point work from GetWorldShape, so
 * an override of that changes them too.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider::Collider() : state_(std::make_unique<physics_detail::ColliderState>()) {}

Collider::~Collider() {
    if (state_->world) state_->world->RemoveCollider(*this, false);
}

RigidBody* Collider::AttachedRigidBody() const {
    // Starts at the collider's own object, so the nearest body wins; a disabled one is passed over
    // and the search goes on upwards.
    for (const SceneObject* o = &Object(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* body = dynamic_cast<RigidBody*>(c.get());
            if (body && body->IsActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

WorldShape Collider::GetWorldShape() const { return shape_geometry::Place(Shape(), center, GetTransform()); }

Bounds Collider::GetBounds() const { return shape_geometry::GetBounds(GetWorldShape()); }

Vec3 Collider::ClosestPoint(const Vec3& position) const {
    return shape_geometry::ClosestPoint(GetWorldShape(), position);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    if (!state_->world) return std::nullopt;
    // Passing this limits the ray to this collider; all layers and Collide let it hit whatever its
    // layer, even as a trigger.
    return state_->world->Raycast(ray.origin, ray.direction, maxDistance, kAllLayers, QueryTriggers::Collide, this);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    if (state_->world) state_->world->RemoveCollider(*this, true);
}

void Collider::Describe(Fields<Collider>& f) { f("isTrigger", &Collider::isTrigger)("center", &Collider::center); }

}  // namespace engine
