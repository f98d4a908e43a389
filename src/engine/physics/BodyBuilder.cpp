/*
 * Turns colliders and rigid bodies into Bullet shapes and objects. BuildShape and
 * BuildColliderObject handle one collider each, while a BodyBuilder works on one body: Build runs
 * its steps in a fixed order, each leaving results in the builder's fields or the body's state for
 * the next. The centre of mass and frame come first, then the children's placement in that frame,
 * then the shape, the btRigidBody and its mass and motion. ApplyParams needs no builder and pushes
 * drag, gravity and constraints into a body that already exists.
 */
#include "engine/physics/BodyBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics_detail {

namespace {

// Bullet's damping keeps (1 - d)^dt of the velocity each step; drag keeps 1 / (1 + drag * dt).
float DampingFromDrag(float drag, float dt) {
    // A zero dt would divide by zero below. With drag 1 and dt 0.02 the result is 1 - 1.02^-50,
    // about 0.63, and Bullet's 0.37^0.02 then gives back 1 / 1.02 for the step.
    if (drag <= 0 || dt <= 0) return 0;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

// The mesh argument is filled only for ShapeKind::Mesh. Bullet's mesh shape points at those
// triangles without owning them, so the caller must keep them alive as long as the shape. Returns
// null when there is no usable geometry.
std::unique_ptr<btCollisionShape> BuildShape(const WorldShape& ws, std::unique_ptr<btTriangleMesh>& mesh) {
    switch (ws.kind) {
        case ShapeKind::Box:
            return std::make_unique<btBoxShape>(ToBt(glm::max(ws.halfExtents, Vec3(1e-4f))));
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(std::max(ws.radius, 1e-4f));
        case ShapeKind::Capsule: {
            const float r = std::max(ws.radius, 1e-4f);
            // Bullet measures a capsule's height between the centres of its end spheres, so radius
            // 0.5 and halfHeight 0.5 make a capsule 2 long overall.
            const float h = 2 * ws.halfHeight;
            if (ws.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (ws.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
        case ShapeKind::Mesh: {
            if (!ws.vertices || !ws.triangles) return nullptr;
            const auto& v = *ws.vertices;
            const auto& t = *ws.triangles;
            const int count = static_cast<int>(v.size());
            auto triangles = std::make_unique<btTriangleMesh>(true, false);
            // Leftover indices that don't fill a triangle are dropped: with 7 of them, i stops
            // after 3.
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                // One bad index costs only its own triangle, and the vertex reads below stay in
                // range.
                if (std::min({t[i], t[i + 1], t[i + 2]}) < 0 || std::max({t[i], t[i + 1], t[i + 2]}) >= count) continue;
                triangles->addTriangle(ToBt(v[t[i]] * ws.scale), ToBt(v[t[i + 1]] * ws.scale),
                                       ToBt(v[t[i + 2]] * ws.scale));
            }
            if (triangles->getNumTriangles() == 0) return nullptr;
            mesh = std::move(triangles);
            return std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        }
    }
    return nullptr;
}

std::unique_ptr<btCollisionObject> BuildColliderObject(Collider& c, btCollisionShape& shape, const btTransform& frame,
                                                       bool moving, bool trigger) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(&shape);
    obj->setUserPointer(&c);
    obj->setUserIndex(kTagCollider);
    obj->setWorldTransform(frame);
    obj->setInterpolationWorldTransform(frame);
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // A trigger still reports overlaps but pushes nothing.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    obj->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    return obj;
}

BodyBuilder::BodyBuilder(RigidBody& body, const LayerMatrix& layers)
    : body_(body), s_(*body.state_), layers_(layers), params_(ParamsOf(body)) {}

// SetMass must come before SetMotion, because giving Bullet a mass of 0 sets the static flag that
// SetMotion clears.
void BodyBuilder::Build() {
    OrderChildren();
    FindCenterOfMass();
    PlaceChildren();
    ChooseShape();
    MakeBody();
    SetMass();
    SetMotion();
    GuardAgainstTunnelling();
}

// Sorting by id makes the child indices independent of the order in which colliders were added.
void BodyBuilder::OrderChildren() {
    std::sort(s_.children.begin(), s_.children.end(),
              [](const Collider* x, const Collider* y) { return x->Id() < y->Id(); });
}

void BodyBuilder::FindCenterOfMass() {
    // Each child's centre weighs by its volume.
    const Transform& t = body_.GetTransform();
    position_ = t.Position();
    rotation_ = t.Rotation();
    const Quat toLocal = glm::inverse(rotation_);
    Vec3 com(0);
    float volume = 0;
    for (Collider* child : s_.children) {
        const WorldShape ws = child->GetWorldShape();
        // The floor lets flat shapes of no volume still count. Volumes 1 and 3 at x = 0 and x = 4
        // put the centre at 12 / 4 = 3.
        const float v = std::max(shape_geometry::Volume(ws), 1e-6f);
        com += toLocal * (ws.position - position_) * v;
        volume += v;
    }
    s_.centerOfMass = volume > 0 ? com / volume : Vec3(0);
    frame_ = FrameOf(body_);
}

void BodyBuilder::PlaceChildren() {
    const btTransform toBody = frame_.inverse();
    for (size_t i = 0; i < s_.children.size(); ++i) {
        auto& cs = *s_.children[i]->state_;
        const WorldShape ws = s_.children[i]->GetWorldShape();
        cs.childFrame = toBody * Frame(ws.position, ws.rotation);
        // Matches the child's index in the compound, since ChooseShape adds the children in this
        // same order.
        cs.childIndex = static_cast<int>(i);
        // The body gets the union of its children's layers and masks.
        group_ |= LayerBit(cs.applied.layer);
        mask_ |= MaskOf(layers_, cs.applied.layer);
    }
    if (s_.children.empty()) {
        group_ = LayerBit(body_.Object().layer);
        mask_ = MaskOf(layers_, body_.Object().layer);
    }
}

void BodyBuilder::ChooseShape() {
    auto& children = s_.children;
    s_.direct = children.size() == 1 && NearIdentity(children[0]->state_->childFrame);
    // A reused body still points at the old compound until MakeBody hands it the new shape, so
    // nothing may use the body in between.
    s_.compound.reset();
    if (s_.direct) {
        // A direct shape sits on the body with no offset, so the small remainder NearIdentity let
        // through is dropped.
        children[0]->state_->childFrame = btTransform::getIdentity();
    } else if (!children.empty()) {
        s_.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(children.size()));
        for (Collider* child : children)
            s_.compound->addChildShape(child->state_->childFrame, child->state_->shape.get());
    }
    if (!s_.empty) s_.empty = std::make_unique<btEmptyShape>();
    shape_ = children.empty() ? static_cast<btCollisionShape*>(s_.empty.get())
             : s_.direct      ? children[0]->state_->shape.get()
                              : s_.compound.get();
}

void BodyBuilder::MakeBody() {
    // An existing body is kept and only its shape swapped, so its velocity and pointers to it
    // survive a rebuild.
    if (!s_.body) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape_);
        s_.body = std::make_unique<btRigidBody>(info);
        s_.body->setUserPointer(&body_);
        s_.body->setUserIndex(kTagBody);
    } else {
        s_.body->setCollisionShape(shape_);
    }
}

