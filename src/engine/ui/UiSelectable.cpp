/*
 * Keeps the pressed flag that pointer down and up set, and answers whether the control may be
 * used, which takes both its own switch and the state UiGroup reports for its object.
 */
#include "engine/ui/UiSelectable.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"

namespace engine {

void UiSelectable::Describe(Fields<UiSelectable>& f) {
    f("interactable", &UiSelectable::interactable)("transition", &UiSelectable::transition);
    f("targetGraphic", &UiSelectable::targetGraphic);
}

bool UiSelectable::IsInteractable() const { return interactable && UiGroup::StateOf(Object()).interactable; }

void UiSelectable::OnPointerDown(PointerEvent&) { pressed_ = true; }

void UiSelectable::OnPointerUp(PointerEvent&) { pressed_ = false; }

}  // namespace engine
