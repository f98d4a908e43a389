#pragma once
#include "Scripts/Gameplay/Interact/BasePickableItem.h"

// A pickable for trying how items are held: its carry type and whether it can be thrown are set
// in the content.
class TestObject : public BasePickableItem {
public:
    CarryType carryType = CarryType::RightHandLoose;
    bool _canThrow = true;

    CarryType GetCarryType() override { return carryType; }
    bool IsCanThrow() override { return _canThrow; }
    static void Describe(engine::Fields<TestObject>& f);
};
