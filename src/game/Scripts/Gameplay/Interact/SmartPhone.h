#pragma once
#include "Scripts/Gameplay/Interact/BasePickableItem.h"

// The mother's phone: carried like any item; the hands' secondary use opens the online shop.
class SmartPhone : public BasePickableItem {
public:
    bool IsCanThrow() override { return true; }
    static void Describe(engine::Fields<SmartPhone>& f);
};
