/*
 * Runs the sawing prank through the base class's common action.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BreakChairInteract.h"

#include "engine/content/Fields.h"

void BreakChairInteract::Interact() {
    // No middle step is given, so the clip runs in one wait, and the saw is destroyed after the
    // closing gesture.
    RunPropAction({.propTemplate = sawTemplate, .clip = &sawAnim, .playerAnimTrans = playerAnimTrans.Get()});
}

void BreakChairInteract::Describe(engine::Fields<BreakChairInteract>& f) {
    f.Inherit<BaseNeighborPrankInteractable>();
    f("sawAnim", &BreakChairInteract::sawAnim)("sawTemplate", &BreakChairInteract::sawTemplate)("playerAnimTrans", &BreakChairInteract::playerAnimTrans);
}

ENGINE_REGISTER(BreakChairInteract);
