/*
 * Offers the building blocks of physics tests: boxes made in one call, a matcher for vectors, and
 * a component that logs contacts. A static box is an object with a collider, and a dynamic one is
 * the same box with a rigid body added. Put a `ContactLog` on an object, step the world, then
 * check its events or count them.
 */
#pragma once
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/World.h"
#include "engine/scene/SceneObject.h"

namespace glm {
// Lives in the namespace of the vector type because GoogleTest finds `PrintTo` by
// argument-dependent lookup; failed matches then show the coordinates.
inline void PrintTo(const vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace glm

// Small scenes built in code for the physics and navigation tests.
namespace test {

// A vector within `tolerance` of `expected`.
MATCHER_P2(Near, expected, tolerance,
           "is within " + ::testing::PrintToString(tolerance) + " of " + ::testing::PrintToString(expected)) {
    // The straight-line distance, with the limit itself included.
    return glm::length(arg - expected) <= tolerance;
}

inline engine::SceneObject* StaticBox(const std::string& name, const engine::Vec3& center, const engine::Vec3& size,
                                      engine::Transform* parent = nullptr) {
    engine::SceneObject* obj = engine::CreateObject(name, parent);
    obj->GetTransform().SetPosition(center);
    obj->AddComponent<engine::BoxCollider>()->size = size;
    return obj;
}

// A square floor whose top is at y = 0.
inline engine::SceneObject* Floor(float size = 20) { return StaticBox("Floor", {0, -0.5f, 0}, {size, 1, size}); }

inline engine::SceneObject* DynamicBox(const std::string& name, const engine::Vec3& center,
                                       const engine::Vec3& size = {1, 1, 1}, float mass = 1) {
    // The collider is already there, at its full size, when the body is added.
    engine::SceneObject* obj = StaticBox(name, center, size);
    obj->AddComponent<engine::RigidBody>()->mass = mass;
    return obj;
}

// Records the physics callbacks its object receives, as "Kind:other".
class ContactLog : public engine::Component {
public:
    std::vector<std::string> events;
    // Filled by collision enters only; exits and triggers leave just their text in `events`.
    std::vector<engine::Collision> collisions;

    void OnTriggerEnter(engine::Collider& other) override { events.push_back("TriggerEnter:" + other.Object().name); }
    void OnTriggerStay(engine::Collider& other) override { events.push_back("TriggerStay:" + other.Object().name); }
    void OnTriggerExit(engine::Collider& other) override { events.push_back("TriggerExit:" + other.Object().name); }
    void OnCollisionEnter(const engine::Collision& c) override {
        events.push_back("CollisionEnter:" + c.collider->Object().name);
        collisions.push_back(c);
    }
    void OnCollisionExit(const engine::Collision& c) override {
        events.push_back("CollisionExit:" + c.collider->Object().name);
    }
    // Counts exact matches of the whole text, such as "CollisionEnter:Floor", so a bare kind
    // without a name finds nothing.
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
};

}  // namespace test
