#pragma once
#include "engine/scene/Component.h"

// Keeps its object at a target's position plus an offset, in world space or the target's own.
class FollowTransform : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Vec3 offset{0, 0, 0};
    bool isWorldSpace = false;

    void SetTarget(engine::SceneObject* t) { target = t; }

    void OnUpdate() override;
    static void Describe(engine::Fields<FollowTransform>& f);
};
