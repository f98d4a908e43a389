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

// Works out one Move: the capsule goes up by the step, across (sliding along what it meets), then
// down to the ground. Positions are the capsule's centre.
class MoveSolver {
public:
    MoveSolver(PhysicsWorld& world, const CharacterMover& mover, bool wasGrounded)
        : world_(world),
          mover_(mover),
          shape_(mover.GetWorldShape()),
          cosLimit_(std::cos(glm::radians(mover.slopeLimit))),
          skin_(std::max(mover.skinWidth, 1e-3f)),
          wasGrounded_(wasGrounded) {}

    struct Result {
        Vec3 end{0, 0, 0};
        CollisionFlags flags = CollisionFlags::None;
        bool grounded = false;
        // The step up ended somewhere it may not go: too high or too steep.
        bool rejected = false;
    };

    // Pushes the capsule out of anything that moved into it.
    Vec3 Depenetrate(Vec3 p) const {
        for (int i = 0; i < 4; ++i) {
            const auto push = world_.CapsulePushOut(mover_, p);
            if (!push) break;
            p += *push + glm::normalize(*push) * 1e-3f;
        }
        return p;
    }

    Result Attempt(const Vec3& start, const Vec3& motion, float step) const {
        Result r;
        Vec3 p = start;
        const Vec3 across(motion.x, 0, motion.z);
        const float rise = std::max(motion.y, 0.0f), fall = std::max(-motion.y, 0.0f);

        const float up = step + rise;
        float climbed = 0;
        if (up > 0) {
            climbed = Advance(p, Vec3(0, up, 0));
            if (climbed < up - 1e-5f && rise > 0) r.flags = r.flags | CollisionFlags::Above;
        }
        p = Slide(p, across, r.flags);

        // Back down the step (not the jump), then the fall; walking keeps to the ground below.
        const float down = std::min(climbed, step) + fall;
        const float snap = wasGrounded_ && motion.y <= 0 ? mover_.stepOffset : 0.0f;
        Land(p, down, snap, step > 0, start, r);
        r.end = p;
        return r;
    }

private:
    // Moves p by `delta` until it would come within the skin of something; returns the distance.
    float Advance(Vec3& p, const Vec3& delta) const {
        const float len = glm::length(delta);
        if (len < 1e-7f) return 0;
        const Vec3 dir = delta / len;
        const auto hit = world_.SweepCapsule(mover_, p, p + dir * (len + skin_));
        const float travel = hit ? std::clamp(hit->fraction * (len + skin_) - skin_, 0.0f, len) : len;
        p += dir * travel;
        return travel;
    }

    // Slides across, never rising: steps and slopes are climbed by the step up and the landing, so
    // the rounded bottom cannot ride up an edge higher than the step.
    Vec3 Slide(Vec3 p, Vec3 motion, CollisionFlags& flags) const {
        for (int i = 0; i < 4 && glm::length(motion) > 1e-6f; ++i) {
            const float len = glm::length(motion);
            const Vec3 dir = motion / len;
            const auto hit = world_.SweepCapsule(mover_, p, p + dir * (len + skin_));
            if (!hit || hit->fraction * (len + skin_) >= len + skin_ - 1e-6f) {
                p += motion;
                break;
            }
            const float travel = std::clamp(hit->fraction * (len + skin_) - skin_, 0.0f, len);
            p += dir * travel;
            Vec3 n(hit->normal.x, 0, hit->normal.z);
            if (glm::length(n) < 1e-4f) break;
            n = glm::normalize(n);
            flags = flags | CollisionFlags::Sides;
            motion = dir * (len - travel);
            motion -= n * glm::dot(motion, n);
        }
        return p;
    }

    // The normal of the surface under a contact: a little past the contact, away from the capsule's
    // axis, so that resting on an edge reads as resting on the top face beyond it.
    Vec3 SupportNormal(const physics_detail::SweepHit& hit, const Vec3& capsule) const {
        Vec3 out(hit.point.x - capsule.x, 0, hit.point.z - capsule.z);
        out = glm::length(out) > 1e-4f ? glm::normalize(out) * 0.05f : Vec3(0);
        const Vec3 probe = hit.point + out + Vec3(0, 0.05f, 0);
        const auto ground = world_.MoverRay(mover_, probe, probe - Vec3(0, 0.15f, 0));
        return ground ? ground->normal : hit.normal;
    }

    void Land(Vec3& p, float down, float snap, bool stepped, const Vec3& start, Result& r) const {
        const float reach = down + snap;
        if (reach <= 0) return;
        const auto hit = world_.SweepCapsule(mover_, p, p - Vec3(0, reach + kGroundGap, 0));
        if (!hit) {
            p.y -= down;
            return;
        }
        p.y -= std::clamp(hit->fraction * (reach + kGroundGap) - kGroundGap, 0.0f, reach);
        r.flags = r.flags | CollisionFlags::Below;
        const bool walkable = SupportNormal(*hit, p).y >= cosLimit_ - 1e-4f;
        const float startBottom = start.y - shape_.halfHeight - shape_.radius;
        if (stepped && p.y > start.y + 1e-4f && (!walkable || hit->point.y > startBottom + mover_.stepOffset + 1e-3f)) {
            r.rejected = true;
        }
        r.grounded = walkable;
        if (!walkable) SlideDown(p, down, r);
    }

    // On a slope too steep to stand on, the rest of the fall runs down along it.
    void SlideDown(Vec3& p, float down, Result& r) const {
        Vec3 motion(0, -down, 0);
        for (int i = 0; i < 3 && glm::length(motion) > 1e-6f; ++i) {
            const float len = glm::length(motion);
            const Vec3 dir = motion / len;
            const auto hit = world_.SweepCapsule(mover_, p, p + dir * (len + skin_));
            const float travel = hit ? std::clamp(hit->fraction * (len + skin_) - skin_, 0.0f, len) : len;
            p += dir * travel;
            if (!hit) break;
            motion = dir * (len - travel);
            motion -= hit->normal * glm::dot(motion, hit->normal);
            if (motion.y > -1e-6f) break;
        }
        r.grounded = false;
    }

    PhysicsWorld& world_;
    const CharacterMover& mover_;
    WorldShape shape_;
    float cosLimit_;
    float skin_;
    bool wasGrounded_;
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
    s.position = GetTransform().Position() + center.Get();
    s.radius = std::max(radius.Get(), 1e-3f);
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
    world.SyncForQuery();
    Transform& t = GetTransform();
    const Vec3 startPosition = t.Position();

    const MoveSolver solver(world, *this, grounded_);
    const Vec3 start = solver.Depenetrate(startPosition + center.Get());
    MoveSolver::Result result;
    if (glm::length(motion) < minMoveDistance) {
        result.end = start;
        result.grounded = grounded_;
    } else {
        const bool canStep = grounded_ && (motion.x != 0 || motion.z != 0) && stepOffset > 0;
        result = solver.Attempt(start, motion, canStep ? stepOffset : 0.0f);
        if (result.rejected) result = solver.Attempt(start, motion, 0.0f);
    }

    t.SetPosition(result.end - center.Get());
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
