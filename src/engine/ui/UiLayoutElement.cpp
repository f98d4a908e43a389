/*
 * Describes an element's size overrides and marks the layout dirty when they start or stop
 * applying.
 */
#include "engine/ui/UiLayoutElement.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(UiLayoutElement);

void UiLayoutElement::Describe(Fields<UiLayoutElement>& f) {
    f("ignoreLayout", &UiLayoutElement::ignoreLayout)("layoutPriority", &UiLayoutElement::layoutPriority);
    f("minWidth", &UiLayoutElement::minWidth)("minHeight", &UiLayoutElement::minHeight);
    f("preferredWidth", &UiLayoutElement::preferredWidth)("preferredHeight", &UiLayoutElement::preferredHeight);
    f("flexibleWidth", &UiLayoutElement::flexibleWidth)("flexibleHeight", &UiLayoutElement::flexibleHeight);
}

void UiLayoutElement::OnEnable() { UiLayout::MarkDirty(Object()); }

// The parent is marked too: its group skips a rect only while an ignoring element is enabled, so
// turning the element off can bring the rect back into the row or column.
void UiLayoutElement::OnDisable() {
    UiLayout::MarkDirty(Object());
    if (SceneObject* parent = Object().Parent()) UiLayout::MarkDirty(*parent);
}

}  // namespace engine
