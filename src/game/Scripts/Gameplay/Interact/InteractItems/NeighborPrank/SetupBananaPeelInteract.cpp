/*
 * Registers the banana peel prank and adds its placeholder and template to the fields inherited
 * from the place-prank base.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/SetupBananaPeelInteract.h"

#include "engine/content/Fields.h"

void SetupBananaPeelInteract::Describe(engine::Fields<SetupBananaPeelInteract>& f) {
    f.Inherit<BasePlacePrankInteractable>();
    f("bananaPeelPlaceholder", &SetupBananaPeelInteract::bananaPeelPlaceholder)("bananaPeelTemplate", &SetupBananaPeelInteract::bananaPeelTemplate);
}

ENGINE_REGISTER(SetupBananaPeelInteract);
