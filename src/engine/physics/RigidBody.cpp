/*
 * Forwards a body component's calls to the Bullet object that the physics world keeps for it, and
 * reads and writes its constraint sets as JSON. Enabling registers the component with the world,
 * and the shared BodyState then links the two. Calls that change motion first have the world apply
 * the body's pending edits, then act on Bullet directly, while pose moves are stored and queued
 * for the next step. Getters read Bullet's current state without applying edits, and fall back to
 * zero or to the transform while the body is not in the simulation.
 */
#include "engine/physics/RigidBody.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using namespace physics_detail;

// Constructor and destructor are defined here because the header only forward-declares BodyState,
// and unique_ptr needs the complete type to delete it.
RigidBody::RigidBody() : state_(std::make_unique<BodyState>()) {}

RigidBody::~RigidBody() {
    if (state_->world) state_->world->RemoveBody(*this);
}

void RigidBody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void RigidBody::OnDisable() {
    if (state_->world) state_->world->RemoveBody(*this);
}

namespace {
// Returns null for a body with no world or no Bullet object yet, so callers must test the result;
// a force or velocity given then is dropped, not stored.
btRigidBody* Ready(RigidBody& b, const std::unique_ptr<BodyState>& s) {
    return s->world ? s->world->ReadyBody(b) : nullptr;
}
}  // namespace

Vec3 RigidBody::Velocity() const { return state_->inWorld ? FromBt(state_->body->getLinearVelocity()) : Vec3(0); }

void RigidBody::SetVelocity(const Vec3& v) {
    btRigidBody* rb = Ready(*this, state_);
    if (!rb || isKinematic) return;
    // Bullet's setter does not apply the linear factor, so it is multiplied in here to keep frozen
    // axes at zero.
    rb->setLinearVelocity(ToBt(v) * rb->getLinearFactor());
    rb->activate(true);
}

Vec3 RigidBody::AngularVelocity() const {
    return state_->inWorld ? FromBt(state_->body->getAngularVelocity()) : Vec3(0);
}

void RigidBody::SetAngularVelocity(const Vec3& w) {
    btRigidBody* rb = Ready(*this, state_);
    if (!rb || isKinematic) return;
    rb->setAngularVelocity(ToBt(w) * rb->getAngularFactor());
    rb->activate(true);
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* rb = Ready(*this, state_);
    if (!rb || isKinematic) return;
    rb->activate(true);
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides the force by mass again, so mass cancels: with mass 4, an
            // acceleration of 3 becomes a force of 12 and still gives 3.
            rb->applyCentralForce(f * std::max(mass.Get(), 1e-4f));
            break;
        case ForceMode::Impulse:
            rb->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rb->setLinearVelocity(rb->getLinearVelocity() + f * rb->getLinearFactor());
            break;
    }
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    btRigidBody* rb = Ready(*this, state_);
    if (!rb || isKinematic) return;
    rb->activate(true);
    const btVector3 t = ToBt(torque);
    // Acceleration and VelocityChange ignore the body's inertia.
    const btMatrix3x3 inertia = rb->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            rb->applyTorque(inertia * t);
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
    }
}

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    btRigidBody* rb = Ready(*this, state_);
    if (!rb || isKinematic) return;
    rb->activate(true);
    // The lever arm runs from the centre of mass, not the object's origin, along world axes; a
    // force exactly at the centre causes no turn.
    const btVector3 rel = ToBt(position) - rb->getCenterOfMassPosition();
    const btVector3 f = ToBt(force);
    const float m = std::max(mass.Get(), 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            rb->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            rb->applyForce(f * m, rel);
            break;
        case ForceMode::Impulse:
            rb->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            // With mass 2, a change of 3 becomes an impulse of 6, so the centre gains 3; the spin
            // it adds still depends on the inertia.
            rb->applyImpulse(f * m, rel);
            break;
    }
}

