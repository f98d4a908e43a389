#pragma once
// Bullet's objects made from colliders and bodies. Internal to the physics world, which decides
// when something is built and puts what is built into Bullet's world.
#include <memory>

#include "engine/physics/PhysicsWorld.h"

namespace engine::physics_detail {

// Bullet's shape for a collider's shape in the world, or null for a mesh without triangles. A
// mesh's triangles go into `mesh`, which the shape reads.
std::unique_ptr<btCollisionShape> BuildShape(const WorldShape& ws, std::unique_ptr<btTriangleMesh>& mesh);

// The collision object of a collider standing on its own (level geometry, a trigger, a
// character) at `frame`: `moving` for one that moves by itself, `trigger` for one that only
// reports overlaps.
std::unique_ptr<btCollisionObject> BuildColliderObject(Collider& c, btCollisionShape& shape, const btTransform& frame,
                                                       bool moving, bool trigger);

// Builds a body's Bullet object, out of Bullet's world, from its children (the colliders whose
// shapes it carries) and its settings, one step after another.
class BodyBuilder {
public:
    BodyBuilder(RigidBody& body, const LayerMatrix& layers);
    void Build();
    // The collision filter it goes into Bullet's world with, from its children's layers.
    uint32_t Group() const { return group_; }
    uint32_t Mask() const { return mask_; }
    const BodyParams& Params() const { return params_; }
    // The object's pose it was built at.
    const Vec3& Position() const { return position_; }
    const Quat& Rotation() const { return rotation_; }

    // The body's frame in Bullet: its object's pose, moved to the centre of mass.
    static btTransform FrameOf(const RigidBody& b) {
        const Transform& t = b.GetTransform();
        const Quat rot = t.Rotation();
        return Frame(t.Position() + rot * b.state_->centerOfMass, rot);
    }
    // The settings that change without a rebuild: drag, constraints and gravity.
    static void ApplyParams(RigidBody& b, const Vec3& gravity);

private:
    // Children in the order of their ids, so a body is the same however it was put together.
    void OrderChildren();
    void FindCenterOfMass();
    // Each child's frame and place in the body, and the filter from their layers.
    void PlaceChildren();
    // One shape centred on the body is the body's shape; a compound only where it must be.
    void ChooseShape();
    void MakeBody();
    void SetMass();
    void SetMotion();
    void GuardAgainstTunnelling();

    RigidBody& body_;
    BodyState& s_;
    const LayerMatrix& layers_;
    const BodyParams params_;
    Vec3 position_{0, 0, 0};
    Quat rotation_{1, 0, 0, 0};
    btTransform frame_ = btTransform::getIdentity();
    uint32_t group_ = 0, mask_ = 0;
    btCollisionShape* shape_ = nullptr;
};

}  // namespace engine::physics_detail
