/*
 * Runs a delivery spot for several items. GetUnload hides the items, shows the preview and stores
 * the callback; Interact then starts a routine that places the items in list order and runs the
 * callback at the end.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Misc/InteractableGroupPlaceholder.h"

#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableContainer.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

void ItemPointData::Describe(engine::Fields<ItemPointData>& f) {
    f("target", &ItemPointData::target)("root", &ItemPointData::root);
}

bool InteractableGroupPlaceholder::ValidateTargets() const {
    // An empty list is invalid, as is one entry lacking its target or its point.
    if (itemPointList.empty()) return false;
    for (const ItemPointData& p : itemPointList) {
        if (!p.target || !p.root) return false;
    }
    return true;
}

void InteractableGroupPlaceholder::SetTargetsShown(bool shown) {
    for (const ItemPointData& p : itemPointList) {
        if (engine::SceneObject* o = p.target.Get()) o->SetActive(shown);
    }
    SetPreviewShown(!shown);
}

void InteractableGroupPlaceholder::OnStart() { SetTargetsShown(true); }

void InteractableGroupPlaceholder::GetUnload(std::function<void()> onGetLoad) {
    SetTargetsShown(false);
    _onGetLoad = std::move(onGetLoad);
}

void InteractableGroupPlaceholder::Interact(InteractData* interactData) {
    IInteractableContainer* container = ContainerIn(interactData);
    if (!container) return;
    // The interface pointer cannot tell whether its object still exists, so the routine also gets
    // an engine reference to test before each item.
    engine::Ref<engine::Object> containerObject = dynamic_cast<engine::Object*>(container);
    engine::StartRoutine(this, Arrive(containerObject, container));
}

engine::Routine InteractableGroupPlaceholder::Arrive(engine::Ref<engine::Object> containerObject,
                                                     IInteractableContainer* container) {
    SetPreviewShown(false);
    // A copy, because the routine pauses between items and a change to the member list meanwhile
    // would break the loop.
    const auto points = itemPointList;
    for (const ItemPointData& p : points) {
        engine::SceneObject* target = p.target.Get();
        if (!target) continue;
        // The parcel may be gone by a later item: what is left is set in place directly.
        IInteractableContainer* live = containerObject ? container : nullptr;
        // Each plain item stands on its own point (the spot itself when the point has none).
        engine::Transform& root = p.root ? p.root->GetTransform() : GetTransform();
        // Only an item the container unloads is followed by a pause: two loadable items and one
        // plain one take 2 x 0.2 = 0.4 s before the callback.
        if (Place(*target, root, live)) co_await Yielders::Get(kItemInterval);
    }
    RunOnGetLoad();
}

void InteractableGroupPlaceholder::Describe(engine::Fields<InteractableGroupPlaceholder>& f) {
    f.Inherit<PlaceholderBase>();
    f("itemPointList", &InteractableGroupPlaceholder::itemPointList);
}

ENGINE_REGISTER(InteractableGroupPlaceholder);
