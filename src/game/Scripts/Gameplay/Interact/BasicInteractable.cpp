/*
 * Ties an interactable's outline to its focus events and binds its members to names that content
 * can wire.
 */
#include "Scripts/Gameplay/Interact/BasicInteractable.h"

#include "engine/content/Fields.h"

void BasicInteractable::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    // Written on losing focus too, and null without an outline, so the pointer does not tell
    // whether the highlight is on.
    highlightEffect = highlight.Get();
    if (highlighted) {
        onFocus.Invoke();
    } else {
        onLoseFocus.Invoke();
    }
}

void BasicInteractable::Describe(engine::Fields<BasicInteractable>& f) {
    f("onInteract", &BasicInteractable::onInteract)("highlight", &BasicInteractable::highlight);
    f("canInteract", &BasicInteractable::canInteract)("onFocus", &BasicInteractable::onFocus);
    f("onLoseFocus", &BasicInteractable::onLoseFocus);
}

ENGINE_REGISTER(BasicInteractable);
