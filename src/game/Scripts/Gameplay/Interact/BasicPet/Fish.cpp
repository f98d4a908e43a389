#include "Scripts/Gameplay/Interact/BasicPet/Fish.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;

namespace {

constexpr float kLevelDuration = 0.3f;
constexpr float kTiny = 1e-6f;

Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

bool IsZero(const Vec3& v) { return glm::dot(v, v) < kTiny * kTiny; }

// `to`, unless it points straight back along `from`: then a direction at right angles to
// `from`, on its right where it has one, so a blend of the two always turns.
Vec3 TurnableTowards(const Vec3& from, const Vec3& to) {
    if (glm::dot(from, to) > -0.9999f) return to;
    Vec3 side = glm::cross(engine::kUp, from);
    if (IsZero(side)) side = glm::cross(engine::kForward, from);
    return glm::normalize(side);
}

}  // namespace

void Fish::MoveTo(const Vec3& position) {
    Halt();
    _swimRoutine = engine::StartRoutine(this, Swim(position));
}

void Fish::MoveTo(const engine::Transform& target) { MoveTo(target.Position()); }

void Fish::StopMoving() {
    Halt();
    _isMoving = false;
}

void Fish::SetPosition(const Vec3& position) { GetTransform().SetPosition(position); }

void Fish::Halt() {
    engine::StopRoutine(_swimRoutine);
    _swimRoutine = {};
    _levelTween.Kill();
}

Fish::Steering Fish::Steer(const Vec3& goal, float dt) const {
    const engine::Transform& t = GetTransform();
    const Vec3 toGoal = goal - t.Position();
    Vec3 d = IsZero(toGoal) ? t.Forward() : glm::normalize(toGoal);
    Vec3 f = t.Forward();
    Steering s;
    if (glm::dot(d, f) > 0) {
        s.speed = swimSpeed;
    } else {
        s.speed = rotateSwimSpeed;
        // Flat: the height difference is left for when the goal lies ahead. A goal straight
        // above or below, or a fish pointing straight up or down, has no flat direction and keeps
        // its full one.
        const Vec3 dh = Flat(toGoal), fh = Flat(f);
        if (!IsZero(dh) && !IsZero(fh)) {
            d = glm::normalize(dh);
            f = glm::normalize(fh);
        }
        d = TurnableTowards(f, d);
    }
    const float k = std::clamp(rotateSpeed * dt, 0.0f, 1.0f);
    const Vec3 blended = f + (d - f) * k;
    s.heading = IsZero(blended) ? d : glm::normalize(blended);
    return s;
}

engine::Routine Fish::Swim(Vec3 goal) {
    _isMoving = true;
    for (;;) {
        engine::Transform& t = GetTransform();
        const Vec3 toGoal = goal - t.Position();
        if (glm::dot(toGoal, toGoal) <= stopDistance * stopDistance) {
            Level();
            co_return;
        }
        const float dt = engine::Time::DeltaTime();
        const Steering s = Steer(goal, dt);
        t.SetPositionAndRotation(t.Position() + s.heading * s.speed * dt, engine::LookRotation(s.heading, engine::kUp));
        co_await engine::NextFrame{};
    }
}

// Turns the fish upright along its flat forward; it stops moving when the turn ends.
void Fish::Level() {
    engine::Transform& t = GetTransform();
    const Vec3 flat = Flat(t.Forward());
    if (IsZero(flat)) {
        _isMoving = false;
        return;
    }
    _levelTween = engine::Tweens::Rotate(t, engine::LookRotation(flat, engine::kUp), kLevelDuration)
                      .OnComplete([this] { _isMoving = false; });
}

void Fish::OnDisable() { StopMoving(); }

void Fish::Describe(engine::Fields<Fish>& f) {
    f("swimSpeed", &Fish::swimSpeed);
    f("rotateSwimSpeed", &Fish::rotateSwimSpeed);
    f("rotateSpeed", &Fish::rotateSpeed);
    f("stopDistance", &Fish::stopDistance);
}

ENGINE_REGISTER(Fish);
