#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Relay.h"

// An entry of a single-select list: a marker shown while selected, and a click it reports.
class BaseSelectableItem : public QLMonoBehaviour {
public:
    engine::Ref<engine::SceneObject> selected;
    engine::Relay<BaseSelectableItem*> OnClickEvent;

    // The item's click: raises OnClickEvent with the item.
    virtual void OnClick();
    void SetSelected(bool isSelected);
    bool IsSelected() const { return selected && selected->ActiveSelf(); }

    static void Describe(engine::Fields<BaseSelectableItem>& f);
};
