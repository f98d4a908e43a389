#pragma once
#include "Scripts/Gameplay/Interact/BasePickableItem.h"

// A plain carried object (toys, bottles, boxes): throwable, held as set in the content.
class BasicPickableItem : public BasePickableItem {
public:
    CarryType carryType = CarryType::RightHandLoose;

    CarryType GetCarryType() override { return carryType; }
    bool IsCanThrow() override { return true; }
    static void Describe(engine::Fields<BasicPickableItem>& f);
};
