/*
 * Decides whether the player may hand the sister a toy, and carries out the handover. CanInteract
 * compares the kind of toy in the player's hands with the controller's MissingToy. Interact looks
 * at the hands again, passes only the toy's kind to the controller's GetToy, and then makes the
 * player let go.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterMissingToyInteractable.h"

#include "Scripts/Gameplay/Interact/Human/Sister/SisterMissingToyController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/content/Fields.h"

namespace {
BasicToy* CarriedToy(InteractData* interactData) {
    // A missing data object, empty hands and an item that is not a toy all give null, so callers
    // need one test.
    return interactData ? dynamic_cast<BasicToy*>(interactData->CarryingItem()) : nullptr;
}
}  // namespace

bool SisterMissingToyInteractable::CanInteract(InteractData* interactData) {
    const BasicToy* toy = CarriedToy(interactData);
    const SisterMissingToyController* controller = missingToyController.Get();
    // Only the kind is compared, so another toy of the same kind matches too.
    return toy && controller && toy->toyType == controller->MissingToy;
}

void SisterMissingToyInteractable::Interact(InteractData* interactData) {
    BasicToy* toy = CarriedToy(interactData);
    if (!toy) return;
    if (SisterMissingToyController* controller = missingToyController.Get()) controller->GetToy(toy->toyType);
    // interactData cannot be null here: CarriedToy found a toy through it.
    if (Player* player = interactData->GetPlayer()) {
        if (PlayerInteract* hands = player->Interact.Get()) hands->ForceReleaseOnHandItem(false);
    }
}

void SisterMissingToyInteractable::Describe(engine::Fields<SisterMissingToyInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("missingToyController", &SisterMissingToyInteractable::missingToyController);
}

ENGINE_REGISTER(SisterMissingToyInteractable);
