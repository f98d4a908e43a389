/*
 * Soaps the target at once, then keeps the bar busy for the set duration before the hands let go
 * of it.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Bath/BathSoap.h"

#include "Scripts/Gameplay/Interact/Interfaces/ICanBath.h"
#include "engine/content/Fields.h"

void BathSoap::OnHandInteract(ICanBath* canBathItem, InteractData* interactData) {
    if (!IsInHand() || _isSoaping || !canBathItem) return;
    _isSoaping = true;
    canBathItem->GetSoap(100, soapIndex);
    _soaping = engine::StartRoutine(this, Soaping(interactData));
}

engine::Routine BathSoap::Soaping(InteractData* interactData) {
    co_await engine::Wait(soapingDuration);
    // Cleared before the release, so the bar no longer counts as soaping when it leaves the hands.
    _isSoaping = false;
    ReleaseAndComeBack(interactData);
}

void BathSoap::Describe(engine::Fields<BathSoap>& f) {
    f.Inherit<BasicPickableItem>();
    f("soapingDuration", &BathSoap::soapingDuration)("soapIndex", &BathSoap::soapIndex);
}

ENGINE_REGISTER(BathSoap);
