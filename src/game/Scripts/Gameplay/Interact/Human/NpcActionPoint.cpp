/*
 * Supplies the poses of an activity place.
 */
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"

#include "engine/content/Fields.h"

engine::Vec3 NpcActionPoint::GetExitActionRot() const {
    engine::Vec3 euler = GetTransform().EulerAngles();
    // The sum is not wrapped: a yaw of 270 becomes 450, the same facing as 90, so compare such
    // angles with care.
    euler.y += 180;
    return euler;
}

engine::Transform& NpcActionPoint::MainTransform() const {
    return MainPoint ? MainPoint->GetTransform() : GetTransform();
}

void NpcActionPoint::Describe(engine::Fields<NpcActionPoint>& f) { f("MainPoint", &NpcActionPoint::MainPoint); }

ENGINE_REGISTER(NpcActionPoint);
