#pragma once
#include "engine/content/Asset.h"

// A dish: the asset itself is its name, the key of the recipe, plate and special-dish tables.
class DishConfig : public engine::Asset {
public:
    static void Describe(engine::Fields<DishConfig>& f);
};
