#include "engine/ui/UiLayoutElement.h"

#include "engine/content/Fields.h"

namespace engine {

ENGINE_REGISTER(UiLayoutElement);

void UiLayoutElement::Describe(Fields<UiLayoutElement>& f) {
    f("ignoreLayout", &UiLayoutElement::ignoreLayout)("layoutPriority", &UiLayoutElement::layoutPriority);
    f("minWidth", &UiLayoutElement::minWidth)("minHeight", &UiLayoutElement::minHeight);
    f("preferredWidth", &UiLayoutElement::preferredWidth)("preferredHeight", &UiLayoutElement::preferredHeight);
    f("flexibleWidth", &UiLayoutElement::flexibleWidth)("flexibleHeight", &UiLayoutElement::flexibleHeight);
}

}  // namespace engine
