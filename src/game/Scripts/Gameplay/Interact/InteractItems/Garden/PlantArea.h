#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A bed of the garden; for now only where its plants belong.
class PlantArea : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<PlantArea>& f);
};
