#pragma once
#include <functional>

#include "engine/scene/Component.h"

// A pooled effect that tells its spawner when it is switched off.
class BasicParticle : public engine::Component {
public:
    // Keeps the callback; it runs once, the next time the component is disabled.
    void Init(std::function<void(BasicParticle*)> onStop) { _onStop = std::move(onStop); }

    void OnDisable() override;
    static void Describe(engine::Fields<BasicParticle>& f);

private:
    std::function<void(BasicParticle*)> _onStop;
};
