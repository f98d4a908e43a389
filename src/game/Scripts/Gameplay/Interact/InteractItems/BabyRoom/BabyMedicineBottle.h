#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// The baby's medicine: a carried bottle with a home, known to the baby by its kind.
class BabyMedicineBottle : public BasicPickableItem {
public:
    static void Describe(engine::Fields<BabyMedicineBottle>& f);
};
