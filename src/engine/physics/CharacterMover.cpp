#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

constexpr float kGroundGap = 0.002f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// One try at a move: step up, slide across, come down. `tooSteep` is set when the step up ended
// on a slope steeper than the limit, so the caller tries again without stepping.
struct Attempt {
    Vec3 end{0, 0, 0};
    CollisionFlags flags = CollisionFlags::None;
    bool grounded = false;
    bool tooSteep = false;
};

}  // namespace

ColliderShape CharacterMover::Shape() const {
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = 1;
    return s;
}

WorldShape CharacterMover::GetWorldShape() const {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.position = GetTransform().Position() + center;
    s.radius = std::max(radius, 1e-3f);
    s.halfHeight = std::max(height * 0.5f - s.radius, 0.0f);
    s.axis = 1;
    return s;
}

void CharacterMover::OnDisable() {
    Collider::OnDisable();
    grounded_ = false;
    velocity_ = Vec3(0);
}

CollisionFlags CharacterMover::Move(const Vec3& motion) {
    flags_ = CollisionFlags::None;
    if (!IsActiveAndEnabled()) return flags_;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    Transform& t = GetTransform();
    const Vec3 startPosition = t.Position();
    Vec3 start = startPosition + center;

    // Something moved into the capsule: step out of it first.
    for (int i = 0; i < 4; ++i) {
        const auto push = world.CapsulePushOut(*this, start);
        if (!push) break;
        start += *push + glm::normalize(*push) * 1e-3f;
    }

    const float cosLimit = std::cos(slopeLimit * kDegToRad);
    const float skin = std::max(skinWidth, 0.0f);
    auto sweep = [&](const Vec3& from, const Vec3& to) { return world.SweepCapsule(*this, from, to); };

    // Slides the capsule from `p` by `motion`, along whatever it meets.
    auto slide = [&](Vec3 p, Vec3 motionLeft, CollisionFlags& flags) {
        for (int i = 0; i < 4 && glm::length(motionLeft) > 1e-6f; ++i) {
            const auto hit = sweep(p, p + motionLeft);
            if (!hit) {
                p += motionLeft;
                break;
            }
            const float len = glm::length(motionLeft);
            const Vec3 dir = motionLeft / len;
            const float travel = std::max(hit->fraction * len - skin, 0.0f);
            p += dir * travel;
            Vec3 n = hit->normal;
            if (n.y < cosLimit) {
                // A wall, or a slope too steep to walk: slide across it, never up it.
                n.y = 0;
                if (glm::length(n) < 1e-4f) break;
                n = glm::normalize(n);
                flags = flags | CollisionFlags::Sides;
            }
            motionLeft = dir * (len - travel);
            motionLeft -= n * glm::dot(motionLeft, n);
        }
        return p;
    };

    // The normal of the surface under a contact, not of the edge the capsule may rest on.
    auto surfaceNormal = [&](const physics_detail::SweepHit& hit, const Vec3& capsule) {
        Vec3 inward(capsule.x - hit.point.x, 0, capsule.z - hit.point.z);
        inward = glm::length(inward) > 1e-4f ? glm::normalize(inward) * 0.01f : Vec3(0);
        const Vec3 probe = hit.point + inward + Vec3(0, 0.05f, 0);
        const auto ground = world.MoverRay(*this, probe, probe - Vec3(0, 0.1f, 0));
        return ground ? ground->normal : hit.normal;
    };

    const Vec3 across(motion.x, 0, motion.z);
    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);

    auto attempt = [&](float step) {
        Attempt a;
        Vec3 p = start;
        float climbed = 0;
        const float up = step + rise;
        if (up > 0) {
            const auto hit = sweep(p, p + Vec3(0, up, 0));
            climbed = hit ? std::max(hit->fraction * up - skin, 0.0f) : up;
            if (hit && rise > 0) a.flags = a.flags | CollisionFlags::Above;
            p.y += climbed;
        }
        p = slide(p, across, a.flags);
        // Come back down the step (not the jump), fall, and when walking stay on the ground.
        const float down = std::min(climbed, step) + fall;
        const float snap = grounded_ && motion.y <= 0 ? stepOffset : 0.0f;
        const float reach = down + snap;
        if (reach > 0) {
            const auto hit = sweep(p, p - Vec3(0, reach, 0));
            if (hit) {
                p.y -= std::max(hit->fraction * reach - kGroundGap, 0.0f);
                const Vec3 n = surfaceNormal(*hit, p);
                a.grounded = n.y > 1e-3f;
                a.flags = a.flags | CollisionFlags::Below;
                a.tooSteep = step > 0 && p.y > start.y + 1e-3f && n.y < cosLimit;
            } else {
                p.y -= down;
            }
        }
        a.end = p;
        return a;
    };

    Attempt result;
    if (glm::length(motion) < minMoveDistance) {
        result.end = start;
        result.grounded = grounded_;
    } else {
        const bool canStep = grounded_ && glm::length(across) > 1e-6f && stepOffset > 0;
        result = attempt(canStep ? stepOffset : 0.0f);
        if (result.tooSteep) result = attempt(0.0f);
    }

    t.SetPosition(result.end - center);
    const float dt = Time::DeltaTime();
    velocity_ = dt > 0 ? (t.Position() - startPosition) / dt : Vec3(0);
    grounded_ = result.grounded;
    flags_ = result.flags;
    return flags_;
}

void CharacterMover::Describe(Fields<CharacterMover>& f) {
    f("center", &CharacterMover::center)("radius", &CharacterMover::radius)("height", &CharacterMover::height);
    f("stepOffset", &CharacterMover::stepOffset)("slopeLimit", &CharacterMover::slopeLimit);
    f("skinWidth", &CharacterMover::skinWidth)("minMoveDistance", &CharacterMover::minMoveDistance);
}

ENGINE_REGISTER(CharacterMover);

}  // namespace engine
