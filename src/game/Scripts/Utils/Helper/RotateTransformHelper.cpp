/*
 * Runs endless rotations on the objects passed in and keeps them in _rotatingTargets. RotateLoop
 * adds an object and ResetRotation takes it out again.
 */
#include "Scripts/Utils/Helper/RotateTransformHelper.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void RotateTransformHelper::RotateLoop(engine::SceneObject* obj) {
    if (!obj || IsRotating(obj)) return;
    _rotatingTargets.emplace_back(obj);
    engine::Transform& target = obj->GetTransform();
    engine::Tweens::Kill(&target);
    // The angles count from the rotation at the start: from y 30, a loop of 360 ends at 390, which
    // looks the same as 30, so the restart does not show. A loop of 90 would jump back from 120 to
    // 30 each time.
    engine::Tweens::LocalRotate(target, loopAngles, loopDuration, engine::RotateMode::AsGiven)
        .SetRelative()
        .SetEase(loopCurve)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetLink(&Object(), engine::LinkBehaviour::KillOnDisable);
}

void RotateTransformHelper::ResetRotation(engine::SceneObject* obj) {
    if (!obj) return;
    // Entries whose object is gone are dropped along the way.
    std::erase_if(_rotatingTargets, [obj](const auto& r) { return r.Get() == obj || !r; });
    engine::Transform& target = obj->GetTransform();
    // The tween must go first, or its next step would overwrite the identity rotation.
    engine::Tweens::Kill(&target);
    target.SetLocalRotation(engine::IdentityQuat());
}

bool RotateTransformHelper::IsRotating(const engine::SceneObject* obj) const {
    return std::any_of(_rotatingTargets.begin(), _rotatingTargets.end(),
                       [obj](const auto& r) { return r.Get() == obj; });
}

void RotateTransformHelper::Describe(engine::Fields<RotateTransformHelper>& f) {
    f("loopAngles", &RotateTransformHelper::loopAngles)("loopDuration", &RotateTransformHelper::loopDuration);
    f("loopCurve", &RotateTransformHelper::loopCurve);
    f.Method("RotateLoop", &RotateTransformHelper::RotateLoop)
        .Method("ResetRotation", &RotateTransformHelper::ResetRotation);
}

ENGINE_REGISTER(RotateTransformHelper);
