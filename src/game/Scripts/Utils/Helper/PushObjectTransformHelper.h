#pragma once
#include "engine/scene/Component.h"

// Keeps an object's handle at a contact point (the vacuum cleaner held by the player).
class PushObjectTransformHelper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> handlePoint;
    // Right (x) and forward (y) shift after the handle is placed.
    engine::Vec2 offset{0, 0};

    // Turns to `forward`, then moves so the handle is at the contact, on the ground.
    void MatchContact(const engine::Vec3& contact, const engine::Vec3& forward);
    static void Describe(engine::Fields<PushObjectTransformHelper>& f);
};
