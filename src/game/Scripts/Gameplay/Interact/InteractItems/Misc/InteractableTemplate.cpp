/*
 * Passes focus, use and the question of usability on to listeners wired in content.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Misc/InteractableTemplate.h"

#include "engine/content/Fields.h"

bool InteractableTemplate::CanInteract(InteractData*) {
    if (onCheckInteractable.Count() == 0) return true;
    bool answer = true;
    // Answers of false then true give true. The callback refers to a local variable, so a listener
    // must call it during Invoke and not keep it.
    onCheckInteractable.Invoke([&answer](bool value) { answer = value; });
    return answer;
}

void InteractableTemplate::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    highlightEffect = nullptr;
    if (highlighted) {
        onFocus.Invoke();
    } else {
        onLoseFocus.Invoke();
    }
}

void InteractableTemplate::Describe(engine::Fields<InteractableTemplate>& f) {
    f("onFocus", &InteractableTemplate::onFocus)("onLoseFocus", &InteractableTemplate::onLoseFocus);
    f("onInteract", &InteractableTemplate::onInteract)("onCheckInteractable", &InteractableTemplate::onCheckInteractable);
}

ENGINE_REGISTER(InteractableTemplate);
