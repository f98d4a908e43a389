#pragma once
#include "Scripts/Gameplay/Interact/BasePickableItem.h"

// The mother's phone: carried like any item; the hands' secondary use opens the online shop.
class SmartPhone : public BasePickableItem {
public:
    bool IsCanThrow() override { return true; }
    // The secondary use opens the online shop (`PlayerInteract::TryUsePhone`), whatever else the
    // phone can do; other uses as any item.
    bool TryUse(InteractUse use, InteractData* interactData) override;
    static void Describe(engine::Fields<SmartPhone>& f);
};
