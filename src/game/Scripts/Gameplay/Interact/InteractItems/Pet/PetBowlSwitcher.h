#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class PetBowl;

// Shows the plain bowl or, once the player owns it, the automatic feeder of one pet, and says
// which of the two the pet eats from.
class PetBowlSwitcher : public QLMonoBehaviour {
public:
    engine::Ref<PetBowl> bowl;
    engine::Ref<PetBowl> automaticFeeder;

    // The feeder while the inventory has it unlocked (and the content has one), else the bowl.
    PetBowl* Bowl() const;
    // Shows exactly one of the two, filling the feeder when it is the one shown.
    void UpdateBowl();

    void OnEnable() override;
    static void Describe(engine::Fields<PetBowlSwitcher>& f);
};
