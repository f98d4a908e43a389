#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class IndicatorTarget;
class QuestStepConfig;
namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

// The garden spot where the player waves goodbye: armed by its quest, it plays a short scripted
// moment when the player walks in. The HUD hides and the player's controls stop, she turns to the
// look point and waves, completing `startWavingStep` 1.5 s later; as the screen goes dark (3 s in)
// `wavingStep` is done, the wave ends and controls and HUD come back while the screen clears.
class SayByeTriggerPoint : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kWaveStepDelay = 1.5f;
    // The fade's 2 s delay and its 1 s fade to black.
    static constexpr float kFadeSeconds = 3.0f;
    static constexpr float kFadeDelay = 2.0f;

    QuestStepConfig* wavingStep = nullptr;
    QuestStepConfig* startWavingStep = nullptr;
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::SceneObject> lookPoint;
    engine::Ref<IndicatorTarget> indicator;
    engine::Ref<engine::SceneObject> auraFx;

    // Arms the spot: the zone goes on and the glow shows.
    void OnQuestStart();
    void ToggleAura(bool enabled);
    // Between OnQuestStart and the player's entry.
    bool IsArmed() const { return _armed; }
    std::vector<const QuestStepConfig*> StepsItCompletes() const override;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::Fields<SayByeTriggerPoint>& f);

private:
    engine::Routine TurnToLookPoint();
    engine::Routine FadeOut();
    // The screen is black: the moment ends and the player gets her controls and HUD back.
    void EndScene();

    bool _armed = false;
};
