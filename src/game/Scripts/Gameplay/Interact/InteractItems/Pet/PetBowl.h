#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A pet's bowl; for now only the place an eating pet goes to.
class PetBowl : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<PetBowl>& f);
};
