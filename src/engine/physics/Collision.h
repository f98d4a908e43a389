#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

// One point where two colliders touch. The normal points from the other collider towards this one.
struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    // Negative while the shapes overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision callback receives: the other side and the contacts. Pointers are valid for the
// duration of the call.
struct Collision {
    Collider* collider = nullptr;
    // The other collider's body, or null for static geometry.
    RigidBody* rigidBody = nullptr;
    // The other collider's object, and the transform of its body (or of the collider without one).
    SceneObject* object = nullptr;
    Transform* transform = nullptr;
    // The other side's velocity minus this side's, taken before the step that made the contact.
    Vec3 relativeVelocity{0, 0, 0};
    // The total impulse the solver applied to resolve the contact (zero on exit).
    Vec3 impulse{0, 0, 0};
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
