#pragma once
#include "Scripts/Config/InteractableItemConfig.h"
#include "engine/core/Relay.h"

// An item that can be carried; its relays tell listeners when one of its kind is picked or put down.
class PickableItemConfig : public InteractableItemConfig {
public:
    engine::Relay<> onItemPicked;
    engine::Relay<> onItemUnpicked;

    static void Describe(engine::Fields<PickableItemConfig>& f);
};
