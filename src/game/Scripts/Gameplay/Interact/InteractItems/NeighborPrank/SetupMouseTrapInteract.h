/*
 * Tells the place-prank base which cutscene, placeholder object and prop template belong to the
 * mouse trap, and adds no behaviour of its own.
 */
#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BasePlacePrankInteractable.h"

// The mouse trap set on the neighbour's path.
class SetupMouseTrapInteract : public BasePlacePrankInteractable {
public:
    engine::Ref<engine::SceneObject> mouseTrapPlaceholder;
    engine::SceneObject* mouseTrapTemplate = nullptr;

    Cutscene GetCutscene() const override { return Cutscene::MouseTrap; }

    static void Describe(engine::Fields<SetupMouseTrapInteract>& f);

protected:
    engine::SceneObject* Placeholder() const override { return mouseTrapPlaceholder.Get(); }
    // Null unless the content names a template.
    engine::SceneObject* PropTemplate() const override { return mouseTrapTemplate; }
};
