#pragma once
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPlace.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICustomizableItemContext.h"
#include "engine/routine/Routine.h"

class CustomizableInteriorController;

// The cradle: a sleepy baby laid in it falls asleep; taking it out stops the wake-up timer. It is
// always usable: with the baby in the hands it takes the baby, otherwise it opens its
// customisation. The very first time the baby is lifted out it rests a while and, in the
// onboarding that leads there, turns the player to the changing table.
class BabyCradle : public BabyPlace, public ICustomizableItemContext {
public:
    // Seconds the cradle cannot be used after the baby's first exit.
    static constexpr float FirstExitRest = 10.0f;
    // Seconds before the player starts turning to the changing table.
    static constexpr float LookAtDelay = 0.3f;

    // The cradle's own focus collider.
    engine::Ref<engine::Collider> interactCol;
    engine::Ref<CustomizableInteriorController> customizableInteriorController;

    bool CanCustomize() override { return true; }
    void TriggerCustomize() override;

    bool CheckInteractable(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void OnBabyGetIn() override;
    void OnBabyGetOut() override;

    static void Describe(engine::Fields<BabyCradle>& f);

private:
    void SetInteractColEnabled(bool enabled);
    engine::RoutineHandle _rest;
};
