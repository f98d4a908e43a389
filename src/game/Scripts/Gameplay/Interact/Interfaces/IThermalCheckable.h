#pragma once
#include "Scripts/Gameplay/Interact/InteractEnums.h"

// What the thermometer reads on it.
class IThermalCheckable {
public:
    virtual ~IThermalCheckable() = default;
    virtual ThermalStatus GetThermalStatus() = 0;
};
