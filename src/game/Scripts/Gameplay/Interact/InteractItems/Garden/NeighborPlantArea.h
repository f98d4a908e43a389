#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantArea.h"

// A bed of the neighbours' yard: taking its plants angers them.
class NeighborPlantArea : public PlantArea {
public:
    static void Describe(engine::Fields<NeighborPlantArea>& f);
};
