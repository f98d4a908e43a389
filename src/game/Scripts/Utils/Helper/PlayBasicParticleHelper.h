#pragma once
#include <functional>

#include "Scripts/Utils/Helper/BasicParticle.h"
#include "engine/scene/Component.h"

// Plays a pooled effect at a point and returns it to the pool when it stops.
class PlayBasicParticleHelper : public engine::Component {
public:
    // The effect's template.
    BasicParticle* particle = nullptr;

    void Play(const engine::Vec3& position);
    void Play(const std::function<engine::Vec3()>& getPosition) { Play(getPosition()); }
    static void Describe(engine::Fields<PlayBasicParticleHelper>& f);
};
