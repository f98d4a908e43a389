/*
 * Turns what the player carries to the sick sister into care flags on her fever controller and
 * completed quest steps. The thermometer opens the way by setting CheckThermal; after that the
 * medicine box and a filled cup are each accepted once, and holding both completes the last step.
 * CanInteract admits everything, so the sorting happens in Interact.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterFeverInteractable.h"

#include "Scripts/Gameplay/Interact/Human/Sister/SisterFeverController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/MedicineBox.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/WaterCup.h"
#include "Scripts/Gameplay/Interact/Thermometer.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

namespace {
// Steps are optional: an unset one is skipped and the care itself still counts.
void Complete(QuestStepConfig* step) {
    if (step) step->Done();
}
}  // namespace

void SisterFeverInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    SisterFeverController* fever = sisterFeverController.Get();
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    if (!fever || !carried) return;
    // Handled before the CheckThermal gate, since this branch is what opens it. It has no
    // once-only check, so she can be measured again.
    if (auto* thermometer = dynamic_cast<Thermometer*>(carried)) {
        thermometer->OnHandInteract(fever, interactData);
        fever->CheckThermal = true;
        Complete(checkThermalStep);
        Sister::LogMoment("her temperature is measured");
        return;
    }
    // Before she is measured, medicine and water are ignored and stay with the player.
    if (!fever->CheckThermal) return;
    if (auto* box = dynamic_cast<MedicineBox*>(carried); box && !fever->HasMedicine) {
        Complete(giveMedicineStep);
        box->ReleaseAndComeBack(interactData);
        fever->GetMedicine();
        Sister::LogMoment("takes the medicine");
    } else if (auto* cup = dynamic_cast<WaterCup*>(carried); cup && cup->HasWater() && !fever->HasWater) {
        Complete(giveWaterStep);
        cup->ReleaseAndComeBack(interactData);
        fever->GetWater();
        cup->ClearWater();
        Sister::LogMoment("takes the water");
    } else {
        // Nothing was handed over, as with an empty cup or a second box, so the final step must
        // not be completed again below.
        return;
    }
    // Medicine first leaves HasWater false and nothing happens; the water then makes both true and
    // completes the step. The reverse order works the same way.
    if (fever->HasMedicine && fever->HasWater) Complete(caredForStep);
}

std::vector<const QuestStepConfig*> SisterFeverInteractable::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    for (const QuestStepConfig* step : {checkThermalStep, giveMedicineStep, giveWaterStep, caredForStep}) {
        // Unset steps are left out, so callers get no null entries.
        if (step) steps.push_back(step);
    }
    return steps;
}

void SisterFeverInteractable::Describe(engine::Fields<SisterFeverInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("sisterFeverController", &SisterFeverInteractable::sisterFeverController);
    f("checkThermalStep", &SisterFeverInteractable::checkThermalStep);
    f("giveMedicineStep", &SisterFeverInteractable::giveMedicineStep);
    f("giveWaterStep", &SisterFeverInteractable::giveWaterStep)("caredForStep", &SisterFeverInteractable::caredForStep);
}

ENGINE_REGISTER(SisterFeverInteractable);
