#pragma once
#include "Scripts/Data/ToyType.h"
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// One of the house's toys: carried like any item, and lent to one missing-toy episode at a time.
class BasicToy : public BasicPickableItem {
public:
    ToyType toyType = ToyType::Airplane;
    // Set by the episode that hides or wants the toy, cleared when it ends.
    bool IsInQuest = false;

    static void Describe(engine::Fields<BasicToy>& f);
};
