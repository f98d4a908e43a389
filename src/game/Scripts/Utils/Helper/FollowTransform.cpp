/*
 * Copies a target's position each frame and leaves its own rotation and scale alone; without a
 * target it stays where it is.
 */
#include "Scripts/Utils/Helper/FollowTransform.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

void FollowTransform::OnUpdate() {
    const engine::SceneObject* t = target.Get();
    if (!t) return;
    const engine::Transform& to = t->GetTransform();
    // For a target scaled by 2, an offset of (1, 0, 0) lands 1 unit away in world space but 2
    // units away, along the target's turned axis, in its own.
    GetTransform().SetPosition(isWorldSpace ? to.Position() + offset : to.TransformPoint(offset));
}

void FollowTransform::Describe(engine::Fields<FollowTransform>& f) {
    f("target", &FollowTransform::target)("offset", &FollowTransform::offset)("isWorldSpace",
                                                                             &FollowTransform::isWorldSpace);
    f.Method("SetTarget", &FollowTransform::SetTarget);
}

ENGINE_REGISTER(FollowTransform);
