#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A way out of the pool (a ladder): a trigger that, touched while swimming, lifts the mother out
// onto the deck. She lands `MoveRange` (x and z) away from where she touched it, at the height of
// the exit's own object (the deck's), whatever her height in the water.
class PoolExit : public QLMonoBehaviour {
public:
    engine::Vec3 MoveRange{0, 0, 0};

    // Where a swimmer at `swimmerPosition` lands.
    engine::Vec3 LandingPoint(const engine::Vec3& swimmerPosition) const;

    static void Describe(engine::Fields<PoolExit>& f);
};
