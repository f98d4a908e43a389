#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class CustomizableItemConfig;

// Opens the customise-item popup for one kind of item.
class CustomizeItemController : public QLMonoBehaviour {
public:
    CustomizableItemConfig* config = nullptr;

    void TriggerCustomize();
    static void Describe(engine::Fields<CustomizeItemController>& f);
};