void RigidBody::MovePosition(const Vec3& position) {
    // The target is kept even with no world to queue it in, and a later call before it is used
    // replaces it.
    state_->movePosition = position;
    if (state_->world) state_->world->QueueBody(*this);
}

void RigidBody::MoveRotation(const Quat& rotation) {
    state_->moveRotation = glm::normalize(rotation);
    if (state_->world) state_->world->QueueBody(*this);
}

Vec3 RigidBody::Position() const {
    if (!state_->inWorld) return GetTransform().Position();
    const btTransform& f = state_->body->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated offset is taken off: with offset (0,
    // 1, 0), a 90 degree turn about z and Bullet's origin at (5, 0, 0), the object is at (6, 0,
    // 0).
    return FromBt(f.getOrigin()) - FromBt(f.getRotation()) * state_->centerOfMass;
}

Quat RigidBody::Rotation() const {
    if (!state_->inWorld) return GetTransform().Rotation();
    return FromBt(state_->body->getWorldTransform().getRotation());
}

Vec3 RigidBody::WorldCenterOfMass() const {
    if (!state_->inWorld) return GetTransform().Position();
    return FromBt(state_->body->getCenterOfMassPosition());
}

void RigidBody::Sleep() {
    btRigidBody* rb = Ready(*this, state_);
    if (!rb || isKinematic) return;
    // Velocities are cleared first, or the body would resume its old motion when something wakes
    // it.
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
    if (btRigidBody* rb = Ready(*this, state_)) rb->activate(true);
}

bool RigidBody::IsSleeping() const {
    // Wakes still owed from changed level geometry are applied first, so a body whose support has
    // just gone is not reported as asleep.
    if (state_->world) state_->world->WakePending();
    return state_->inWorld && state_->body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Describe(Fields<RigidBody>& f) {
    f("mass", &RigidBody::mass)("drag", &RigidBody::drag)("angularDrag", &RigidBody::angularDrag);
    f("useGravity", &RigidBody::useGravity)("isKinematic", &RigidBody::isKinematic);
    f("constraints", &RigidBody::constraints);
}

ENGINE_REGISTER(RigidBody);

void FieldCodec<BodyConstraints, void>::Read(const Json& v, BodyConstraints& out, LoadContext& ctx) {
    auto one = [&ctx](const Json& item) -> uint8_t {
        if (item.is_string()) {
            BodyConstraints c;
            if (!EnumParse(item.get<std::string>(), c))
                ctx.Fail("'" + item.get<std::string>() + "' is not a BodyConstraints");
            return static_cast<uint8_t>(c);
        }
        detail::ExpectType(item, item.is_number_integer(), "a constraint name or number", ctx);
        const int64_t n = item.get<int64_t>();
        // 126 is the sum of the six axis flags, so bits outside it are refused: 34 passes, while 1
        // and 128 fail.
        if (n < 0 || (n & ~int64_t{126}) != 0) ctx.Fail(std::to_string(n) + " is not a set of BodyConstraints");
        return static_cast<uint8_t>(n);
    };
    if (!v.is_array()) {
        out = static_cast<BodyConstraints>(one(v));
        return;
    }
    // List items are joined by OR, so FreezePositionX and FreezeRotationY give 2 | 32 = 34,
    // repeats change nothing and an empty list means None.
    uint8_t bits = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        PathGuard g(ctx, i);
        bits |= one(v[i]);
    }
    out = static_cast<BodyConstraints>(bits);
}

Json FieldCodec<BodyConstraints, void>::Write(BodyConstraints v, SaveContext&) {
    // A value with a name of its own is saved by it, such as 14 as FreezePosition; other
    // combinations, such as 34, are saved as a number, which Read also accepts.
    if (EnumIsDefined<BodyConstraints>(static_cast<int64_t>(v))) return Json(EnumName(v));
    return Json(static_cast<int>(v));
}

}  // namespace engine
