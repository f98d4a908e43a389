#pragma once
#include "Scripts/Config/SkinConfig.h"

// A skin of the baby, which also decides the diaper's size and whether hair shows.
class BabySkinConfig : public SkinConfig {
public:
    bool bigDiaper = false;
    bool turnOffHair = false;

    static void Describe(engine::Fields<BabySkinConfig>& f);
};
