#pragma once
#include "Scripts/Data/PetType.h"

class InteractableItemConfig;

// One line of the shopping cart: the price it was added at.
struct ShopCartItemBase {
    int price = 0;
};

// A household item in the cart.
struct ShopCartInteractableItem : ShopCartItemBase {
    InteractableItemConfig* itemConfig = nullptr;
};

// A pet in the cart; the shop sells no pets yet, so nothing makes one.
struct ShopCartPetItem : ShopCartItemBase {
    PetType petType = PetType::None;
};
