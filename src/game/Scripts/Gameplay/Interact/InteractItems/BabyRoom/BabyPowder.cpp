/*
 * Runs a timed powdering: a hand interaction starts a routine, which applies the powder and then
 * sends the item home, while one flag turns away further calls.
 */
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyPowder.h"

#include "Scripts/Gameplay/Interact/Interfaces/ICanChangeDiaper.h"
#include "engine/content/Fields.h"

void BabyPowder::OnHandInteract(ICanChangeDiaper* changeDiaperContext, InteractData* interactData) {
    if (_isApplying || !changeDiaperContext) return;
    _isApplying = true;
    _applying = engine::StartRoutine(this, Applying(changeDiaperContext, interactData));
}

engine::Routine BabyPowder::Applying(ICanChangeDiaper* target, InteractData* interactData) {
    co_await engine::Wait(applyingDuration);
    target->ApplyPowder();
    // The flag stays set for this extra frame, so IsApplying() still reads true right after the
    // powder lands.
    co_await engine::NextFrame{};
    _isApplying = false;
    ReleaseAndComeBack(interactData);
}

void BabyPowder::Describe(engine::Fields<BabyPowder>& f) {
    f.Inherit<BasicPickableItem>();
    f("applyingDuration", &BabyPowder::applyingDuration);
}

ENGINE_REGISTER(BabyPowder);
