/*
 * Stands between a prank spot's unlock events and the ad manager: focus events keep the offered
 * placement, and a forced unlock shows the ad whose reward calls StartInteract on the spot.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/NeighborPrankAdUnlock.h"

#include "Scripts/Ads/AdManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

void NeighborPrankAdUnlock::StartUnlock(std::string placement) {
    // A repeated focus with the same placement is logged once, until EndUnlock clears it.
    if (placement != _offered) engine::Log::Info("prank: ad offered for " + placement);
    _offered = std::move(placement);
}

void NeighborPrankAdUnlock::EndUnlock() { _offered.clear(); }

void NeighborPrankAdUnlock::ForceUnlock(std::string placement) {
    AdManager* ads = AdManager::TryInstance();
    if (!ads || !prank) return;
    engine::Log::Info("prank: rewarded ad for " + placement);
    // The callback holds its own Ref, so it depends on the spot still being there, not on this
    // object.
    const engine::Ref<BaseNeighborPrankInteractable> spot = prank;
    ads->ShowRewardedAds(placement, [spot] {
        if (spot) spot->StartInteract();
    });
}

void NeighborPrankAdUnlock::Describe(engine::Fields<NeighborPrankAdUnlock>& f) {
    f("prank", &NeighborPrankAdUnlock::prank);
    f.Method("StartUnlock", &NeighborPrankAdUnlock::StartUnlock)
        .Method("EndUnlock", &NeighborPrankAdUnlock::EndUnlock)
        .Method("ForceUnlock", &NeighborPrankAdUnlock::ForceUnlock);
}

ENGINE_REGISTER(NeighborPrankAdUnlock);
