/*
 * Runs the spraying prank through the base class's common action.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/FartSprayInteract.h"

#include "engine/content/Fields.h"

void FartSprayInteract::Interact() {
    // No middle step is given, so the clip runs in one wait, and the spray is destroyed after the
    // closing gesture.
    RunPropAction({.propTemplate = sprayTemplate, .clip = &sprayAnim, .playerAnimTrans = playerAnimTrans.Get()});
}

void FartSprayInteract::Describe(engine::Fields<FartSprayInteract>& f) {
    f.Inherit<BaseNeighborPrankInteractable>();
    f("sprayAnim", &FartSprayInteract::sprayAnim)("sprayTemplate", &FartSprayInteract::sprayTemplate)("playerAnimTrans", &FartSprayInteract::playerAnimTrans);
}

ENGINE_REGISTER(FartSprayInteract);
