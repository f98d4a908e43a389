/*
 * Connects item clicks to a selection that walks the whole list, marking the match and unmarking
 * the rest.
 */
#include "Scripts/UI/Widgets/BaseSelectableList.h"

#include "engine/content/Fields.h"

void BaseSelectableList::Init() {
    // Old connections go first, so a second Init does not handle a click twice.
    _clicks.clear();
    for (auto& item : items) {
        if (item) _clicks.push_back(item->OnClickEvent.Connect(this, &BaseSelectableList::SetSelectedItem));
    }
    _isInitialized = true;
}

void BaseSelectableList::AppendItem(BaseSelectableItem* item) {
    if (item) items.emplace_back(item);
}

void BaseSelectableList::SetSelectedItem(BaseSelectableItem* item) {
    for (auto& each : items) {
        // Passing null unmarks every item.
        if (each) each->SetSelected(each.Get() == item);
    }
}

void BaseSelectableList::Describe(engine::Fields<BaseSelectableList>& f) { f("items", &BaseSelectableList::items); }

ENGINE_REGISTER(BaseSelectableList);
