/*
 * Copies the target's yaw on each update and zeroes pitch and roll: (20, 90, 5) there gives (0,
 * 90, 0) here.
 */
#include "Scripts/Utils/Helper/MatchRotationHelper.h"

#include "engine/content/Fields.h"

void MatchRotationHelper::OnUpdate() {
    if (engine::SceneObject* t = target.Get()) GetTransform().SetEulerAngles({0, t->GetTransform().EulerAngles().y, 0});
}

void MatchRotationHelper::Describe(engine::Fields<MatchRotationHelper>& f) {
    f("target", &MatchRotationHelper::target);
}

ENGINE_REGISTER(MatchRotationHelper);
