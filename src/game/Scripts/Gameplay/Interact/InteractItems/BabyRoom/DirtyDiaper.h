#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// The dirty diaper a change takes off, put straight into the player's hands to be thrown away.
// Its trail and the throw-away step come with the baby-care items.
class DirtyDiaper : public BasicPickableItem {
public:
    // Taken away by the bin or the toilet, with or without a home.
    bool CanRemove() override { return true; }
    // Made for one change: taken away, it is gone.
    void GetRemoved() override;

    static void Describe(engine::Fields<DirtyDiaper>& f);
};
