/*
 * Lets empty hands take a ripe product and, when it grew in a neighbour's bed, reports that
 * through the global event hub. The bed is looked up in the hierarchy at each interaction, so no
 * owner is stored on the product.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/BasicHatchable.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/NeighborPlantArea.h"
#include "engine/content/Fields.h"
#include "engine/render/Outline.h"

bool BasicHatchable::CanInteract(InteractData* interactData) {
    return interactData && interactData->IsNotCarryingItem();
}

bool BasicHatchable::IsNeighbourPlant() const {
    // The climb starts at the product itself, and the first PlantArea met decides: a plain bed
    // nested inside a neighbour's bed gives false. With no bed up to the root the answer is false
    // as well.
    for (const engine::Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (const PlantArea* area = t->Object().GetComponent<PlantArea>()) {
            return dynamic_cast<const NeighborPlantArea*>(area) != nullptr;
        }
    }
    return false;
}

void BasicHatchable::Interact(InteractData*) {
    if (!IsNeighbourPlant()) return;
    if (EventGlobalManager* hub = Evm()) hub->onHarvestNeighborPlant.Invoke();
}

void BasicHatchable::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    engine::Outline* outline = highlight.Get();
    if (outline) outline->SetEnabled(highlighted);
    highlightEffect = outline;
}

void BasicHatchable::Describe(engine::Fields<BasicHatchable>& f) {
    f("plantType", &BasicHatchable::plantType)("highlight", &BasicHatchable::highlight);
}

ENGINE_REGISTER(BasicHatchable);
