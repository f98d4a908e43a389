#pragma once
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDiaperChangeState.h"

// Where a diaper change stands: made by the diaper controller, read by the diaper items.
class DiaperChangeData {
public:
    BabyDiaperChangeState CurrentState = BabyDiaperChangeState::None;
    // True while the baby lies on the changing table; the table sets and clears it.
    bool IsInChangingTable = false;
};
