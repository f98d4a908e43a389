#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// Shows the plain bowl or the automatic feeder of one pet; for now only the registry's handle on it.
class PetBowlSwitcher : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<PetBowlSwitcher>& f);
};
