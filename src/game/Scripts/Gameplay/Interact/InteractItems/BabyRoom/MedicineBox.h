#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// The medicine box the sister takes when she is ill: a carried item with a home, known to her by
// its kind.
class MedicineBox : public BasicPickableItem {
public:
    static void Describe(engine::Fields<MedicineBox>& f);
};
