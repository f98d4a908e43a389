#pragma once
#include "engine/scene/Component.h"

// Punches the scale of an object and lets it spring back (the shop cart when an item lands).
class PunchScaleHelper : public engine::Component {
public:
    engine::Vec3 punch{0.2f, 0.2f, 0.2f};
    float duration = 0.3f;
    int vibrato = 10;
    float elasticity = 0.5f;

    void Punch() { Punch(&Object()); }
    // Restarts from scale 1; the punch dies with this helper's object being disabled.
    void Punch(engine::SceneObject* target);
    static void Describe(engine::Fields<PunchScaleHelper>& f);
};
