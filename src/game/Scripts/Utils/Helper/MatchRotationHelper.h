#pragma once
#include "engine/scene/Component.h"

// Keeps the yaw of another object, upright.
class MatchRotationHelper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;

    void OnUpdate() override;
    static void Describe(engine::Fields<MatchRotationHelper>& f);
};
