#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A pet's house in the garden; for now only a place the house registry and the baby's guide line point at.
class PetHouse : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<PetHouse>& f);
};
