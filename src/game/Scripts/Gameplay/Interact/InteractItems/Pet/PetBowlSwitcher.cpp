/*
 * Picks between a pet's plain bowl and its automatic feeder by the unlock flag in the user's
 * inventory. Bowl() decides afresh on each call, and UpdateBowl applies the choice to the scene,
 * once on enabling and again whenever the hub raises its feeder event.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowlSwitcher.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowl.h"
#include "engine/content/Fields.h"

namespace {
bool FeederUnlocked() {
    GameManager* gm = GameManager::TryInstance();
    // Without a game manager the feeder counts as locked.
    return gm && gm->data.user.inventoryData.isAutomaticPetFeederUnlocked;
}
}  // namespace

PetBowl* PetBowlSwitcher::Bowl() const {
    if (FeederUnlocked() && automaticFeeder) return automaticFeeder.Get();
    return bowl.Get();
}

void PetBowlSwitcher::UpdateBowl() {
    PetBowl* shown = Bowl();
    for (PetBowl* b : {bowl.Get(), automaticFeeder.Get()}) {
        // The switcher's own object is skipped, since switching it off would disable this
        // component too.
        if (b && &b->Object() != &Object()) b->Object().SetActive(b == shown);
    }
    if (shown && shown == automaticFeeder.Get()) shown->Fill();
}

void PetBowlSwitcher::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        ListenWhileEnabled(hub->onGetAutomaticPetFeeder, &PetBowlSwitcher::UpdateBowl);
    }
    // Called directly as well, because the feeder may have been unlocked before this listener was
    // added.
    UpdateBowl();
}

void PetBowlSwitcher::Describe(engine::Fields<PetBowlSwitcher>& f) {
    f("bowl", &PetBowlSwitcher::bowl)("automaticFeeder", &PetBowlSwitcher::automaticFeeder);
}

ENGINE_REGISTER(PetBowlSwitcher);
