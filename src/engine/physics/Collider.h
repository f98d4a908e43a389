#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SyncedField.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
class PhysicsWorld;
struct RaycastHit;
namespace physics_detail {
struct ColliderState;
class BodyBuilder;
}  // namespace physics_detail

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Mesh };

// A collider's shape in its own frame, before the object's scale.
struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1, 1, 1};                           // box
    float radius = 0.5f;                          // sphere, capsule
    float height = 2;                             // capsule, end to end
    int direction = 1;                            // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vec3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;
    uint64_t meshVersion = 0;
    bool operator==(const ColliderShape&) const = default;
};

// A collider's shape placed in the world, with the object's scale applied.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                 // sphere, capsule
    float halfHeight = 0;                // capsule: half the distance between its two sphere centres
    int axis = 1;                        // capsule
    Vec3 scale{1, 1, 1};                 // mesh: applied to the vertices
    const std::vector<Vec3>* vertices = nullptr;
    const std::vector<int>* triangles = nullptr;
};

// The base of every collider: a shape on a scene object that bodies collide with, queries hit and
// triggers report. Without a RigidBody on its object or above it, it is static geometry (moving
// its transform teleports it); with one, it moves with that body. Its layer is its object's layer.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // Reports overlaps through the trigger callbacks instead of colliding.
    SyncedField<bool> isTrigger = false;
    // The shape's centre in the object's frame.
    SyncedField<Vec3> center = Vec3(0, 0, 0);

    // The enabled body this collider moves with (on its object or the nearest above), or null.
    RigidBody* AttachedRigidBody() const;
    // The world-space box around the shape.
    Bounds GetBounds() const;
    // The point of the shape nearest to `position`; the position itself when it lies inside
    // (boxes, spheres, capsules). Meshes give the nearest point of their surface.
    Vec3 ClosestPoint(const Vec3& position) const;
    // A ray against this collider alone; none while the collider is not in the simulation.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    virtual ColliderShape Shape() const = 0;
    virtual WorldShape GetWorldShape() const;
    // A character's capsule rather than a plain collider.
    virtual bool IsCharacter() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Collider>& f);

private:
    friend class PhysicsWorld;
    friend class physics_detail::BodyBuilder;
    std::unique_ptr<physics_detail::ColliderState> state_;
};

}  // namespace engine
