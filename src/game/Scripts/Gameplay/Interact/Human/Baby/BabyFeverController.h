#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class BabyMedicineBottle;
class InteractData;
class QuestStepConfig;

// The baby's fever: measured with the thermometer first, then treated with the medicine, which
// the baby drinks for a few seconds.
class BabyFeverController : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    // Seconds the medicine is drunk.
    static constexpr float DrinkDuration = 6;

    QuestStepConfig* bringMedicineForBabyStep = nullptr;
    // The medicine model on the baby.
    engine::Ref<engine::SceneObject> medicine;
    engine::SceneEvent<> onGetFever;
    engine::SceneEvent<> onGetHealthy;
    engine::SceneEvent<> onStartDrinkMedicine;
    engine::SceneEvent<> onStopDrinkMedicine;
    bool IsFever = false;
    bool NeedMedicine = false;
    // A fever starts with a thermometer check still to do.
    bool NeedCheckThermal = false;

    bool IsDrinkingMedicine() const { return _isDrinkingMedicine; }
    // Measured and not yet treated.
    bool CanUseMedicine() const { return !NeedCheckThermal && NeedMedicine; }
    // A fever, the check and the medicine still to come.
    void GetFever();
    // The check made from the scene.
    void ThermalCheck() { NeedCheckThermal = false; }
    // Taken only once measured: the fever ends, the step is done, the bottle goes home and the baby
    // drinks.
    void GetMedicineBottle(BabyMedicineBottle* bottle, InteractData* interactData);
    void StartDrink();
    void StopDrink();
    // Ends the drink at once, its timer too.
    void ForceStopDrink();

    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {bringMedicineForBabyStep}; }
    static void Describe(engine::Fields<BabyFeverController>& f);

private:
    engine::Routine Drinking();
    bool _isDrinkingMedicine = false;
    engine::RoutineHandle _stopDrinkingCrt;
};
