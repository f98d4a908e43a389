/*
 * Pointer clicks and calls from code both go through Click, which invokes onClick only while the
 * button is active, enabled and interactable.
 */
#include "engine/ui/UiButton.h"

#include "engine/content/Fields.h"

namespace engine {

ENGINE_REGISTER(UiButton);

void UiButton::Describe(Fields<UiButton>& f) {
    f.Inherit<UiSelectable>();
    f("onClick", &UiButton::onClick);
    f.Method("Click", &UiButton::Click);
}

void UiButton::OnPointerClick(PointerEvent&) { Click(); }

void UiButton::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
