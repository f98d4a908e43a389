/*
 * Raises a relay on a click and toggles the marker object; the click itself selects nothing, as
 * that is left to the relay's listeners.
 */
#include "Scripts/UI/Widgets/BaseSelectableItem.h"

#include "engine/content/Fields.h"

void BaseSelectableItem::OnClick() { OnClickEvent.Invoke(this); }

void BaseSelectableItem::SetSelected(bool isSelected) {
    if (selected) selected->SetActive(isSelected);
}

void BaseSelectableItem::Describe(engine::Fields<BaseSelectableItem>& f) {
    f("selected", &BaseSelectableItem::selected);
    f.Method("OnClick", &BaseSelectableItem::OnClick);
}

ENGINE_REGISTER(BaseSelectableItem);
