#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/render/Particles.h"
#include "engine/scene/Component.h"

// Raises scene events when its particle system stops and when one of its particles hits something.
class ParticleEventHandler : public engine::Component {
public:
    // The object's own particle system when the content leaves it empty.
    engine::Ref<engine::Particles> particles;
    engine::SceneEvent<> onStop;
    engine::SceneEvent<engine::SceneObject*> onCollide;

    void OnCreate() override;
    void OnEnable() override;
    static void Describe(engine::Fields<ParticleEventHandler>& f);

private:
    void HearStopped(engine::Particles* stopped);
    void HearCollision(engine::SceneObject* other);
};
