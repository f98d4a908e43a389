/*
 * Makes bodies float while they overlap a trigger. Enter and exit callbacks keep a count of
 * touching colliders per body in inside_, and each fixed update drops dead or disabled bodies,
 * then pushes the non-kinematic ones. The push is a lift scaled by how far the body is under the
 * surface, followed by linear and angular drag scaled the same way.
 */
#include "engine/physics/FluidVolume.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The first enabled trigger in component order sets the surface, so with several triggers the
// others have no say.
float FluidVolume::SurfaceHeight() const {
    for (const auto& comp : Object().Components()) {
        if (const auto* c = dynamic_cast<const Collider*>(comp.get()); c && c->isTrigger && c->IsActiveAndEnabled())
            return c->GetBounds().Max().y;
    }
    return GetTransform().Position().y;
}

float FluidVolume::SubmergedFraction(const Vec3& point, float height) const {
    const float h = std::max(height, 1e-3f);
    // A point on the surface gives 0.5. With height 0.5, one 0.1 below gives 0.1 / 0.5 + 0.5 =
    // 0.7, and one 0.25 or more above gives 0.
    return std::clamp((SurfaceHeight() - point.y) / h + 0.5f, 0.0f, 1.0f);
}

bool FluidVolume::Contains(const RigidBody& body) const {
    return std::any_of(inside_.begin(), inside_.end(), [&](const Inside& i) { return i.body.Get() == &body; });
}

void FluidVolume::OnTriggerEnter(Collider& other) {
    RigidBody* body = other.AttachedRigidBody();
    if (!body) return;
    for (Inside& i : inside_) {
        if (i.body.Get() == body) {
            // A body with three colliders inside holds one entry counting 3, so it is lifted once,
            // not three times.
            ++i.colliders;
            return;
        }
    }
    inside_.push_back({Ref<RigidBody>(body), 1});
}

void FluidVolume::OnTriggerExit(Collider& other) {
    RigidBody* body = other.AttachedRigidBody();
    for (auto it = inside_.begin(); it != inside_.end(); ++it) {
        // A collider that has left its body (disabled, reparented) ends that body's stay as well.
        if (it->body.Get() != body) continue;
        // The erase invalidates the iterator, so the loop must end here.
        if (--it->colliders <= 0) inside_.erase(it);
        return;
    }
}

void FluidVolume::OnFixedUpdate() {
    // Runs before the loop below, which dereferences each body without a null check.
    std::erase_if(inside_, [](const Inside& i) { return !i.body || !i.body->IsActiveAndEnabled(); });
    for (const Inside& i : inside_) {
        RigidBody* body = i.body.Get();
        if (!body->isKinematic) Float(*body);
    }
}

void FluidVolume::Float(RigidBody& body) const {
    const FloatingBody* floating = body.GetComponent<FloatingBody>();
    // Half as dense as the fluid: it floats half under.
    const float volume = floating ? floating->volume : 2 * body.mass / std::max(density, 1e-3f);
    const float height = floating ? floating->height : 0.5f;
    // Downward gravity has a negative y, hence the minus. By default 10 kg in density 1000 gets
    // volume 0.02, a full lift of twice its weight, and so balances at half under.
    const float lift = density * -Physics::Gravity().y * volume;
    float under = 0;
    if (!floating || floating->points.empty()) {
        under = SubmergedFraction(body.WorldCenterOfMass(), height);
        body.AddForce(Vec3(0, lift * under, 0));
    } else {
        // Equal shares add up to the full lift once every point is under, and under becomes the
        // average over the points.
        const float share = lift / static_cast<float>(floating->points.size());
        for (const Vec3& local : floating->points) {
            const Vec3 point = body.GetTransform().TransformPoint(local);
            const float f = SubmergedFraction(point, height);
            body.AddForceAtPosition(Vec3(0, share * f, 0), point);
            under += f / static_cast<float>(floating->points.size());
        }
    }
    if (under <= 0) return;
    body.AddForce(-body.Velocity() * drag * under, ForceMode::Acceleration);
    body.AddTorque(-body.AngularVelocity() * angularDrag * under, ForceMode::Acceleration);
}

void FloatingBody::Describe(Fields<FloatingBody>& f) {
    f("volume", &FloatingBody::volume, {0.0f, 1000.0f})("height", &FloatingBody::height, {0.001f, 100.0f});
    f("points", &FloatingBody::points);
}

void FluidVolume::Describe(Fields<FluidVolume>& f) {
    f("density", &FluidVolume::density, {0.0f, 100000.0f})("drag", &FluidVolume::drag, {0.0f, 1000.0f});
    f("angularDrag", &FluidVolume::angularDrag, {0.0f, 1000.0f});
}

ENGINE_REGISTER(FloatingBody);
ENGINE_REGISTER(FluidVolume);

}  // namespace engine
