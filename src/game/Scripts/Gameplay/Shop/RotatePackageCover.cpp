/*
 * Turns one lid flap to its open or closed angles: both public calls go through a single helper
 * that either sets the rotation at once or tweens to it over tweenDuration.
 */
#include "Scripts/Gameplay/Shop/RotatePackageCover.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void RotatePackageCover::TurnTo(const engine::Vec3& euler, bool instant) {
    // Ends a turn still running on this transform, so a close begun halfway through an open does
    // not compete with it, and an instant turn is not overwritten.
    engine::Tweens::Kill(&GetTransform());
    if (instant) {
        GetTransform().SetRotation(engine::EulerToQuat(euler));
        return;
    }
    engine::Tweens::LocalRotate(GetTransform(), euler, tweenDuration, engine::RotateMode::AsGiven).SetLink(&Object());
}

void RotatePackageCover::GetOpened(bool instant) { TurnTo(openEuler, instant); }

void RotatePackageCover::GetClosed(bool instant) { TurnTo(closeEuler, instant); }

void RotatePackageCover::Describe(engine::Fields<RotatePackageCover>& f) {
    f("closeEuler", &RotatePackageCover::closeEuler)("openEuler", &RotatePackageCover::openEuler);
    f("tweenDuration", &RotatePackageCover::tweenDuration);
    f.Method("GetOpened", &RotatePackageCover::GetOpened);
    f.Method("GetClosed", &RotatePackageCover::GetClosed);
}

ENGINE_REGISTER(RotatePackageCover);
