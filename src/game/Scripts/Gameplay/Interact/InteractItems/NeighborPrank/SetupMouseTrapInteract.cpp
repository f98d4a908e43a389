/*
 * Registers the mouse trap prank and adds its placeholder and template to the fields inherited
 * from the place-prank base.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/SetupMouseTrapInteract.h"

#include "engine/content/Fields.h"

void SetupMouseTrapInteract::Describe(engine::Fields<SetupMouseTrapInteract>& f) {
    f.Inherit<BasePlacePrankInteractable>();
    f("mouseTrapPlaceholder", &SetupMouseTrapInteract::mouseTrapPlaceholder)("mouseTrapTemplate", &SetupMouseTrapInteract::mouseTrapTemplate);
}

ENGINE_REGISTER(SetupMouseTrapInteract);
