#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "Scripts/Gameplay/Interact/Interfaces/IThermalCheckable.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

// The sister ill in bed: the player measures her temperature, then brings medicine and water in
// either order. Once the quest completes she drinks, the fever goes, and 10 s later she gets up.
// The thermometer reads a fever on her from the quest's start until it completes.
class SisterFeverController : public SisterInteractController, public IThermalCheckable {
public:
    static constexpr float kRecoveryTime = 10;

    engine::SceneEvent<> onBeHealthy;
    // Shown on her while she has the fever.
    engine::Ref<engine::SceneObject> feverEffect;
    bool CheckThermal = false;
    bool HasMedicine = false;
    bool HasWater = false;

    std::string InteractName() const override { return "SisterFever"; }
    NpcActionPoint* InteractPoint() override;
    ThermalStatus GetThermalStatus() override;
    // Her binding; the fever effect hidden.
    void Init() override;
    // The interactable hidden, the fever's wait stopped, and her fever look off: a fever called
    // away by another activity leaves her well.
    void OnCancelAction() override;

    // A quest makes her ill: the flags reset; seen, she walks to her bed; unseen (or already
    // there), she is in bed at once.
    void OnQuestStart();
    // The quest's steps are done: she may recover.
    void OnQuestComplete();
    void GetMedicine() { HasMedicine = true; }
    void GetWater() { HasWater = true; }
    bool IsHealthy() const { return _beHealthy; }
    bool IsRecovering() const { return engine::IsRoutineRunning(_feverCrt); }

    static void Describe(engine::Fields<SisterFeverController>& f);

protected:
    SisterAction Action() const override { return SisterAction::Fever; }
    // In bed with the fever, the routine waiting for her care, the interactable up.
    void SetUp() override;

private:
    engine::Routine Fever();
    void SetFever(bool isFever);

    engine::RoutineHandle _feverCrt;
    bool _beHealthy = true;
};