void BodyBuilder::SetMass() {
    btRigidBody& rb = *s_.body;
    // Bullet reads mass 0 as immovable, hence the floor for bodies that should move.
    const float mass = params_.isKinematic ? 0.0f : std::max(params_.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!params_.isKinematic) {
        if (s_.children.empty()) {
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        } else if (s_.direct) {
            // As a compound would have it (the box around the shape), so bodies turn the same
            // whichever way they are built.
            btVector3 lo, hi;
            shape_->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 l = hi - lo;
            // A 1 x 2 x 3 box of mass 12 gets (13, 10, 5).
            inertia =
                btVector3(l.y() * l.y() + l.z() * l.z(), l.x() * l.x() + l.z() * l.z(), l.x() * l.x() + l.y() * l.y()) *
                (mass / 12.0f);
        } else {
            s_.compound->calculateLocalInertia(mass, inertia);
        }
    }
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
}

void BodyBuilder::SetMotion() {
    btRigidBody& rb = *s_.body;
    // Bullet marks mass 0 as static; a kinematic body must not be.
    int flags =
        rb.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (params_.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    // Velocities are cleared only when the body switches between kinematic and dynamic; other
    // rebuilds keep them.
    if (params_.isKinematic != s_.wasKinematic) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        s_.wasKinematic = params_.isKinematic;
    }
    // Forced because a plain setActivationState can't take a body out of DISABLE_DEACTIVATION.
    rb.forceActivationState(params_.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rb.setDeactivationTime(0);
    rb.setSleepingThresholds(0.15f, 0.2f);
    rb.setWorldTransform(frame_);
    // Bullet works out a kinematic body's velocity from the gap between these two transforms, so
    // both must match or the body would seem to jump.
    rb.setInterpolationWorldTransform(frame_);
    rb.setInterpolationLinearVelocity(rb.getLinearVelocity());
    rb.setInterpolationAngularVelocity(rb.getAngularVelocity());
}

void BodyBuilder::GuardAgainstTunnelling() {
    if (s_.children.empty()) return;
    // Fast small things (darts, thrown toys) must not pass through walls between two steps.
    btVector3 lo, hi;
    shape_->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    const float smallest = std::min({size.x(), size.y(), size.z()});
    // A body 0.1 across at its thinnest is swept once it moves more than 0.05 in a step, using a
    // sphere of radius 0.02.
    s_.body->setCcdMotionThreshold(smallest * 0.5f);
    s_.body->setCcdSweptSphereRadius(smallest * 0.2f);
}

void BodyBuilder::ApplyParams(RigidBody& b, const Vec3& gravity) {
    auto& s = *b.state_;
    if (!s.body) return;
    btRigidBody& rb = *s.body;
    const BodyParams p = ParamsOf(b);
    const float dt = Time::FixedDeltaTime();
    rb.setDamping(DampingFromDrag(p.drag, dt), DampingFromDrag(p.angularDrag, dt));
    // A factor of 0 cancels motion on that axis, and 1 leaves it free.
    auto free = [&](BodyConstraints c) { return HasConstraint(p.constraints, c) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(free(BodyConstraints::FreezePositionX), free(BodyConstraints::FreezePositionY),
                                 free(BodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(free(BodyConstraints::FreezeRotationX), free(BodyConstraints::FreezeRotationY),
                                  free(BodyConstraints::FreezeRotationZ)));
    if (p.useGravity && !p.isKinematic) {
        // While the disable flag is set, the world leaves the body's own gravity alone. setGravity
        // scales by the body's mass, so SetMass must have run before this.
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(gravity));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    // A sleeping body would otherwise hang in the air after gravity is turned on. The test needs
    // the old applied value, so it stays above the assignments.
    if (p.useGravity != s.applied.useGravity) rb.activate(true);
    s.applied.drag = p.drag;
    s.applied.angularDrag = p.angularDrag;
    s.applied.useGravity = p.useGravity;
    s.applied.constraints = p.constraints;
}

}  // namespace engine::physics_detail
