#pragma once
#include "engine/scene/Component.h"

// On a character's trigger volume: a door it walks into opens away from it, and keeps being opened
// every 0.3 s while the character stays in the doorway (so a door the player shuts on it opens again).
class OpenDoorOnTrigger : public engine::Component {
public:
    static constexpr float TriggerCooldown = 0.3f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    static void Describe(engine::Fields<OpenDoorOnTrigger>& f);

private:
    bool TryOpen(engine::Collider& other);
    float _triggerStayTime = 0;
};
