/*
 * Leaves a prop in the yard from the set-up clip until the cut-scene starts. Interact passes the
 * prop and a middle step to the base class's common action; the step takes the prop from the hand
 * to the placeholder's pose and records it in _placed, which OnStartCutScene empties.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BasePlacePrankInteractable.h"

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

void BasePlacePrankInteractable::SetCanInteract(bool value) {
    BaseNeighborPrankInteractable::SetCanInteract(value);
    if (engine::SceneObject* placeholder = Placeholder()) placeholder->SetActive(value);
}

void BasePlacePrankInteractable::Interact() {
    const engine::Ref<BasePlacePrankInteractable> self = this;
    RunPropAction({.propTemplate = PropTemplate(),
                   .clip = &setupAnim,
                   .playerAnimTrans = playerAnimTrans.Get(),
                   .middleAt = kPlaceAt,
                   .middle =
                       [self](engine::SceneObject* prop) {
                           // The spot or the prop may be gone by the time the clip reaches this
                           // step.
                           if (!self || !prop) return;
                           engine::Transform& t = prop->GetTransform();
                           // Freed from the hand with its world pose kept, so without a
                           // placeholder it stays where the hand let go.
                           t.SetParent(nullptr, true);
                           if (engine::SceneObject* placeholder = self->Placeholder()) {
                               // The placeholder is hidden by now, but its transform still gives
                               // the pose.
                               t.SetPosition(placeholder->GetTransform().Position());
                               t.SetRotation(placeholder->GetTransform().Rotation());
                           }
                           Utils::SetLayerRecursively(prop, Layer::Default());
                           self->_placed = prop;
                       },
                   .keepProp = true});
}

void BasePlacePrankInteractable::OnStartCutScene() {
    BaseNeighborPrankInteractable::OnStartCutScene();
    // keepProp made the common action leave it, so it is removed here.
    if (engine::SceneObject* placed = _placed.Get()) engine::Destroy(placed);
    _placed = nullptr;
}

void BasePlacePrankInteractable::Describe(engine::Fields<BasePlacePrankInteractable>& f) {
    f.Inherit<BaseNeighborPrankInteractable>();
    f("setupAnim", &BasePlacePrankInteractable::setupAnim)("playerAnimTrans",
                                                           &BasePlacePrankInteractable::playerAnimTrans);
}

ENGINE_REGISTER(BasePlacePrankInteractable);
