#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class QuestStepConfig;
namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

// The garden spot where the player waves goodbye: armed by its quest, it plays a short scripted
// moment when the player walks in. The camera turns to the look point, the wave starts and
// completes `startWavingStep` 1.5 s later, and as the screen goes dark (3 s in) `wavingStep`.
class SayByeTriggerPoint : public QLMonoBehaviour {
public:
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kWaveStepDelay = 1.5f;
    // The fade's 2 s delay and its 1 s fade to black.
    static constexpr float kFadeSeconds = 3.0f;

    QuestStepConfig* wavingStep = nullptr;
    QuestStepConfig* startWavingStep = nullptr;
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::SceneObject> lookPoint;
    engine::Ref<engine::SceneObject> auraFx;

    // Arms the spot: the zone goes on and the glow shows.
    void OnQuestStart();
    void ToggleAura(bool enabled);
    // Between OnQuestStart and the player's entry.
    bool IsArmed() const { return _armed; }

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::Fields<SayByeTriggerPoint>& f);

private:
    engine::Routine TurnToLookPoint();
    engine::Routine FadeOut();

    bool _armed = false;
};
