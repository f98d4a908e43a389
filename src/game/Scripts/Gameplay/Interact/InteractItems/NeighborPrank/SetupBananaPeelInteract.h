/*
 * Feeds the place-prank base through overrides: a cutscene id, the placeholder object and the prop
 * template. No placing logic lives here.
 */
#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BasePlacePrankInteractable.h"

// The banana peel dropped on the neighbour's path.
class SetupBananaPeelInteract : public BasePlacePrankInteractable {
public:
    engine::Ref<engine::SceneObject> bananaPeelPlaceholder;
    engine::SceneObject* bananaPeelTemplate = nullptr;

    Cutscene GetCutscene() const override { return Cutscene::BananaPeel; }

    static void Describe(engine::Fields<SetupBananaPeelInteract>& f);

protected:
    // Null when the content sets no placeholder.
    engine::SceneObject* Placeholder() const override { return bananaPeelPlaceholder.Get(); }
    engine::SceneObject* PropTemplate() const override { return bananaPeelTemplate; }
};
