#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

// The fire extinguisher's spray: a ray along the nozzle that puts out what it meets.
class FireExtinguishHelper : public engine::Component {
public:
    float range = 2;
    uint32_t targetLayer = ~0u;
    // The nozzle: the ray starts at its position and runs along its forward axis.
    engine::Ref<engine::SceneObject> raycastDirection;

    void Extinguish() { Extinguish(range); }
    // The IExtinguishable on the collider hit (or on one of its parents) is put out; false when
    // the ray meets nothing that can be.
    bool Extinguish(float castRange);

    static void Describe(engine::Fields<FireExtinguishHelper>& f);
};
