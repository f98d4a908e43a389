/*
 * Runs a delivery spot for one item: GetUnload swaps the item for the preview and stores the
 * callback, and Interact places the item and runs it.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Misc/InteractablePlaceholder.h"

#include "engine/content/Fields.h"

void InteractablePlaceholder::SetTargetShown(bool shown) {
    if (IInteractable* t = target.Get()) {
        if (engine::SceneObject* o = t->Context()) o->SetActive(shown);
    }
    SetPreviewShown(!shown);
}

void InteractablePlaceholder::OnStart() { SetTargetShown(true); }

void InteractablePlaceholder::GetUnload(std::function<void()> onGetLoad) {
    SetTargetShown(false);
    _onGetLoad = std::move(onGetLoad);
}

void InteractablePlaceholder::Interact(InteractData* interactData) {
    IInteractableContainer* container = ContainerIn(interactData);
    IInteractable* t = target.Get();
    // Checked before anything changes, so a failed use leaves the preview showing and the callback
    // not run.
    if (!container || !t || !t->Context()) return;
    SetPreviewShown(false);
    Place(*t->Context(), GetTransform(), container);
    RunOnGetLoad();
}

void InteractablePlaceholder::Describe(engine::Fields<InteractablePlaceholder>& f) {
    f.Inherit<PlaceholderBase>();
    f("target", &InteractablePlaceholder::target);
}

ENGINE_REGISTER(InteractablePlaceholder);
