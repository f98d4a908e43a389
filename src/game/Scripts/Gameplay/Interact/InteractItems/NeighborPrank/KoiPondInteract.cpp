/*
 * Turns a water tap off, waits and starts the cut-scene, then turns the tap on again when the
 * prank ends. It uses neither a prop nor the base class's SetUp, so its routine switches movement
 * off itself.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/KoiPondInteract.h"

#include "Scripts/Gameplay/Interact/InteractItems/Misc/BasicToggleable.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "engine/content/Fields.h"

void KoiPondInteract::StartUp() {
    BaseNeighborPrankInteractable::StartUp();
    // Started outside StartAction, so a use of the spot does not stop it.
    engine::StartRoutine(this, TurnOnAtStart());
}

engine::Routine KoiPondInteract::TurnOnAtStart() {
    // The tap starts off by itself: it is turned on once it has started.
    while (waterTap && !waterTap->Started()) co_await engine::NextFrame{};
    // The wait also ends when there is no tap, hence the test.
    if (BasicToggleable* tap = waterTap.Get()) tap->TurnOn();
}

void KoiPondInteract::Interact() { StartAction(TurnOffRoutine()); }

engine::Routine KoiPondInteract::TurnOffRoutine() {
    SetCanInteract(false);
    Player* player = Player::TryInstance();
    if (PlayerMovement* movement = player ? player->Movement.Get() : nullptr) movement->SetAllMovementCapability(false);
    if (BasicToggleable* tap = waterTap.Get()) tap->TurnOff();
    co_await engine::Wait(kCutsceneDelay);
    ShowCutScene();
}

void KoiPondInteract::OnEndCutScene() {
    // Read before the base class clears it, so only the end of a real prank turns the tap on.
    const bool wasPranking = IsPranking();
    BaseNeighborPrankInteractable::OnEndCutScene();
    if (!wasPranking) return;
    if (BasicToggleable* tap = waterTap.Get()) tap->TurnOn();
}

void KoiPondInteract::Describe(engine::Fields<KoiPondInteract>& f) {
    f.Inherit<BaseNeighborPrankInteractable>();
    f("waterTap", &KoiPondInteract::waterTap);
}

ENGINE_REGISTER(KoiPondInteract);
