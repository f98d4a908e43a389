#pragma once
#include <functional>

// Holds or hands out drinking water.
class IDrinkWaterContainer {
public:
    virtual ~IDrinkWaterContainer() = default;
    virtual bool HasWater() = 0;
    virtual void SetHasWater(bool value) = 0;
    virtual bool CanGetDrinkWater() = 0;
    virtual void SetCanGetDrinkWater(bool value) = 0;
    virtual void GiveWater(IDrinkWaterContainer* target) = 0;
    virtual void GetWater(IDrinkWaterContainer* source, std::function<void()> onComplete) = 0;
    // The camera location the player moves to while filling it.
    virtual int GetWaterVCam() = 0;
};
