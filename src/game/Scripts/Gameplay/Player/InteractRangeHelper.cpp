/*
 * Turns calls wired in the scene into global events, so the caller needs no reference to the
 * player. One event carries the multiplier and the other, without a value, asks for the reset.
 */
#include "Scripts/Gameplay/Player/InteractRangeHelper.h"

#include "Scripts/EventGlobalManager.h"
#include "engine/content/Fields.h"

void InteractRangeHelper::IncreaseInteractRange(float multipler) {
    if (EventGlobalManager* hub = Evm()) hub->OnSetInteractRangeMultiplier.Invoke(multipler);
}

void InteractRangeHelper::ResetInteractRange() {
    if (EventGlobalManager* hub = Evm()) hub->OnResetInteractRangeMultiplier.Invoke();
}

void InteractRangeHelper::Describe(engine::Fields<InteractRangeHelper>& f) {
    f.Method("IncreaseInteractRange", &InteractRangeHelper::IncreaseInteractRange);
    f.Method("ResetInteractRange", &InteractRangeHelper::ResetInteractRange);
}

ENGINE_REGISTER(InteractRangeHelper);
