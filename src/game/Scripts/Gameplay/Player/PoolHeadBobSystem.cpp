/*
 * Moves a camera holder for swimming. EnterPool starts a routine that scales the holder's height
 * along a curve, and when that ends it sets _isUpdating, which lets OnUpdate run the bob each
 * frame. Both write the same local position, so they are meant to follow one another. ExitPool
 * cancels whichever is running.
 */
#include "Scripts/Gameplay/Player/PoolHeadBobSystem.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Audio/Sfx3D.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

void PoolHeadBobSystem::OnStart() { _startPos = GetTransform().LocalPosition(); }

void PoolHeadBobSystem::EnterPool() {
    if (Object().ActiveInHierarchy()) {
        // Entering again restarts the dip; two routines at once would fight over the holder's
        // height.
        engine::StopRoutine(_getInPoolCrt);
        _getInPoolCrt = engine::StartRoutine(this, GetInPool());
    }
    if (Sfx3D* water = waterPoolSound.Get()) water->TryPlay();
}

void PoolHeadBobSystem::ExitPool() {
    // The dip goes first: left running, it would set _isUpdating at its end and bring the bob back
    // after the exit.
    engine::StopRoutine(_getInPoolCrt);
    _getInPoolCrt = {};
    _isUpdating = false;
    if (Sfx3D* water = waterPoolSound.Get()) water->Stop();
}

engine::Routine PoolHeadBobSystem::GetInPool() {
    if (Sfx3D* jump = jumpInPoolSound.Get()) jump->Play(false);
    engine::Transform& holder = GetTransform();
    const engine::Vec3 p = holder.LocalPosition();
    // With a time of zero the loop would be skipped; the floor makes it run at least one frame.
    const float duration = std::max(enterPoolTime, 1e-3f);
    float t = 0;
    while (t < duration) {
        co_await engine::EndOfFrame{};
        t += engine::Time::DeltaTime();
        // Scales the height held when the dip began, not the current one, so factors do not pile
        // up: 0.6 with a curve value of 0.5 gives 0.3. The cap at 1 makes the last frame land on
        // the curve's end.
        holder.SetLocalPosition({p.x, p.y * poolEnterHeadBobCurve.Evaluate(std::min(t / duration, 1.0f)), p.z});
    }
    _isUpdating = true;
}

void PoolHeadBobSystem::OnUpdate() {
    if (_isUpdating) Bob();
}

void PoolHeadBobSystem::Bob() {
    engine::Transform& holder = GetTransform();
    // The share of the way covered this frame: 10 * 0.016 = 0.16. A 0.2 s hitch would give 2 and
    // overshoot the rest position, hence the clamp.
    const float k = std::clamp(smooth * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const engine::Vec3 v = rgBody ? rgBody->Velocity() : engine::Vec3(0);
    if (std::sqrt(v.x * v.x + v.z * v.z) <= kStillSpeed) {
        const auto time = static_cast<float>(engine::Time::GameTime());
        // Half the vertical frequency, so one sway sideways spans two rises and falls.
        const float x = std::cos(time * frequency * 0.5f) * amountX * 1.6f * k;
        const float y = std::sin(time * frequency) * amountY * 1.4f * k;
        holder.SetLocalPosition(holder.LocalPosition() + engine::Vec3(x, y, 0));
    }
    // Read again after the bob step, so the pull to rest acts on the moved position and keeps the
    // small offsets from adding up to a drift.
    const engine::Vec3 local = holder.LocalPosition();
    const engine::Vec3 toRest = _startPos - local;
    if (glm::dot(toRest, toRest) >= 1e-10f) holder.SetLocalPosition(local + toRest * k);
}

void PoolHeadBobSystem::Describe(engine::Fields<PoolHeadBobSystem>& f) {
    f("rgBody", &PoolHeadBobSystem::rgBody)("amountY", &PoolHeadBobSystem::amountY)("amountX",
                                                                                   &PoolHeadBobSystem::amountX);
    f("frequency", &PoolHeadBobSystem::frequency)("smooth", &PoolHeadBobSystem::smooth)(
        "enterPoolTime", &PoolHeadBobSystem::enterPoolTime, {0.0f, 60.0f});
    f("poolEnterHeadBobCurve", &PoolHeadBobSystem::poolEnterHeadBobCurve)(
        "waterPoolSound", &PoolHeadBobSystem::waterPoolSound)("jumpInPoolSound", &PoolHeadBobSystem::jumpInPoolSound);
    f.Method("EnterPool", &PoolHeadBobSystem::EnterPool);
    f.Method("ExitPool", &PoolHeadBobSystem::ExitPool);
    f.Method("ToggleUpdating", &PoolHeadBobSystem::ToggleUpdating);
}

ENGINE_REGISTER(PoolHeadBobSystem);
