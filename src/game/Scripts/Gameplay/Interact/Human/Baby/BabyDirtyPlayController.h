#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/ISprayerCleanable.h"
#include "Scripts/Quests/IQuestStepCompleter.h"

namespace engine {
class Renderer;
}
class Baby;
class IndicatorTarget;
class QuestStepConfig;

// Mud on the baby after dirty play: it fades as the hose washes it off, and a clean baby completes
// the clean-up step.
class BabyDirtyPlayController : public QLMonoBehaviour, public ISprayerCleanable, public IQuestStepCompleter {
public:
    engine::Ref<::Baby> baby;
    // The mud layer over the baby's body.
    engine::Ref<engine::Renderer> dirtyMesh;
    float maxDirt = 100;
    QuestStepConfig* cleanBabyStep = nullptr;
    engine::Ref<IndicatorTarget> indicator;

    float DirtValue() const { return _dirtValue; }
    // The baby is taken out of its place or the hands, muddied, and set at the dirty-play spot.
    void StartQuest();
    // Full mud, fully opaque.
    void StartDirt();
    // Washes `value` of the mud off; nothing on a clean baby.
    void RemoveDirt(float value);

    engine::SceneObject* Context() override;
    bool IsClean() override { return _dirtValue <= 0; }
    // The mud goes and the step is done; the baby is clean from then on.
    void GetCleaned() override;
    void GetSprayCleaned(float value) override { RemoveDirt(value); }

    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {cleanBabyStep}; }
    static void Describe(engine::Fields<BabyDirtyPlayController>& f);

private:
    void SetMudAlpha(float alpha);
    float _dirtValue = 0;
};
