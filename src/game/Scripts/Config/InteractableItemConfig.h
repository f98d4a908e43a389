#pragma once
#include <string>

#include "engine/content/Asset.h"

// The identity of an item that can be placed, bought or used.
class InteractableItemConfig : public engine::Asset {
public:
    std::string itemId;

    static void Describe(engine::Fields<InteractableItemConfig>& f);
};
