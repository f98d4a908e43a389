#pragma once
#include "Scripts/Data/PlantType.h"
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// A harvested plant the player carries (a rose, a carrot ...); for now only its kind.
class PlantHatchProduct : public BasicPickableItem {
public:
    PlantType plantType = PlantType::None;

    static void Describe(engine::Fields<PlantHatchProduct>& f);
};
