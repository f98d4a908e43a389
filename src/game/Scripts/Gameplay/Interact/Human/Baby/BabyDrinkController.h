#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPosture.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

// The milk bottle and the pacifier in the baby's mouth, each for 9 s. Some milk shows an effect
// from its second second to its end: fire for the bottle skin 1, sparks for skin 2.
class BabyDrinkController : public QLMonoBehaviour {
public:
    // Seconds before a milk's effect shows, and from then to the end of the drink.
    static constexpr float EffectDelay = 2;
    static constexpr float EffectDuration = 7;
    static constexpr float SuckDuration = 9;

    engine::Ref<engine::SceneObject> bottle;
    engine::Ref<engine::SceneObject> pacifier;
    engine::SceneEvent<> onStartDrinking;
    engine::SceneEvent<> onStopDrinking;
    engine::SceneEvent<> onStartSucking;
    engine::SceneEvent<> onStopSucking;
    engine::Ref<engine::SceneObject> fireEffect;
    engine::Ref<engine::SceneObject> electricEffect;

    bool IsDrinkingMilk() const { return _isDrinkingMilk; }
    bool IsSuckingPacifier() const { return _isSuckingPacifier; }
    // The skin index of the last bottle given.
    int MilkIndex() const { return _milkIndex; }

    void StartDrinking(int milkIndex);
    void StartSuckPacifier();
    // Both end at once, with their models and effects.
    void StopDrinking();
    void ToggleBottle(bool active);
    void TogglePacifier(bool active);
    // The fire leans back with a lying or sleeping baby.
    void UpdateFxByPosture(BabyPosture posture);
    void ClearEffect();

    static void Describe(engine::Fields<BabyDrinkController>& f);

private:
    engine::Routine Drinking(int milkIndex);
    engine::Routine Sucking();

    bool _isDrinkingMilk = false;
    bool _isSuckingPacifier = false;
    int _milkIndex = 0;
    engine::RoutineHandle _stopDrinkingCrt;
    engine::RoutineHandle _stopSuckingCrt;
};
